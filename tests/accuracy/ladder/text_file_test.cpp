// The study's files written whole, and a failure's line: the file, what
// failed and the system's reason.

#include "accuracy/ladder/text_file.hpp"

#include "support/scratch_directory.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <string>

namespace {

TEST(TextFile, WritesTheTextReplacingWhatWasThere)
{
    const test_support::scratch_directory directory;
    const auto file = directory.path() / "sequence.csv";
    std::ofstream(file) << "an older and longer text\n";
    accuracy::write_text_file(file, "line,mass\n1,0.5\n");
    std::ifstream in(file);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "line,mass\n1,0.5\n");
}

struct failure_case {
    const char* name;
    // The file to write, in the scratch directory or a device.
    std::filesystem::path (*file)(const std::filesystem::path& directory);
    const char* line_end;
};

constexpr failure_case failure_cases[] = {
    {"MissingDirectory", [](const auto& d) { return d / "absent" / "out.csv"; },
     "/absent/out.csv: cannot be opened for writing: No such file or directory"},
    {"DirectoryInTheWay",
     [](const auto& d) {
         std::filesystem::create_directory(d / "out.csv");
         return d / "out.csv";
     },
     "/out.csv: cannot be opened for writing: Is a directory"},
    // Written through to the device, which refuses every byte; nothing is
    // renamed over it.
    {"FullDevice", [](const auto&) { return std::filesystem::path("/dev/full"); },
     "/dev/full: cannot be written: No space left on device"},
};

TEST(TextFile, FailsWithTheFileAndTheSystemsReason)
{
    for (const failure_case& c : failure_cases) {
        SCOPED_TRACE(c.name);
        const test_support::scratch_directory directory;
        const std::filesystem::path file = c.file(directory.path());
        try {
            accuracy::write_text_file(file, "line,mass\n");
            ADD_FAILURE() << "nothing thrown";
        } catch (const std::runtime_error& failure) {
            const std::string what = failure.what();
            const std::string end = c.line_end;
            EXPECT_TRUE(what.size() >= end.size() &&
                        what.compare(what.size() - end.size(), end.size(), end) == 0)
                << what;
        }
    }
}

TEST(TextFile, LeavesOutAReasonTheSystemDidNotGive)
{
    EXPECT_STREQ(accuracy::file_failure("x.csv", "has no line 3", 0).what(),
                 "x.csv: has no line 3");
    EXPECT_STREQ(accuracy::file_failure("x.csv", "cannot be read", 0, "make run writes it").what(),
                 "x.csv: cannot be read (make run writes it)");
}

} // namespace
