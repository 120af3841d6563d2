#include "solver/fast/unavoidable_sets.h"

#include <numeric>

namespace kelno::fast {

namespace {

bool is_valid_grid(const Grid& grid) {
    std::array<Mask, 27> seen{};
    for (int x = 0; x < 9; ++x) {
        for (int y = 0; y < 9; ++y) {
            const int d = grid[x][y];
            if (d < 1 || d > 9) return false;
            const CellPlace& at = cell_places[cell_of(x, y)];
            for (const std::uint8_t u : at.unit) {
                if ((seen[u] & bit(d)) != 0) return false;
                seen[u] = static_cast<Mask>(seen[u] | bit(d));
            }
        }
    }
    return true;
}

// Union-find over a few cells, for the chains of a digit pair.
struct Chains {
    std::array<int, 18> parent{};
    Chains() { std::iota(parent.begin(), parent.end(), 0); }
    int root(int i) {
        while (parent[i] != i) i = parent[i] = parent[parent[i]];
        return i;
    }
    void join(int i, int j) { parent[root(i)] = root(j); }
};

}  // namespace

bool UnavoidableSets::use_solution(const Grid& next) {
    if (built && next == solution) return valid;
    built = true;
    solution = next;
    count = 0;
    valid = is_valid_grid(solution);
    if (!valid) return false;
    add_digit_pair_chains();
    add_line_swaps();
    structural = next_learned = count;
    return true;
}

bool UnavoidableSets::missed_by(const CellSet& clues) const {
    for (int i = 0; i < count; ++i) {
        if (!sets[i].meets(clues)) return true;
    }
    return false;
}

void UnavoidableSets::learn(const CellSet& cells) {
    if (!valid || cells.empty()) return;
    if (count < structural + most_learned) {
        sets[count++] = cells;
        return;
    }
    sets[next_learned] = cells;
    next_learned = next_learned + 1 == count ? structural : next_learned + 1;
}

void UnavoidableSets::add(const CellSet& cells) {
    for (int i = 0; i < count; ++i) {
        if (sets[i] == cells) return;
    }
    sets[count++] = cells;
}

// Digits a and b lie once in every unit. Swapping them in a set of their
// cells that holds, for every unit, both its a and its b or neither, leaves
// every unit with one a and one b: the smallest such sets are the chains
// that join the a and the b of each unit.
void UnavoidableSets::add_digit_pair_chains() {
    for (int a = 1; a <= 9; ++a) {
        for (int b = a + 1; b <= 9; ++b) {
            std::array<int, 18> cells{};
            int n = 0;
            for (int c = 0; c < 81; ++c) {
                const int d = solution[cell_x(c)][cell_y(c)];
                if (d == a || d == b) cells[n++] = c;
            }
            Chains chains;
            for (int i = 0; i < n; ++i) {
                for (int j = i + 1; j < n; ++j) {
                    if ((units_of[cells[i]] & units_of[cells[j]]) != 0) chains.join(i, j);
                }
            }
            for (int r = 0; r < n; ++r) {
                if (chains.root(r) != r) continue;
                CellSet chain;
                for (int i = 0; i < n; ++i) {
                    if (chains.root(i) == r) chain.add(cells[i]);
                }
                add(chain);
            }
        }
    }
}

// Two lines of one band (or stack) meet each crossing line in the same box.
// Where, over some crossing lines, they hold the same digits, swapping their
// cells there keeps every line and box whole; the smallest such sets follow
// the cycles of the map from one line's digit to the other's.
void UnavoidableSets::add_line_swaps() {
    for (const bool rows : {true, false}) {
        // cell(line, crossing): rows are y with x crossing, columns the other way.
        const auto cell = [rows](int line, int crossing) { return rows ? cell_of(crossing, line) : cell_of(line, crossing); };
        const auto digit = [&](int line, int crossing) {
            const int c = cell(line, crossing);
            return solution[cell_x(c)][cell_y(c)];
        };
        for (int first = 0; first < 9; ++first) {
            for (int second = first + 1; second < 9 && second / 3 == first / 3; ++second) {
                std::array<int, 10> crossing_of{};
                for (int k = 0; k < 9; ++k) crossing_of[digit(first, k)] = k;
                Mask seen = 0;
                for (int start = 0; start < 9; ++start) {
                    if ((seen & bit(start)) != 0) continue;
                    CellSet cycle;
                    for (int k = start; (seen & bit(k)) == 0; k = crossing_of[digit(second, k)]) {
                        seen = static_cast<Mask>(seen | bit(k));
                        cycle.add(cell(first, k));
                        cycle.add(cell(second, k));
                    }
                    add(cycle);
                }
            }
        }
    }
}

}  // namespace kelno::fast
