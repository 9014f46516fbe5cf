#include "support/maths_library.hpp"

#include "support/reference_rounding.hpp"

#include <fstream>
#include <stdexcept>

namespace test_support {

bool maths_library_is_the_references()
{
    static const bool answer = [] {
        std::ifstream witnesses(REFERENCE_DIRECTORY "/maths_library.txt");
        if (!witnesses) {
            throw std::runtime_error(REFERENCE_DIRECTORY "/maths_library.txt cannot be read");
        }
        return rounds_as_reference(witnesses);
    }();
    return answer;
}

} // namespace test_support
