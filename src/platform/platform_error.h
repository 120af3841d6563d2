// How a service reports failure: a run-time error with its code, or the end
// of the program when no key can ever come again.
#pragma once

#include <stdexcept>
#include <string>

namespace kelno {

// A run-time error of a service, carrying its error code.
struct PlatformError : std::runtime_error {
    PlatformError(int code, const std::string& what) : std::runtime_error(what), code(code) {}
    int code;
};

namespace error_code {
constexpr int illegal_function_call = 5;
constexpr int file_not_found = 53;
constexpr int input_past_end = 62;
constexpr int bad_file_name = 64;
constexpr int file_access = 75;
constexpr int disk_full = 61;
}  // namespace error_code

// Thrown when the window is closed or headless input runs out: the program
// ends as it does on "e".
struct ProgramEnd {};

}  // namespace kelno
