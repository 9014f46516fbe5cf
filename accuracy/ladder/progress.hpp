#pragma once

// Progress of a long study, for a person watching it: how many rungs of a
// program's ladder are done, rewritten in place on one line of a terminal.
// Logs and pipes get nothing, so that their content does not change.

#include <cstddef>
#include <cstdio>
#include <mutex>
#include <string>
#include <vector>

namespace accuracy {

// `stream` where it is a terminal, nullptr otherwise.
std::FILE* terminal_or_null(std::FILE* stream);

// Counts the jobs of each rung as they finish, from any thread. A rung is
// done once all its jobs are. The line "accuracy: NAME: D of N rungs done"
// appears with D = 0 at once and is rewritten as each rung is done; the
// last one ends it.
class rung_progress {
  public:
    // Shows nothing where `terminal` is nullptr.
    rung_progress(std::string program, std::size_t rungs, std::size_t jobs_per_rung,
                  std::FILE* terminal);

    void job_done(std::size_t rung);

  private:
    // Writes the line; the caller holds lock_ or is the constructor.
    void show();

    std::string program_;
    std::size_t jobs_per_rung_;
    std::FILE* terminal_;
    std::mutex lock_;
    std::vector<std::size_t> jobs_done_;
    std::size_t rungs_done_ = 0;
};

} // namespace accuracy
