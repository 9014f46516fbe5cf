#include "accuracy/ladder/progress.hpp"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace {

using accuracy::rung_progress;

// What was written to `file` from its start.
std::string contents(std::FILE* file)
{
    std::rewind(file);
    std::string text;
    for (int c = std::fgetc(file); c != EOF; c = std::fgetc(file)) {
        text.push_back(static_cast<char>(c));
    }
    return text;
}

TEST(RungProgress, StartsAtZeroCountsARungOnceAllItsJobsAreDoneAndEndsTheLine)
{
    std::FILE* shown = std::tmpfile();
    ASSERT_NE(shown, nullptr);
    {
        rung_progress progress("korvane", 3, 2, shown);
        for (const std::size_t rung : {2U, 0U, 2U, 1U, 0U, 1U}) {
            progress.job_done(rung);
        }
    }
    EXPECT_EQ(contents(shown), "\raccuracy: korvane: 0 of 3 rungs done"
                               "\raccuracy: korvane: 1 of 3 rungs done"
                               "\raccuracy: korvane: 2 of 3 rungs done"
                               "\raccuracy: korvane: 3 of 3 rungs done\n");
    (void)std::fclose(shown);
}

TEST(RungProgress, JobsFromManyThreadsAreEachCountedOnce)
{
    std::FILE* shown = std::tmpfile();
    ASSERT_NE(shown, nullptr);
    constexpr std::size_t rungs = 7;
    constexpr std::size_t jobs_per_rung = 100;
    {
        rung_progress progress("miretta", rungs, jobs_per_rung, shown);
        std::vector<std::jthread> threads;
        for (std::size_t worker = 0; worker < 4; ++worker) {
            threads.emplace_back([&progress, worker] {
                for (std::size_t job = worker; job < rungs * jobs_per_rung; job += 4) {
                    progress.job_done(job % rungs);
                }
            });
        }
    }
    const std::string text = contents(shown);
    EXPECT_EQ(std::count(text.begin(), text.end(), '\r'), rungs + 1);
    EXPECT_TRUE(text.ends_with("\raccuracy: miretta: 7 of 7 rungs done\n")) << text;
    (void)std::fclose(shown);
}

TEST(RungProgress, ShownOnATerminalOnly)
{
    // A pseudo-terminal stands for the person's terminal, a pipe for a log.
    const int controller = posix_openpt(O_RDWR | O_NOCTTY);
    ASSERT_GE(controller, 0);
    ASSERT_EQ(grantpt(controller), 0);
    ASSERT_EQ(unlockpt(controller), 0);
    std::FILE* terminal = std::fopen(ptsname(controller), "w");
    ASSERT_NE(terminal, nullptr);
    EXPECT_EQ(accuracy::terminal_or_null(terminal), terminal);

    int pipe_ends[2];
    ASSERT_EQ(pipe(pipe_ends), 0);
    std::FILE* log = fdopen(pipe_ends[1], "w");
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(accuracy::terminal_or_null(log), nullptr);

    (void)std::fclose(log);
    (void)close(pipe_ends[0]);
    (void)std::fclose(terminal);
    (void)close(controller);
}

} // namespace
