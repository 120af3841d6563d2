#include "batch/candidate_start.h"

namespace kelno::batch {

// The record's cells run row by row; the engine's grids are (x, y).
CandidateStart::CandidateStart(Engine& engine, const Item& item) : engine_(engine), fast_core_(engine.fast_core) {
    if (!item.record || !item.record->candidates) return;
    const formats::CandidateMasks& candidates = *item.record->candidates;
    for (int i = 0; i < 81; ++i) kept_[i % 9][i / 9] = static_cast<Mask>(candidates[static_cast<std::size_t>(i)]);
    engine.kept_candidates = &kept_;
    engine.fast_core = false;
}

CandidateStart::~CandidateStart() {
    engine_.kept_candidates = nullptr;
    engine_.fast_core = fast_core_;
}

}  // namespace kelno::batch
