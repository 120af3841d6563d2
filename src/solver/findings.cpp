// What a find does in each kind of pass. The technique pass records singles
// and eliminations for its commit (or, for a disabled technique, only that it
// would have helped); the generation pass acts on cand at once.
#include "solver/engine.h"

namespace kelno {

void Engine::take_single(int x, int y, int value) {
    if (in_generation_pass == 0) {
        single_found[x][y] = static_cast<Int>(value);
        return;
    }
    digit = static_cast<Int>(value < 0 ? -value : value);
    cand[x][y][0] = digit;
    bits.placed[x][y] = bit(digit);
    cell_x = static_cast<Int>(x);
    cell_y = static_cast<Int>(y);
    place_digit();
}

// Returns true when the caller must mark the pattern of the find.
bool Engine::take_target(Candidate target, int technique) {
    Int& flag = cand[target.x][target.y][target.d];
    if (in_generation_pass != 0) {
        flag = 0;
        bits.clear(target.x, target.y, target.d);
        return false;
    }
    if (tech[technique][tech_on] != 1) {
        if (flag != 0) tech[technique][tech_would_help] = 1;
        return false;
    }
    cand_next[target.x][target.y][target.d] = 0;
    // A flag already gone at the start of the pass is no elimination.
    return flag != 0 && technique == marked_technique;
}

}  // namespace kelno
