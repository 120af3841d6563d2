// The second ladder's SE ratings of a file of puzzles, for the agreement and
// invariance figures (scripts/ladder-figures.sh). Reads puzzle lines on
// standard input (the puzzle first, anything after it ignored) and writes
// for each one a line: the puzzle, then "ER EP ED solved hardest" of the
// puzzle and, with --transforms, the same four numbers for the puzzle with
// its digits relabelled, transposed, and with its bands and the rows inside
// them permuted. The transforms are drawn from a generator seeded by the
// puzzle's own text, so a line's output does not depend on how the input
// is split between processes.
#include <algorithm>
#include <array>
#include <cstdint>
#include <iostream>
#include <numeric>
#include <random>
#include <string>
#include <string_view>

#include "ladder/se_path.h"

namespace {

using kelno::ladder::CandidateGrid;
using kelno::ladder::SeRating;

using Text = std::string;

std::uint64_t seed_of(std::string_view puzzle) {
    std::uint64_t h = 1469598103934665603ull;
    for (const char c : puzzle) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return h;
}

Text relabelled(const Text& p, std::mt19937_64& random) {
    std::array<char, 9> to{'1', '2', '3', '4', '5', '6', '7', '8', '9'};
    std::shuffle(to.begin(), to.end(), random);
    Text out = p;
    for (char& c : out)
        if (c >= '1' && c <= '9') c = to[static_cast<std::size_t>(c - '1')];
    return out;
}

Text transposed(const Text& p) {
    Text out = p;
    for (int r = 0; r < 9; ++r)
        for (int c = 0; c < 9; ++c) out[static_cast<std::size_t>(9 * c + r)] = p[static_cast<std::size_t>(9 * r + c)];
    return out;
}

// The bands in a random order and the rows of each band too, never all
// left in place.
Text rows_permuted(const Text& p, std::mt19937_64& random) {
    std::array<int, 9> row{};
    do {
        std::array<int, 3> bands{0, 1, 2};
        std::shuffle(bands.begin(), bands.end(), random);
        for (int b = 0; b < 3; ++b) {
            std::array<int, 3> inside{0, 1, 2};
            std::shuffle(inside.begin(), inside.end(), random);
            for (int i = 0; i < 3; ++i) row[static_cast<std::size_t>(3 * b + i)] = 3 * bands[static_cast<std::size_t>(b)] + inside[static_cast<std::size_t>(i)];
        }
    } while (std::is_sorted(row.begin(), row.end()));
    Text out = p;
    for (int r = 0; r < 9; ++r)
        out.replace(static_cast<std::size_t>(9 * r), 9, p, static_cast<std::size_t>(9 * row[static_cast<std::size_t>(r)]), 9);
    return out;
}

void write_rating(const Text& puzzle, std::ostream& out) {
    const std::optional<CandidateGrid> grid = CandidateGrid::from_puzzle(puzzle);
    if (!grid) {
        out << "\t- - - 0 -";
        return;
    }
    const SeRating r = kelno::ladder::rate_se(*grid);
    const auto hardest = std::max_element(r.steps.begin(), r.steps.end(),
                                          [](const auto& a, const auto& b) { return a.difficulty < b.difficulty; });
    std::string name = hardest == r.steps.end() ? "-" : std::string(kelno::ladder::info(hardest->technique).name);
    std::replace(name.begin(), name.end(), ' ', '_');
    out << '\t' << r.er << ' ' << r.ep << ' ' << r.ed << ' ' << (r.solved ? 1 : 0) << ' ' << name;
}

}  // namespace

int main(int argc, char** argv) {
    const bool transforms = argc > 1 && std::string_view(argv[1]) == "--transforms";
    std::string line;
    while (std::getline(std::cin, line)) {
        if (line.size() < 81) continue;
        const Text puzzle = line.substr(0, 81);
        std::cout << puzzle;
        write_rating(puzzle, std::cout);
        if (transforms) {
            std::mt19937_64 random(seed_of(puzzle));
            write_rating(relabelled(puzzle, random), std::cout);
            write_rating(transposed(puzzle), std::cout);
            write_rating(rows_permuted(puzzle, random), std::cout);
        }
        std::cout << '\n' << std::flush;
    }
}
