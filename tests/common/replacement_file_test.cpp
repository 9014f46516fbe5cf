// The replacement of a table on every system, Windows included: what a
// directory holds before and after, file modes left out (Windows keeps none
// to compare; the POSIX modes are tested beside this file). The table is
// written in text mode, so its lines end as the system's do.

#include "common/replacement_file.hpp"

#include "support/directory_snapshot.hpp"
#include "support/file_contents.hpp"
#include "support/scratch_directory.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <map>
#include <set>
#include <stdexcept>
#include <string>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

namespace fs = std::filesystem;

#ifdef _WIN32
constexpr const char* line_end = "\r\n";
#else
constexpr const char* line_end = "\n";
#endif

// Each entry of a directory: its type and content, by name.
using directory_contents = std::map<std::string, std::string>;

class ReplacementFile : public testing::Test {
  protected:
    fs::path table() const { return scratch_.path() / "table"; }

    directory_contents contents() const
    {
        directory_contents entries;
        for (const auto& [name, entry] : test_support::snapshot(scratch_.path())) {
            entries[name] = entry.type + ": " + entry.content;
        }
        return entries;
    }

    // The names in the directory. While the program writes the temporary
    // file, Windows lets no other open read it.
    std::set<std::string> names() const
    {
        std::set<std::string> found;
        for (const auto& entry : fs::directory_iterator(scratch_.path())) {
            found.insert(entry.path().filename().string());
        }
        return found;
    }

    void write_earlier() const { std::ofstream(table(), std::ios::binary) << "earlier\n"; }

  private:
    test_support::scratch_directory scratch_;
};

void write_and_flush(const common::replacement_file& file, const std::string& text)
{
    ASSERT_GE(std::fputs(text.c_str(), file.stream()), 0);
    ASSERT_EQ(std::fflush(file.stream()), 0);
}

TEST_F(ReplacementFile, WritesBesideTheTableAndReplacesItOnCommit)
{
    for (const bool earlier : {true, false}) {
        SCOPED_TRACE(earlier ? "an earlier table" : "no earlier table");
        fs::remove(table());
        if (earlier) {
            write_earlier();
        }
        const std::set<std::string> before = names();
        common::replacement_file file(table());
        write_and_flush(file, "new\n");

        // Until the commit the earlier table stands, and the new one is one
        // hidden file beside it.
        std::set<std::string> during = names();
        const auto temporary = std::ranges::find_if(
            during, [](const std::string& name) { return name.starts_with(".table."); });
        ASSERT_NE(temporary, during.end());
        during.erase(temporary);
        EXPECT_EQ(during, before);
        if (earlier) {
            EXPECT_EQ(test_support::read_file(table()), "earlier\n");
        }

        file.commit();
        EXPECT_EQ(contents(), (directory_contents{{"table", std::string("file: new") + line_end}}));
    }
}

TEST_F(ReplacementFile, WithoutCommitNothingChanges)
{
    for (const bool earlier : {true, false}) {
        SCOPED_TRACE(earlier ? "an earlier table" : "no earlier table");
        fs::remove(table());
        if (earlier) {
            write_earlier();
        }
        const directory_contents before = contents();
        {
            common::replacement_file file(table());
            write_and_flush(file, "new\n");
        }
        EXPECT_EQ(contents(), before);
    }
}

TEST_F(ReplacementFile, FailedWriteLeavesTheEarlierTable)
{
    write_earlier();
    const directory_contents before = contents();
    {
        common::replacement_file file(table());
        ASSERT_GE(std::fputs("new\n", file.stream()), 0);
        // The file's descriptor closed under the stream: writing out the
        // buffered line fails, as it would on a full disk.
#ifdef _WIN32
        ASSERT_EQ(_close(_fileno(file.stream())), 0);
#else
        ASSERT_EQ(close(fileno(file.stream())), 0);
#endif
        EXPECT_THROW(file.commit(), std::system_error);
    }
    EXPECT_EQ(contents(), before);
}

TEST_F(ReplacementFile, RefusesADirectoryAndLeavesIt)
{
    fs::create_directory(table());
    std::ofstream(table() / "kept", std::ios::binary) << "kept\n";
    const directory_contents before = contents();
    try {
        const common::replacement_file file(table());
        ADD_FAILURE() << "no refusal";
    } catch (const std::exception& failure) {
        EXPECT_STREQ(failure.what(), "Is a directory");
    }
    EXPECT_EQ(contents(), before);
}

TEST_F(ReplacementFile, RefusesAReadOnlyTableAndLeavesIt)
{
#ifndef _WIN32
    if (geteuid() == 0) {
        GTEST_SKIP() << "root may write a read-only file; the end-to-end tests run the "
                        "programs as an ordinary user for this";
    }
#endif
    write_earlier();
    fs::permissions(table(), fs::perms::owner_read);
    const directory_contents before = contents();
    try {
        const common::replacement_file file(table());
        ADD_FAILURE() << "no refusal";
    } catch (const std::exception& failure) {
        EXPECT_STREQ(failure.what(), "Permission denied");
    }
    EXPECT_EQ(contents(), before);
    // Windows deletes no read-only file, the scratch directory's included.
    fs::permissions(table(), fs::perms::owner_all);
}

} // namespace
