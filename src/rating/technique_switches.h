// The switches through which the rating, the step-through and the editor
// choose the techniques a technique pass may use: the engine's
// tech[t][tech_on].
#pragma once

#include <string>

namespace kelno {

class Engine;

void enable_all_techniques(Engine& engine);
void disable_all_techniques(Engine& engine);
// All on means the product of the eleven switches is 1; anything less
// switches everything on, so "a" never leaves a mixed set behind.
void toggle_all_techniques(Engine& engine);
// A technique's letter switches that technique over; any other key leaves
// the switches as they are.
void toggle_technique(Engine& engine, const std::string& key);

}  // namespace kelno
