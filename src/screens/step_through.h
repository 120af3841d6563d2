// Step-through: before every step a preview pass shows what the techniques
// that are on would eliminate (or the patterns of the selected one); a step
// applies one committing pass, singles included, and switches everything off.
#pragma once

namespace kelno {

class Workbench;

void step_through(Workbench& bench);

}  // namespace kelno
