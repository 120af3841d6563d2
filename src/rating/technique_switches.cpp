/*
 * Sets the engine's technique switches, all together or one by its letter; both toggles count on a
 * switch holding exactly 0 or 1, as one multiplies them and the other subtracts from 1.
 */
#include "rating/technique_switches.h"

#include "solver/engine/engine.h"
#include "solver/techniques.h"

namespace kelno {

void enable_all_techniques(Engine& engine) {
    for (auto& row : engine.tech) row[tech_on] = 1;
}

void disable_all_techniques(Engine& engine) {
    for (auto& row : engine.tech) row[tech_on] = 0;
}

void toggle_all_techniques(Engine& engine) {
    int product = 1;
    for (const auto& row : engine.tech) product *= row[tech_on];
    // With ten on and one off the product is 0, so all are switched on.
    if (product == 1) {
        disable_all_techniques(engine);
    } else {
        enable_all_techniques(engine);
    }
}

void toggle_technique(Engine& engine, const std::string& key) {
    if (key.size() != 1) return;
    const int t = technique_of_letter(key[0]);
    if (t < 0) return;
    engine.tech[t][tech_on] = static_cast<Int>(1 - engine.tech[t][tech_on]);
}

}  // namespace kelno
