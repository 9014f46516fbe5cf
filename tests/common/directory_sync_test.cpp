// Syncing the table's directory, the replacement's last step, when the file
// system fails that fsync. libfiu's POSIX preload, loaded into this test,
// makes the next fsync fail with a chosen error number: a file system that
// cannot sync a directory (EINVAL) is no failure, any other error is.

#include "common/file_system_calls.hpp"

#include "support/scratch_directory.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdint>
#include <fiu-control.h>
#include <fiu.h>
#include <system_error>

namespace {

// The next fsync, and that one only, fails with `error_number`.
void fail_next_fsync(int error_number)
{
    ASSERT_EQ(fiu_init(0), 0);
    // libfiu takes the error number as its failure's information, a pointer.
    // NOLINTNEXTLINE(performance-no-int-to-ptr)
    void* const information = reinterpret_cast<void*>(static_cast<std::intptr_t>(error_number));
    ASSERT_EQ(fiu_enable("posix/io/sync/fsync", 1, information, FIU_ONETIME), 0);
}

TEST(DirectorySync, FailsOnAnErrorButOnAFileSystemThatCannotSyncDirectories)
{
    const test_support::scratch_directory directory;
    const auto table = directory.path() / "table";

    fail_next_fsync(EIO);
    try {
        common::file_system::sync_directory_of(table);
        ADD_FAILURE() << "a failed fsync of the directory went unreported (is libfiu's POSIX "
                         "preload in LD_PRELOAD?)";
    } catch (const std::system_error& failure) {
        EXPECT_EQ(failure.code().value(), EIO);
    }

    fail_next_fsync(EINVAL);
    EXPECT_NO_THROW(common::file_system::sync_directory_of(table));
}

} // namespace
