#pragma once

// sinh x and cosh x of one argument, from one expm1 and at most one exp.
//
// With E = expm1(x) = e^x - 1 and X = exp(x), for 2^-28 <= x < 22:
//
//   sinh x = (E + E/(E + 1)) / 2                 since e^-x = 1 - E/(E + 1)
//          = (2E - E^2/(E + 1)) / 2              the same, for x < 1, where
//                                                E/(E + 1) is close to E
//   cosh x = 1 + E^2 / (2 (1 + E))               for x below ln 2 / 2,
//                                                free of cancellation
//          = X/2 + (1/2)/X                       above it
//
// These are the forms in which the maths library of the fdlibm family (glibc
// among it) evaluates sinh and cosh, branch for branch: written with the same
// grouping, they give the library's own doubles, for one expm1 per argument
// instead of the two that separate sinh and cosh calls make below ln 2 / 2,
// and without the library's wrappers. Which form serves is decided on the
// high 32 bits of x (sign, exponent and top 20 bits of the mantissa), so that
// each threshold falls between the same two doubles as in the library.
// Arguments outside [2^-28, 22), NaN and negative ones included, go to
// std::sinh and std::cosh.
//
// Another maths library may form sinh and cosh otherwise; the composition is
// then as accurate but no longer the library's doubles.
// checked_hyperbolic_functions() tells which of the two a process uses.

#include "common/binary64_arithmetic.hpp"

#include <bit>
#include <cmath>
#include <cstdint>

namespace korvane {

struct hyperbolic_pair {
    double sinh;
    double cosh;
};

// The high 32 bits of x: sign, exponent and the top of the mantissa.
constexpr std::uint32_t high_word(double x)
{
    return static_cast<std::uint32_t>(std::bit_cast<std::uint64_t>(x) >> 32U);
}

// ln 2 / 2 rounded to double, where cosh changes form.
inline constexpr double half_ln_2 = 0.34657359027997264;

// The branches, as high words. A negative x or NaN has a high word above
// that of 22, so one range test sends them to the library.
inline constexpr std::uint32_t smallest_composed_high = high_word(0x1p-28);
inline constexpr std::uint32_t sinh_unit_high = high_word(1.0);
// Every double whose high word is that of ln 2 / 2 takes the expm1 form,
// those just above ln 2 / 2 included.
inline constexpr std::uint32_t cosh_expm1_last_high = high_word(half_ln_2);
inline constexpr std::uint32_t composed_limit_high = high_word(22.0);

inline hyperbolic_pair library_sinh_cosh(double x)
{
    return {std::sinh(x), std::cosh(x)};
}

inline hyperbolic_pair composed_sinh_cosh(double x)
{
    const std::uint32_t high = high_word(x);
    if (high < smallest_composed_high || high >= composed_limit_high) {
        return library_sinh_cosh(x);
    }
    const double e = std::expm1(x);
    const double sinh =
        high < sinh_unit_high ? 0.5 * (2.0 * e - (e * e) / (e + 1.0)) : 0.5 * (e + e / (e + 1.0));
    if (high <= cosh_expm1_last_high) {
        return {sinh, 1.0 + (e * e) / ((1.0 + e) + (1.0 + e))};
    }
    const double exp_x = std::exp(x);
    return {sinh, 0.5 * exp_x + 0.5 / exp_x};
}

// Which pair serves the integration.
enum class hyperbolic_functions {
    composed, // composed_sinh_cosh
    library,  // std::sinh and std::cosh
};

inline hyperbolic_pair sinh_cosh(double x, hyperbolic_functions functions)
{
    return functions == hyperbolic_functions::composed ? composed_sinh_cosh(x)
                                                       : library_sinh_cosh(x);
}

using real_function = double (*)(double);

// The functions the composition must reproduce: the maths library's by
// default.
struct reference_functions {
    real_function sinh = [](double x) { return std::sinh(x); };
    real_function cosh = [](double x) { return std::cosh(x); };
};

// True when the composition gives exactly the reference's sinh and cosh on a
// fixed set of a few hundred arguments: the integration's range, ten per
// power of two from 2^-28 up, and the doubles on both sides of each branch.
bool composition_matches(const reference_functions& reference = {});

// composed where composition_matches() the maths library, library otherwise;
// the comparison is made once per process, on the first call.
hyperbolic_functions checked_hyperbolic_functions();

} // namespace korvane
