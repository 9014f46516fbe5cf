#include "accuracy/ladder/progress.hpp"

#include <unistd.h>

#include <utility>

namespace accuracy {

std::FILE* terminal_or_null(std::FILE* stream)
{
    return isatty(fileno(stream)) == 1 ? stream : nullptr;
}

rung_progress::rung_progress(std::string program, std::size_t rungs, std::size_t jobs_per_rung,
                             std::FILE* terminal)
    : program_(std::move(program)), jobs_per_rung_(jobs_per_rung), terminal_(terminal),
      jobs_done_(rungs, 0)
{
    show();
}

void rung_progress::job_done(std::size_t rung)
{
    if (terminal_ == nullptr) {
        return;
    }
    const std::lock_guard hold(lock_);
    if (++jobs_done_.at(rung) == jobs_per_rung_) {
        ++rungs_done_;
        show();
    }
}

void rung_progress::show()
{
    if (terminal_ == nullptr) {
        return;
    }
    // A failed write to the terminal only loses the display.
    (void)std::fprintf(terminal_, "\raccuracy: %s: %zu of %zu rungs done%s", program_.c_str(),
                       rungs_done_, jobs_done_.size(),
                       rungs_done_ == jobs_done_.size() ? "\n" : "");
    (void)std::fflush(terminal_);
}

} // namespace accuracy
