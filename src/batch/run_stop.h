// Why a run ends before its input does, and how a reader waiting for input
// learns of it.
#pragma once

#include <atomic>

namespace kelno::batch {

enum class StopReason { none, failed_write, interrupted, terminated };

class RunStop {
public:
    RunStop();
    ~RunStop();
    RunStop(const RunStop&) = delete;
    RunStop& operator=(const RunStop&) = delete;

    // The first reason given is the one kept.
    void stop(StopReason reason);
    bool stopped() const { return reason() != StopReason::none; }
    StopReason reason() const { return reason_.load(); }
    // A descriptor that becomes readable once the run is stopped.
    int wake() const { return pipe_[0]; }

private:
    std::atomic<StopReason> reason_{StopReason::none};
    int pipe_[2] = {-1, -1};
};

}  // namespace kelno::batch
