// The order of a replacement's calls to the system, recorded by fakes linked
// in place of the real ones (file_system_calls.hpp). What survives a power
// cut depends on it, and no file system a test can reach shows it: the new
// contents written, then synced, then closed, then renamed over the table,
// and only then the table's directory synced. A call that fails stops the
// steps after it.

#include "common/file_system_calls.hpp"
#include "common/replacement_file.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <ostream>
#include <stdexcept>
#include <string>
#include <sys/types.h>
#include <system_error>
#include <vector>

namespace {

// What the fakes did, in order, and the one call that is to fail.
struct system_record {
    std::vector<std::string> calls;
    std::string failing; // a call's name, or empty
};
system_record record;

bool fails(const std::string& call)
{
    record.calls.push_back(call);
    return call == record.failing;
}

// The temporary file's stream: its writes and its close are calls too.
ssize_t write_to_file(void* /*cookie*/, const char* /*bytes*/, std::size_t size)
{
    if (fails("write")) {
        errno = EIO;
        return -1;
    }
    return static_cast<ssize_t>(size);
}

int close_file(void* /*cookie*/)
{
    return fails("close") ? (errno = EIO, -1) : 0;
}

} // namespace

namespace common::file_system {

file_status status_of(const std::filesystem::path& file)
{
    return file == "table" ? file_status{file_type::regular, 0644} : file_status{};
}

std::filesystem::path link_contents(const std::filesystem::path& link)
{
    return link;
}

void check_writable(const std::filesystem::path& /*file*/) {}

std::FILE* open_in_place(const std::filesystem::path& /*file*/)
{
    throw std::logic_error("the table is a regular file, never written in place");
}

created_file create_beside(const std::filesystem::path& /*target*/)
{
    return {3, ".table.XXXXXX"};
}

std::FILE* stream_of(int /*descriptor*/)
{
    return fopencookie(nullptr, "w", {nullptr, write_to_file, nullptr, close_file});
}

void carry_mode(std::FILE* /*stream*/, const file_status& /*target*/) {}

void fail_writes_past_size_limit() {}

void sync_to_disk(std::FILE* /*stream*/)
{
    if (fails("sync")) {
        fail(EIO);
    }
}

void rename_over(const std::filesystem::path& from, const std::filesystem::path& to)
{
    if (fails("rename " + from.string() + " " + to.string())) {
        fail(EXDEV);
    }
}

void sync_directory_of(const std::filesystem::path& file)
{
    if (fails("sync directory of " + file.string())) {
        fail(EIO);
    }
}

void remove_quietly(const std::filesystem::path& file)
{
    record.calls.push_back("remove " + file.string());
}

} // namespace common::file_system

namespace {

constexpr const char* renamed = "rename .table.XXXXXX table";
constexpr const char* directory_synced = "sync directory of table";
constexpr const char* removed = "remove .table.XXXXXX";

struct order_case {
    const char* name;
    std::string failing;
    std::vector<std::string> calls;
    std::string reason; // what() of the failure, or empty for none
};

std::vector<order_case> order_cases()
{
    return {
        {"NothingFails", "", {"write", "sync", "close", renamed, directory_synced}, ""},
        {"WriteFails", "write", {"write", "close", removed}, "Input/output error"},
        {"SyncFails", "sync", {"write", "sync", "close", removed}, "Input/output error"},
        {"CloseFails", "close", {"write", "sync", "close", removed}, "Input/output error"},
        {"RenameFails",
         renamed,
         {"write", "sync", "close", renamed, removed},
         "Invalid cross-device link"},
        // The new table is in place: it stays, and the failure is reported.
        {"DirectorySyncFails",
         directory_synced,
         {"write", "sync", "close", renamed, directory_synced},
         "replaced, but its directory could not be synced to disk: Input/output error"},
    };
}

void PrintTo(const order_case& c, std::ostream* out)
{
    *out << c.name;
}

class ReplacementOrder : public testing::TestWithParam<order_case> {};

TEST_P(ReplacementOrder, SyncsAroundTheRename)
{
    const order_case& expected = GetParam();
    record = {{}, expected.failing};
    std::string reason;
    {
        common::replacement_file file("table");
        ASSERT_GE(std::fputs("a line\n", file.stream()), 0);
        try {
            file.commit();
        } catch (const std::runtime_error& failure) {
            reason = failure.what();
        }
    }
    EXPECT_EQ(record.calls, expected.calls);
    EXPECT_EQ(reason, expected.reason);
}

INSTANTIATE_TEST_SUITE_P(, ReplacementOrder, testing::ValuesIn(order_cases()),
                         [](const auto& test) { return std::string(test.param.name); });

// A write that failed before the commit leaves only the stream's error
// indicator: an unbuffered stream has nothing left for the commit's flush to
// fail on, and the file must still not replace the table. Its errno is long
// gone (another call has set its own since): the reason is a plain
// input/output error.
TEST(ReplacementOrderAfterAFailedWrite, NeverRenames)
{
    record = {{}, "write"};
    {
        common::replacement_file file("table");
        ASSERT_EQ(std::setvbuf(file.stream(), nullptr, _IONBF, 0), 0);
        EXPECT_EQ(std::fputs("a line\n", file.stream()), EOF);
        record.failing.clear();
        errno = ENOENT;
        try {
            file.commit();
            ADD_FAILURE() << "committed after a failed write";
        } catch (const std::system_error& failure) {
            EXPECT_EQ(failure.code().value(), EIO);
        }
    }
    EXPECT_EQ(std::ranges::count(record.calls, renamed), 0);
    ASSERT_GE(record.calls.size(), 2U);
    EXPECT_EQ(record.calls.back(), removed);
}

} // namespace
