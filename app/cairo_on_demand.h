// Cairo, loaded only when kelno-batch writes a book (app/cairo_on_demand.cpp).
#pragma once

#include <string>

namespace kelno::batch {

// The library Debian's libcairo2 installs, by its soname.
inline constexpr const char* cairo_library = "libcairo.so.2";

// Loads Cairo and finds every function the book calls; empty when all is
// there, or else what is missing. Must come before the first book is drawn.
std::string load_cairo();

}  // namespace kelno::batch
