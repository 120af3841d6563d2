// One numbered text file of the platform.
#pragma once

#include <cstdio>
#include <string>

namespace kelno {

struct TextFile {
    std::FILE* handle = nullptr;
    std::string name;
};

}  // namespace kelno
