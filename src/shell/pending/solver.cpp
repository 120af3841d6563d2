// Features not built yet: each returns at once, so its menu key brings the
// menu back. The owner of a feature deletes its line here when it lands, and
// the whole file once its folder is complete.
#include "solver/engine.h"

namespace kelno {

void Engine::init_candidates() {}
void Engine::place_digit() {}
void Engine::check_consistency() {}
void Engine::solve() {}
void Engine::technique_pass() {}
void Engine::generation_pass() {}

}  // namespace kelno
