// maths_library_verdict WITNESSES OUTPUT: writes to OUTPUT "strict" where
// this platform's maths library rounds as the reference machine's, by the
// witnesses of tests/reference/maths_library.txt, and "contract" elsewhere:
// how korvane's table is held there. Run on the platform itself (under its
// emulator for a cross build), since the answer is its maths library's.
#include "support/reference_rounding.hpp"

#include <exception>
#include <fstream>
#include <iostream>

int main(int argc, char** argv)
{
    if (argc != 3) {
        std::cerr << "usage: maths_library_verdict WITNESSES OUTPUT\n";
        return 2;
    }
    try {
        std::ifstream witnesses(argv[1]);
        if (!witnesses) {
            std::cerr << "maths_library_verdict: " << argv[1] << ": cannot be read\n";
            return 2;
        }
        const bool strict = test_support::rounds_as_reference(witnesses);
        // One word and "\n" on every platform, Windows' text mode notwithstanding.
        std::ofstream output(argv[2], std::ios::binary);
        output << (strict ? "strict" : "contract") << '\n';
        if (!output.flush()) {
            std::cerr << "maths_library_verdict: " << argv[2] << ": cannot be written\n";
            return 2;
        }
    } catch (const std::exception& error) {
        std::cerr << "maths_library_verdict: " << argv[1] << ": " << error.what() << '\n';
        return 2;
    }
    return 0;
}
