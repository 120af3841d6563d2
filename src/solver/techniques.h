// The technique table: index t, the key letter that switches it and selects
// it for marks in the step-through, and its legend label. For subset size n
// the naked subset is 3n - 4, the hidden subset 3n - 3 and the fish 3n - 2.
#pragma once

#include <array>
#include <string_view>

namespace kelno {

struct Technique {
    char letter;
    std::string_view label;
};

inline constexpr int technique_count = 11;

inline constexpr std::array<Technique, technique_count> techniques{{
    {'b', "b lc1:"},
    {'g', "g lc2:"},
    {'p', "p  np:"},
    {'w', "w  hp:"},
    {'x', "x  xw:"},
    {'t', "t  nt:"},
    {'r', "r  ht:"},
    {'s', "s  sf:"},
    {'q', "q  nq:"},
    {'u', "u  hq:"},
    {'v', "v  jf:"},
}};

// The columns of the technique table `tech` of the engine.
inline constexpr int tech_on = 0;
inline constexpr int tech_would_help = 1;

constexpr int naked_subset_technique(int n) { return 3 * n - 4; }
constexpr int hidden_subset_technique(int n) { return 3 * n - 3; }
constexpr int fish_technique(int n) { return 3 * n - 2; }

// The index of the technique with this key letter, or -1.
constexpr int technique_of_letter(char letter) {
    for (int t = 0; t < technique_count; ++t) {
        if (techniques[t].letter == letter) return t;
    }
    return -1;
}

// A key that names a technique: the switches and the marks take these.
constexpr bool is_technique_key(std::string_view key) {
    return key.size() == 1 && technique_of_letter(key[0]) >= 0;
}

}  // namespace kelno
