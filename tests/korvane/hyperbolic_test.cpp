#include "korvane/hyperbolic.hpp"
#include "support/maths_library.hpp"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <ostream>
#include <string>
#include <vector>

namespace {

using korvane::hyperbolic_functions;

constexpr double inf = std::numeric_limits<double>::infinity();
constexpr double nan = std::numeric_limits<double>::quiet_NaN();

std::uint64_t bits(double x)
{
    return std::bit_cast<std::uint64_t>(x);
}

double from_bits(std::uint64_t b)
{
    return std::bit_cast<double>(b);
}

// The doubles from `ulps` below x to `ulps` above it.
void add_neighbours(std::vector<double>& arguments, double x, int ulps)
{
    for (int k = -ulps; k <= ulps; ++k) {
        arguments.push_back(from_bits(bits(x) + static_cast<std::uint64_t>(k)));
    }
}

// `count` arguments spread evenly in the logarithm from `low` to `high`.
void add_logarithmic(std::vector<double>& arguments, double low, double high, int count)
{
    const double ratio = std::log(high / low) / count;
    for (int k = 0; k <= count; ++k) {
        arguments.push_back(low * std::exp(ratio * k));
    }
}

// `count` arguments spread evenly from `low` to `high`.
void add_linear(std::vector<double>& arguments, double low, double high, int count)
{
    for (int k = 0; k <= count; ++k) {
        arguments.push_back(low + (high - low) * k / count);
    }
}

// Every high word from `first` to `last`: the first and last doubles of it
// and `count` spread through its 2^32 low words.
void add_high_words(std::vector<double>& arguments, std::uint32_t first, std::uint32_t last,
                    int count)
{
    constexpr std::uint64_t low_words = std::uint64_t{1} << 32U;
    for (std::uint64_t high = first; high <= last; ++high) {
        const std::uint64_t block = high << 32U;
        add_neighbours(arguments, from_bits(block), 0);
        add_neighbours(arguments, from_bits(block + low_words - 1), 0);
        const std::uint64_t stride = low_words / static_cast<std::uint64_t>(count);
        for (std::uint64_t k = 1; k < static_cast<std::uint64_t>(count); ++k) {
            arguments.push_back(from_bits(block + stride * k + 12345));
        }
    }
}

struct argument_set {
    const char* name;
    std::vector<double> (*arguments)();
};

void PrintTo(const argument_set& set, std::ostream* out)
{
    *out << set.name;
}

// Each set covers one branch of the composition or one threshold from both
// sides; together they cover the integration's range densely.
constexpr argument_set argument_sets[] = {
    {"OutsideTheComposition",
     [] {
         std::vector<double> a{0.0,  -0.0, -1e-300,  -0.3,   -1.0, -5.0, -22.0, -inf,  inf,
                               -nan, nan,  4.9e-324, 1e-300, 1e-9, 22.0, 30.0,  709.0, 711.0};
         add_neighbours(a, 22.0, 1000);
         return a;
     }},
    {"AroundTwoToMinus28",
     [] {
         std::vector<double> a;
         add_neighbours(a, 0x1p-28, 1000);
         return a;
     }},
    {"BelowHalfLn2",
     [] {
         std::vector<double> a;
         add_logarithmic(a, 0x1p-28, korvane::half_ln_2, 400'000);
         return a;
     }},
    {"HighWordsAroundHalfLn2",
     [] {
         std::vector<double> a;
         add_high_words(a, korvane::cosh_expm1_last_high - 4, korvane::cosh_expm1_last_high + 4,
                        20'000);
         add_neighbours(a, korvane::half_ln_2, 1000);
         return a;
     }},
    {"AroundOne",
     [] {
         std::vector<double> a;
         add_neighbours(a, 1.0, 20'000);
         add_high_words(a, korvane::sinh_unit_high - 4, korvane::sinh_unit_high + 4, 20'000);
         return a;
     }},
    {"TheIntegrationsRange",
     [] {
         std::vector<double> a;
         add_linear(a, 0.0, 4.0, 1'000'000);
         return a;
     }},
    {"UpToTwentyTwo",
     [] {
         std::vector<double> a;
         add_linear(a, 4.0, 22.0, 200'000);
         add_high_words(a, korvane::composed_limit_high - 4, korvane::composed_limit_high - 1,
                        20'000);
         return a;
     }},
};

// The program's guarantee: the sinh and cosh it integrates with are the maths
// library's, bit for bit, whether the process's check chose the composition
// or fell back to the library itself, and when the library is forced. A
// library the composition does not reproduce fails here only if the check
// let the composition through.
class ValuesUsed : public testing::TestWithParam<argument_set> {};

TEST_P(ValuesUsed, AreLibmsBitForBit)
{
    for (const hyperbolic_functions functions :
         {korvane::checked_hyperbolic_functions(), hyperbolic_functions::library}) {
        SCOPED_TRACE(functions == hyperbolic_functions::composed ? "composed" : "library");
        int differences = 0;
        for (const double x : GetParam().arguments()) {
            const korvane::hyperbolic_pair used = korvane::sinh_cosh(x, functions);
            if (bits(used.sinh) != bits(std::sinh(x)) || bits(used.cosh) != bits(std::cosh(x))) {
                if (++differences <= 5) {
                    ADD_FAILURE() << std::hexfloat << "x = " << x << ": sinh " << used.sinh
                                  << " against " << std::sinh(x) << ", cosh " << used.cosh
                                  << " against " << std::cosh(x);
                }
            }
        }
        EXPECT_EQ(differences, 0);
    }
}

INSTANTIATE_TEST_SUITE_P(, ValuesUsed, testing::ValuesIn(argument_sets),
                         [](const auto& set) { return std::string(set.param.name); });

// A reference that differs from the composition by one unit in the last
// place in one narrow range: the check must see it and refuse the
// composition.
struct reference_case {
    const char* name;
    korvane::reference_functions reference;
};

void PrintTo(const reference_case& c, std::ostream* out)
{
    *out << c.name;
}

double one_ulp_up(double value)
{
    return std::nextafter(value, inf);
}

constexpr reference_case other_libraries[] = {
    {"SinhInTheRange",
     {.sinh =
          [](double x) { return x > 2.5 && x < 2.6 ? one_ulp_up(std::sinh(x)) : std::sinh(x); }}},
    {"SinhJustBelowOne",
     {.sinh =
          [](double x) { return x > 0.999 && x < 1.0 ? one_ulp_up(std::sinh(x)) : std::sinh(x); }}},
    {"SinhOfTinyArguments",
     {.sinh =
          [](double x) {
              return x > 0x1p-28 && x < 0x1p-20 ? one_ulp_up(std::sinh(x)) : std::sinh(x);
          }}},
    {"CoshBelowHalfLn2",
     {.cosh =
          [](double x) { return x > 0.01 && x < 0.02 ? one_ulp_up(std::cosh(x)) : std::cosh(x); }}},
    {"CoshAboveTheExpm1Form",
     {.cosh =
          [](double x) {
              return korvane::high_word(x) == korvane::cosh_expm1_last_high + 1
                         ? one_ulp_up(std::cosh(x))
                         : std::cosh(x);
          }}},
    {"CoshNearTwentyTwo",
     {.cosh =
          [](double x) { return x > 21.9 && x < 22.0 ? one_ulp_up(std::cosh(x)) : std::cosh(x); }}},
    // One argument alone, at each end of the sets the check is made of: the
    // integration's first and last, a power of two from the per-octave set
    // (its first tenth) at each end, its sixth tenth, and the neighbours
    // three units in the last place from a threshold.
    {"SinhAtFirstOfRange",
     {.sinh = [](double x) { return x == 0.0196 ? one_ulp_up(std::sinh(x)) : std::sinh(x); }}},
    {"SinhAtLastOfRange",
     {.sinh =
          [](double x) { return x == 0.0196 * 200 ? one_ulp_up(std::sinh(x)) : std::sinh(x); }}},
    {"SinhAtAPowerOfTwo",
     {.sinh = [](double x) { return x == 0x1p-27 ? one_ulp_up(std::sinh(x)) : std::sinh(x); }}},
    {"CoshAtSixteen",
     {.cosh = [](double x) { return x == 16.0 ? one_ulp_up(std::cosh(x)) : std::cosh(x); }}},
    {"SinhAtASixthTenth",
     {.sinh =
          [](double x) {
              return x == std::ldexp(1.0 + 0.1 * 5, -3) ? one_ulp_up(std::sinh(x)) : std::sinh(x);
          }}},
    {"SinhThreeUlpsAboveOne",
     {.sinh =
          [](double x) {
              return x == 1.0 + 3 * 0x1p-52 ? one_ulp_up(std::sinh(x)) : std::sinh(x);
          }}},
    {"SinhAboveTwoToMinus28",
     {.sinh =
          [](double x) {
              return x == 0x1p-28 + 3 * 0x1p-80 ? one_ulp_up(std::sinh(x)) : std::sinh(x);
          }}},
    {"CoshAboveHalfLn2",
     {.cosh =
          [](double x) {
              return x == korvane::half_ln_2 + 3 * 0x1p-54 ? one_ulp_up(std::cosh(x))
                                                           : std::cosh(x);
          }}},
    {"SinhThreeUlpsBelowOne",
     {.sinh =
          [](double x) {
              return x == 1.0 - 3 * 0x1p-53 ? one_ulp_up(std::sinh(x)) : std::sinh(x);
          }}},
};

// Where the maths library rounds as the reference machine's, the
// composition is its sinh and cosh on every argument checked.
TEST(CompositionCheckHere, AcceptsThisMathsLibrary)
{
    if (!test_support::maths_library_is_the_references()) {
        GTEST_SKIP() << "this maths library's sinh and cosh round otherwise";
    }
    EXPECT_TRUE(korvane::composition_matches());
}

class CompositionCheck : public testing::TestWithParam<reference_case> {};

TEST_P(CompositionCheck, RefusesADifferentLibm)
{
    EXPECT_FALSE(korvane::composition_matches(GetParam().reference));
}

INSTANTIATE_TEST_SUITE_P(, CompositionCheck, testing::ValuesIn(other_libraries),
                         [](const auto& c) { return std::string(c.param.name); });

} // namespace
