// Features not built yet: each returns at once, so its menu key brings the
// menu back. The owner of a feature deletes its line here when it lands, and
// the whole file once its folder is complete.
#include "shell/workbench.h"

namespace kelno {

void Workbench::enable_all_techniques() {}
void Workbench::disable_all_techniques() {}
void Workbench::toggle_all_techniques() {}
void Workbench::toggle_technique() {}
void Workbench::draw_frame() {}
void Workbench::refresh_board() {}
void Workbench::draw_mini_cell() {}
void Workbench::rate_puzzle() {}
void Workbench::show_exit_keys() {}
void Workbench::step_through() {}

}  // namespace kelno
