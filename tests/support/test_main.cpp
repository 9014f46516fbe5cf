// Every test executable's main: GoogleTest's, after one line that gives the
// time limit CTest holds each of its tests to. A test stopped at that limit
// has said what it was doing (GoogleTest's "[ RUN      ]" line) and, here,
// how to give it longer on a slow or busy machine.
#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    // The listing that CTest reads to discover the tests stays as it is.
    if (!GTEST_FLAG_GET(list_tests)) {
        std::printf("time limit: %d s for each test, a guard against a hang; on a slow or busy "
                    "machine, stretch every limit: cmake -DCOMPACT_STARS_TEST_TIME_SCALE=%d "
                    "(now %d) on the build folder\n",
                    TEST_TIME_LIMIT, 4 * TEST_TIME_SCALE, TEST_TIME_SCALE);
        std::fflush(stdout);
    }
    return RUN_ALL_TESTS();
}
