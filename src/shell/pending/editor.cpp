// Features not built yet: each returns at once, so its menu key brings the
// menu back. The owner of a feature deletes its line here when it lands, and
// the whole file once its folder is complete.
#include "shell/workbench.h"

namespace kelno {

void Workbench::puzzle_editor() {}
void Workbench::move_cursor() {}

}  // namespace kelno
