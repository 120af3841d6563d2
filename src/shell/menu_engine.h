// The menu's engine: the solver's state, with the window kept answering at
// the start of every solve, so that a long search does not freeze it.
#pragma once

#include "platform/platform.h"
#include "solver/engine/engine.h"

namespace kelno {

class MenuEngine : public Engine {
public:
    explicit MenuEngine(Platform& platform) : platform_(platform) {}
    void keep_alive() override { platform_.keep_alive(); }

private:
    Platform& platform_;
};

}  // namespace kelno
