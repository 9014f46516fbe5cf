// Every test executable's main: GoogleTest's, after one line that gives the
// time limit CTest holds each of its tests to (COMPACT_STARS_TEST_TIME_LIMIT,
// which CTest sets). A test stopped at that limit has then said what it was
// doing (GoogleTest's "[ RUN      ]" line) and how to give it longer on a
// slow or busy machine.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // The listing that CTest reads to discover the tests stays as it is.
    const char* limit = std::getenv("COMPACT_STARS_TEST_TIME_LIMIT");
    if (limit != nullptr && !GTEST_FLAG_GET(list_tests)) {
        std::printf("time limit: %s s for each test, a guard against a hang; on a slow or busy "
                    "machine, stretch every limit: cmake -DCOMPACT_STARS_TEST_TIME_SCALE=%d "
                    "(now %d) on the build folder\n",
                    limit, 4 * TEST_TIME_SCALE, TEST_TIME_SCALE);
        // Before any test's own output, which may come from a child process.
        (void)std::fflush(stdout);
    }
    return RUN_ALL_TESTS();
}
