// Rates the puzzle lines of standard input on the SE scale and prints each
// puzzle's whole path (path_dump.h), or with --digest one line a puzzle:
// the puzzle, ER EP ED and the digest of its path. Two builds of the
// ladder agree when their outputs are the same bytes.
#include <iostream>
#include <string>
#include <string_view>

#include "../path_dump.h"

int main(int argc, char** argv) {
    using namespace kelno::ladder;
    const bool digest = argc > 1 && std::string_view(argv[1]) == "--digest";
    std::string line;
    while (std::getline(std::cin, line)) {
        const std::string puzzle = line.substr(0, line.find_first_of(" \t"));
        const auto grid = CandidateGrid::from_puzzle(puzzle);
        if (!grid) continue;
        const SeRating rating = rate_se(*grid);
        const std::string dump = path_dump(rating);
        if (digest)
            std::cout << puzzle << ' ' << rating.er << ' ' << rating.ep << ' ' << rating.ed << ' ' << text_digest(dump)
                      << '\n';
        else
            std::cout << puzzle << '\n' << dump;
    }
}
