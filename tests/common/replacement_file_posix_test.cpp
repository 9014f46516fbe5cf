// The replacement of a table on POSIX systems: the modes it keeps or takes,
// symbolic links, a FIFO in the target's place, and the signals that
// interrupt it.

#include "common/interrupt_cleanup.hpp"
#include "common/replacement_file.hpp"

#include "support/directory_snapshot.hpp"
#include "support/scratch_directory.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <climits>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <sys/wait.h>
#include <system_error>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using test_support::directory_entry;
using test_support::directory_snapshot;

class PosixReplacementFile : public testing::Test {
  protected:
    fs::path in_scratch(const std::string& name) const { return scratch_.path() / name; }
    directory_snapshot contents() const { return test_support::snapshot(scratch_.path()); }

    // An earlier file `name` with `content` and `mode`.
    void write_earlier(const std::string& name, const std::string& content, fs::perms mode) const
    {
        std::ofstream(in_scratch(name)) << content;
        fs::permissions(in_scratch(name), mode);
    }

  private:
    test_support::scratch_directory scratch_;
};

void write(const common::replacement_file& file, const std::string& text)
{
    ASSERT_GE(std::fputs(text.c_str(), file.stream()), 0);
}

TEST_F(PosixReplacementFile, NewTableHasTheEarlierModeAtOnce)
{
    write_earlier("table", "earlier\n", fs::perms(0604));
    common::replacement_file file(in_scratch("table"));
    write(file, "new\n");
    ASSERT_EQ(std::fflush(file.stream()), 0);

    // Until the commit the earlier file stands, and the new one is a hidden
    // file beside it, already with the earlier file's mode.
    directory_snapshot during = contents();
    ASSERT_EQ(during.size(), 2U);
    EXPECT_EQ(during["table"], (directory_entry{"file", 0604, "earlier\n"}));
    const auto temporary = during.begin()->first; // a dot sorts before the letters
    EXPECT_TRUE(temporary.starts_with(".table.")) << temporary;
    EXPECT_EQ(during[temporary], (directory_entry{"file", 0604, "new\n"}));

    file.commit();
    EXPECT_EQ(contents(), (directory_snapshot{{"table", directory_entry{"file", 0604, "new\n"}}}));
}

TEST_F(PosixReplacementFile, NewFileTakesTheUmask)
{
    const mode_t previous = umask(027);
    {
        common::replacement_file file(in_scratch("table"));
        write(file, "new\n");
        file.commit();
    }
    umask(previous);
    EXPECT_EQ(contents(), (directory_snapshot{{"table", directory_entry{"file", 0640, "new\n"}}}));
}

TEST_F(PosixReplacementFile, LinkStaysItsTargetReplaced)
{
    fs::create_directory(in_scratch("elsewhere"));
    fs::permissions(in_scratch("elsewhere"), fs::perms(0755));
    write_earlier("elsewhere/table", "earlier\n", fs::perms(0640));
    fs::create_symlink("elsewhere/table", in_scratch("link"));

    common::replacement_file file(in_scratch("link"));
    write(file, "new\n");
    ASSERT_EQ(std::fflush(file.stream()), 0);
    int beside_the_target = 0;
    for (const auto& entry : fs::directory_iterator(in_scratch("elsewhere"))) {
        beside_the_target += entry.path().filename().string().starts_with(".table.") ? 1 : 0;
    }
    EXPECT_EQ(beside_the_target, 1);

    file.commit();
    EXPECT_EQ(contents(),
              (directory_snapshot{{"link", directory_entry{"link", 0777, "elsewhere/table"}},
                                  {"elsewhere", directory_entry{"directory", 0755, ""}},
                                  {"elsewhere/table", directory_entry{"file", 0640, "new\n"}}}));
}

// Links are followed as Linux follows them in one lookup: 40 of them, and
// not one more (ELOOP).
TEST_F(PosixReplacementFile, FollowsFortyLinksAndNoMore)
{
    write_earlier("table", "earlier\n", fs::perms(0644));
    fs::create_symlink("table", in_scratch("link40"));
    for (int k = 40; k > 0; --k) {
        fs::create_symlink("link" + std::to_string(k), in_scratch("link" + std::to_string(k - 1)));
    }
    {
        common::replacement_file file(in_scratch("link1"));
        write(file, "new\n");
        file.commit();
    }
    EXPECT_EQ(contents().at("table"), (directory_entry{"file", 0644, "new\n"}));
    try {
        const common::replacement_file file(in_scratch("link0"));
        ADD_FAILURE() << "41 links were followed";
    } catch (const std::system_error& failure) {
        EXPECT_EQ(failure.code().value(), ELOOP);
    }
    EXPECT_EQ(contents().at("table"), (directory_entry{"file", 0644, "new\n"}));
}

TEST(PosixReplacementFileRefusal, LeavesALinkThatLeadsNowhere)
{
    struct refusal {
        const char* name;
        void (*prepare)(const fs::path& target);
        const char* reason;
    };
    for (const refusal& refusal : {
             refusal{"a link to itself",
                     [](const fs::path& target) { fs::create_symlink(target.filename(), target); },
                     "Too many levels of symbolic links"},
             refusal{"a link into a missing directory",
                     [](const fs::path& target) { fs::create_symlink("missing/table", target); },
                     "cannot create a temporary file in its directory: No such file or directory"},
             refusal{"a link through a regular file",
                     [](const fs::path& target) {
                         std::ofstream(target.parent_path() / "file") << "a file\n";
                         fs::create_symlink("file/table", target);
                     },
                     "Not a directory"},
         }) {
        SCOPED_TRACE(refusal.name);
        const test_support::scratch_directory directory;
        const fs::path target = directory.path() / "table";
        refusal.prepare(target);
        const directory_snapshot before = test_support::snapshot(directory.path());
        try {
            const common::replacement_file file(target);
            ADD_FAILURE() << "no refusal";
        } catch (const std::exception& failure) {
            EXPECT_STREQ(failure.what(), refusal.reason);
        }
        EXPECT_EQ(test_support::snapshot(directory.path()), before);
    }
}

// The handler's copy of the path has room for PATH_MAX bytes, its end
// included: the longest path that fits is taken, a longer one is refused
// rather than cut.
TEST(InterruptCleanup, TakesThePathsThatFitAndRefusesLongerOnes)
{
    EXPECT_NO_THROW(common::remove_on_interrupt(std::string(PATH_MAX - 1, 'x')));
    common::keep_on_interrupt();
    try {
        common::remove_on_interrupt(std::string(PATH_MAX, 'x'));
        ADD_FAILURE() << "a path of PATH_MAX bytes and its end was taken";
    } catch (const std::system_error& failure) {
        EXPECT_EQ(failure.code().value(), ENAMETOOLONG);
    }
}

TEST_F(PosixReplacementFile, NeverRenamesOverANonRegularFile)
{
    write_earlier("table", "earlier\n", fs::perms(0644));
    {
        common::replacement_file file(in_scratch("table"));
        write(file, "new\n");
        fs::remove(in_scratch("table"));
        ASSERT_EQ(mkfifo(in_scratch("table").c_str(), 0600), 0);
        fs::permissions(in_scratch("table"), fs::perms(0600));
        EXPECT_THROW(file.commit(), std::runtime_error);
    }
    EXPECT_EQ(contents(), (directory_snapshot{{"table", directory_entry{"fifo", 0600, ""}}}));
}

// How a child process ended: "exit N", or "signal NAME".
std::string how_it_ended(pid_t child)
{
    int status = 0;
    if (waitpid(child, &status, 0) != child) {
        return "not waited for";
    }
    if (WIFSIGNALED(status)) {
        return std::string("signal ") + sigabbrev_np(WTERMSIG(status));
    }
    return "exit " + std::to_string(WEXITSTATUS(status));
}

class Interrupted : public PosixReplacementFile, public testing::WithParamInterface<int> {};

TEST_P(Interrupted, RemovesTheTemporaryFileAndEndsByTheSignal)
{
    write_earlier("table", "earlier\n", fs::perms(0644));
    const directory_snapshot before = contents();
    const pid_t child = fork();
    if (child == 0) {
        try {
            common::replacement_file file(in_scratch("table"));
            (void)std::fputs("new\n", file.stream());
            (void)std::fflush(file.stream());
            (void)raise(GetParam());
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    EXPECT_EQ(how_it_ended(child), std::string("signal ") + sigabbrev_np(GetParam()));
    EXPECT_EQ(contents(), before);
}

INSTANTIATE_TEST_SUITE_P(, Interrupted, testing::Values(SIGINT, SIGTERM, SIGHUP),
                         [](const auto& case_info) {
                             return std::string(sigabbrev_np(case_info.param));
                         });

// An interrupt that comes while the interrupts are held (a temporary file
// being created, or renamed, and registered) waits until they are released,
// and then ends the process.
TEST_P(Interrupted, WaitsWhileTheInterruptsAreHeld)
{
    const pid_t child = fork();
    if (child == 0) {
        (void)umask(022); // the mark's mode expected below
        {
            const common::interrupts_held held;
            (void)raise(GetParam());
            std::ofstream(in_scratch("held")) << "still running\n";
        }
        _exit(0);
    }
    EXPECT_EQ(how_it_ended(child), std::string("signal ") + sigabbrev_np(GetParam()));
    EXPECT_EQ(contents(),
              (directory_snapshot{{"held", directory_entry{"file", 0644, "still running\n"}}}));
}

// The handler runs with the other interrupts held, so that a second one
// cannot end the process before the file is removed, and gives the signal
// back its default course.
TEST_P(Interrupted, HandlerHoldsTheOthersAndResetsItself)
{
    struct sigaction at_start = {};
    ASSERT_EQ(sigaction(GetParam(), nullptr, &at_start), 0);
    if (at_start.sa_handler == SIG_IGN) {
        GTEST_SKIP() << "ignored since the test began (nohup?), and so left alone";
    }
    const pid_t child = fork();
    if (child == 0) {
        common::remove_on_interrupt(in_scratch("table"));
        struct sigaction installed = {};
        (void)sigaction(GetParam(), nullptr, &installed);
        const bool holds_all = sigismember(&installed.sa_mask, SIGINT) == 1 &&
                               sigismember(&installed.sa_mask, SIGTERM) == 1 &&
                               sigismember(&installed.sa_mask, SIGHUP) == 1;
        const bool resets = (installed.sa_flags & static_cast<int>(SA_RESETHAND)) != 0;
        _exit(installed.sa_handler != SIG_DFL && holds_all && resets ? 0 : 1);
    }
    EXPECT_EQ(how_it_ended(child), "exit 0");
}

TEST_F(PosixReplacementFile, SignalIgnoredAtTheStartStaysIgnored)
{
    // As under nohup: the hang-up must not end the run.
    const pid_t child = fork();
    if (child == 0) {
        (void)umask(022); // the new table's mode expected below
        (void)signal(SIGHUP, SIG_IGN);
        try {
            common::replacement_file file(in_scratch("table"));
            (void)std::fputs("new\n", file.stream());
            (void)raise(SIGHUP);
            file.commit();
        } catch (...) {
            _exit(1);
        }
        _exit(0);
    }
    EXPECT_EQ(how_it_ended(child), "exit 0");
    EXPECT_EQ(contents(), (directory_snapshot{{"table", directory_entry{"file", 0644, "new\n"}}}));
}

} // namespace
