// Runs a shell command in the current directory (a scenario's fresh one)
// and keeps what it wrote.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

namespace kelno::test {

struct CommandRun {
    int status = -1;  // the exit status, -1 when a signal ended it
    std::string out;
    std::string err;
};

inline std::string whole_file(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// Standard input is empty unless the command redirects it.
inline CommandRun run_command(const std::string& command) {
    const std::string redirected = "(" + command + ") < /dev/null > command-out.txt 2> command-err.txt";
    const int status = std::system(redirected.c_str());
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, whole_file("command-out.txt"),
            whole_file("command-err.txt")};
}

inline void write_text_file(const std::string& name, const std::string& bytes) {
    std::ofstream out(name, std::ios::binary);
    out << bytes;
}

inline std::string quoted(const std::string& path) { return "'" + path + "'"; }

}  // namespace kelno::test
