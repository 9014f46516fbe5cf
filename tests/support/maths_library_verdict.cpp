// maths_library_verdict WITNESSES OUTPUT: writes to OUTPUT "strict" where
// this platform's maths library rounds as the reference machine's, by the
// witnesses of tests/reference/maths_library.txt, and "contract" elsewhere:
// how korvane's table is held there. Run on the platform itself (under its
// emulator for a cross build), since the answer is its maths library's.
#include "support/reference_rounding.hpp"

#include <cstdio>
#include <exception>
#include <fstream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::fputs("usage: maths_library_verdict WITNESSES OUTPUT\n", stderr);
        return 2;
    }
    try {
        std::ifstream witnesses(argv[1]);
        if (!witnesses) {
            std::fprintf(stderr, "maths_library_verdict: %s: cannot be read\n", argv[1]);
            return 2;
        }
        const bool strict = test_support::rounds_as_reference(witnesses);
        std::ofstream output(argv[2]);
        output << (strict ? "strict" : "contract") << '\n';
        if (!output.flush()) {
            std::fprintf(stderr, "maths_library_verdict: %s: cannot be written\n", argv[2]);
            return 2;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "maths_library_verdict: %s: %s\n", argv[1], error.what());
        return 2;
    }
    return 0;
}
