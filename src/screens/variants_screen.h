// The menu's variants: each appended to "variants.txt" as it is found,
// then their count.
#pragma once

namespace kelno {

class Workbench;

void list_variants(Workbench& bench);

}  // namespace kelno
