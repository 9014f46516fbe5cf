#include "support/reference_rounding.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <iomanip>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

// exp(x) from this process's maths library: the compiler may not fold it
// into a constant of its own rounding.
double library_exp(double x)
{
    volatile double argument = x;
    return std::exp(argument);
}

// A witness line at x, to 17 digits, of exp(x) = `value`.
std::string witness(double x, double value)
{
    std::ostringstream line;
    line << std::setprecision(17) << x << ' ' << value << '\n';
    return line.str();
}

bool decide(const std::string& text)
{
    std::istringstream witnesses(text);
    return test_support::rounds_as_reference(witnesses);
}

TEST(ReferenceRounding, AgreesWithWitnessesOfThisLibrary)
{
    EXPECT_TRUE(decide("# a comment\n" + witness(0.1504, library_exp(0.1504)) +
                       witness(0.4592, library_exp(0.4592))));
}

TEST(ReferenceRounding, OneDoubleOffAtOneWitnessIsAnotherLibrary)
{
    const double off = std::nextafter(library_exp(0.4592), 2.0);
    EXPECT_FALSE(decide(witness(0.1504, library_exp(0.1504)) + witness(0.4592, off)));
}

TEST(ReferenceRounding, RefusesWhatIsNoWitness)
{
    for (const char* text :
         {"", "# only a comment\n", "0.5\n", "0.5 1.6487212707001282 9\n", "0.5 e^0.5\n"}) {
        EXPECT_THROW(decide(text), std::runtime_error) << text;
    }
}

} // namespace
