// A workbench on the headless platform, run in a fresh temporary directory,
// for scenario tests driven by key scripts.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "platform/headless_platform.h"
#include "shell/workbench.h"

namespace kelno::test {

class Scenario {
public:
    Scenario();
    ~Scenario();
    Scenario(const Scenario&) = delete;
    Scenario& operator=(const Scenario&) = delete;

    void keys(std::string_view keys) { platform.push_keys(keys); }
    // Text row 1..25 of the screen as 40 characters.
    std::string row(int r) const { return platform.screen().text_row(r); }
    // Loads an 81-character string ('.' or '0' empty) into puzzle.
    void set_puzzle(std::string_view cells);
    std::string puzzle_text() const;

    void write_file(const std::string& name, std::string_view bytes) const;
    std::string read_file(const std::string& name) const;
    bool file_exists(const std::string& name) const;

    HeadlessPlatform platform;
    Workbench bench{platform};
    std::filesystem::path dir;

private:
    std::filesystem::path previous_dir_;
};

}  // namespace kelno::test
