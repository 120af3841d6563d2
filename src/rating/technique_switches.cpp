// The switches through which the rating, the step-through and the editor
// choose the techniques a technique pass may use.
#include "shell/workbench.h"
#include "solver/techniques.h"

namespace kelno {

void Workbench::enable_all_techniques() {
    for (auto& row : tech) row[tech_on] = 1;
}

void Workbench::disable_all_techniques() {
    for (auto& row : tech) row[tech_on] = 0;
}

// All on means the product of the eleven switches is 1; anything less
// switches everything on, so "a" never leaves a mixed set behind.
void Workbench::toggle_all_techniques() {
    int product = 1;
    for (const auto& row : tech) product *= row[tech_on];
    if (product == 1) {
        disable_all_techniques();
    } else {
        enable_all_techniques();
    }
}

void Workbench::toggle_technique() {
    if (toggle_key.size() != 1) return;
    const int t = technique_of_letter(toggle_key[0]);
    if (t < 0) return;
    tech[t][tech_on] = static_cast<Int>(1 - tech[t][tech_on]);
}

}  // namespace kelno
