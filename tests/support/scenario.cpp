/*
 * Gives each scenario its own temporary working directory, and puts the previous one back at the
 * end. The current directory belongs to the whole process, so scenarios in one process must not
 * overlap in time.
 */
#include "scenario.h"

#include <atomic>
#include <fstream>
#include <sstream>
#include <unistd.h>

#include "solver/grid_text.h"

namespace kelno::test {

namespace {
std::filesystem::path fresh_directory() {
    // Process id and counter together keep parallel test processes, and scenarios within one,
    // apart.
    static std::atomic<int> counter{0};
    auto dir = std::filesystem::temp_directory_path() /
               ("kelno-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}
}  // namespace

Scenario::Scenario() : dir(fresh_directory()), previous_dir_(std::filesystem::current_path()) {
    std::filesystem::current_path(dir);
    // A fixed seed makes the random choices repeat from run to run.
    bench.generation.random.seed(12345);
}

Scenario::~Scenario() {
    // Leaves the directory before deleting it; the error code keeps the destructor from throwing.
    std::filesystem::current_path(previous_dir_);
    std::error_code ignored;
    std::filesystem::remove_all(dir, ignored);
}

void Scenario::set_puzzle(std::string_view cells) { bench.engine.puzzle = grid_from_text(cells); }

std::string Scenario::puzzle_text() const { return grid_to_text(bench.engine.puzzle); }

void Scenario::write_file(const std::string& name, std::string_view bytes) const {
    std::ofstream out(dir / name, std::ios::binary);
    out << bytes;
}

// A missing file reads as empty text; file_exists tells the two apart.
std::string Scenario::read_file(const std::string& name) const {
    std::ifstream in(dir / name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

bool Scenario::file_exists(const std::string& name) const { return std::filesystem::exists(dir / name); }

}  // namespace kelno::test
