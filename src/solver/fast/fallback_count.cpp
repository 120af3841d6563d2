#include "solver/fast/fallback_count.h"

#ifdef KELNO_COUNT_FALLBACKS

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace kelno {

namespace {

// The batch tool's workers count side by side.
std::array<std::atomic<long>, fallback_names.size()> counts{};

// Written as the program ends, in one piece, so that the lines of programs
// ending together do not mix.
struct CountsAtExit {
    ~CountsAtExit() {
        const char* path = std::getenv("KELNO_FALLBACK_LOG");
        if (path == nullptr) return;
        std::string line;
        for (std::size_t i = 0; i < counts.size(); ++i) {
            if (i > 0) line += ' ';
            ((line += fallback_names[i]) += '=') += std::to_string(counts[i].load());
        }
        line += '\n';
        if (std::FILE* log = std::fopen(path, "a")) {
            std::fputs(line.c_str(), log);
            std::fclose(log);
        }
    }
} counts_at_exit;

}  // namespace

void count_fallback(Fallback fallback) {
    counts[static_cast<std::size_t>(fallback)].fetch_add(1, std::memory_order_relaxed);
}

}  // namespace kelno

#endif
