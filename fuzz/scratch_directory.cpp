/*
 * The path made at entry stays in one static string, which the handler run at normal exit reads to
 * delete the directory.
 */
#include "scratch_directory.h"

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

namespace kelno::fuzz {

namespace {

std::string scratch;

void remove_scratch() {
    std::error_code ignored;
    std::filesystem::remove_all(scratch, ignored);
}

}  // namespace

std::string enter_scratch_directory() {
    scratch = (std::filesystem::temp_directory_path() / "kelno-fuzz-XXXXXX").string();
    // mkdtemp overwrites the six X's in place, so `scratch` holds the real name from here on.
    if (::mkdtemp(scratch.data()) == nullptr) throw std::runtime_error("no scratch directory");
    std::filesystem::current_path(scratch);
    std::atexit(remove_scratch);
    return scratch;
}

void empty_current_directory() {
    for (const auto& entry : std::filesystem::directory_iterator(".")) std::filesystem::remove_all(entry.path());
}

}  // namespace kelno::fuzz
