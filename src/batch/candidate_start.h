// A candidate grid's candidates as the engine's start, for the run of one
// job on one record: its own passes then begin where the player is. A plain
// puzzle leaves the engine as it is.
#pragma once

#include <array>

#include "batch/item.h"
#include "solver/engine/engine.h"

namespace kelno::batch {

class CandidateStart {
public:
    CandidateStart(Engine& engine, const Item& item);
    ~CandidateStart();
    CandidateStart(const CandidateStart&) = delete;
    CandidateStart& operator=(const CandidateStart&) = delete;

private:
    Engine& engine_;
    bool fast_core_;
    std::array<std::array<Mask, 9>, 9> kept_{};
};

}  // namespace kelno::batch
