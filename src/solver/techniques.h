// The technique table: index t, the key letter that switches it and selects
// it for marks in the step-through, its legend label, its name as players
// know it and the rating's level it belongs to. For subset size n the naked subset is 3n - 4, the hidden
// subset 3n - 3 and the fish 3n - 2. A new technique is a row here; the
// rating's levels, both raters' and the legend's groups follow from it.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace kelno {

struct Technique {
    char letter;
    std::string_view label;
    // The usual name, as the explanations and the help write it.
    std::string_view name;
    // The rating of a puzzle whose solve needs this technique and none of a
    // later row. One star is the singles alone; the rows of one level stand
    // together, in rising order.
    int stars;
};

inline constexpr int technique_count = 11;

inline constexpr std::array<Technique, technique_count> techniques{{
    {'b', "b lc1:", "Locked Candidates (Pointing)", 2},
    {'g', "g lc2:", "Locked Candidates (Claiming)", 2},
    {'p', "p  np:", "Naked Pair", 3},
    {'w', "w  hp:", "Hidden Pair", 3},
    {'x', "x  xw:", "X-Wing", 3},
    {'t', "t  nt:", "Naked Triple", 4},
    {'r', "r  ht:", "Hidden Triple", 4},
    {'s', "s  sf:", "Swordfish", 4},
    {'q', "q  nq:", "Naked Quad", 5},
    {'u', "u  hq:", "Hidden Quad", 5},
    {'v', "v  jf:", "Jellyfish", 5},
}};

// --- the rating's levels ---
// Level s switches on every technique of s stars or fewer; it is known by
// its rating_level, the index of its highest technique. The singles' level
// is -2 and the end, past the last level, 13, so that the levels of the
// table as it stands step by three from one to the next.
inline constexpr int most_stars = techniques[technique_count - 1].stars;
inline constexpr int singles_rating_level = -2;

// The rating_level of each number of stars; 0 stars as 1, the singles.
inline constexpr std::array<int, most_stars + 1> rating_levels = [] {
    std::array<int, most_stars + 1> levels{};
    for (int stars = 0; stars <= most_stars; ++stars) {
        levels[stars] = singles_rating_level;
        for (int t = 0; t < technique_count; ++t) {
            if (techniques[t].stars <= stars) levels[stars] = t;
        }
    }
    return levels;
}();

constexpr int rating_level_of_stars(int stars) { return rating_levels[stars]; }

inline constexpr int last_rating_level = rating_level_of_stars(most_stars);
inline constexpr int past_last_rating_level = last_rating_level + 3;

// The stars of a level's rating_level; 0 past the last.
constexpr int stars_of_rating_level(int level) {
    for (int stars = 1; stars <= most_stars; ++stars) {
        if (rating_level_of_stars(stars) == level) return stars;
    }
    return 0;
}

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

// The letters of the techniques of `set` (bit t for technique t), in the
// table's order, `separator` between them.
inline std::string technique_letters(unsigned set, std::string_view separator = "") {
    std::string letters;
    for (int t = 0; t < technique_count; ++t) {
        if (((set >> t) & 1u) == 0) continue;
        if (!letters.empty()) letters += separator;
        letters += techniques[t].letter;
    }
    return letters;
}

// A key that names a technique: the switches and the marks take these.
constexpr bool is_technique_key(std::string_view key) {
    return key.size() == 1 && technique_of_letter(key[0]) >= 0;
}

}  // namespace kelno
