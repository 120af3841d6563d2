// Features not built yet: each returns at once, so its menu key brings the
// menu back. The owner of a feature deletes its line here when it lands, and
// the whole file once its folder is complete.
#include "shell/workbench.h"

namespace kelno {

void Workbench::choose_symmetry() {}
void Workbench::set_image_range() {}
void Workbench::cell_image() {}
void Workbench::generate_puzzle() {}
void Workbench::fill_grid() {}
void Workbench::remove_clues() {}
void Workbench::create_from_pattern() {}
void Workbench::list_variants() {}
void Workbench::find_redundant_clues() {}

}  // namespace kelno
