#include "korvane/hyperbolic.hpp"

#include <bit>
#include <cstdint>
#include <vector>

namespace korvane {

namespace {

// The doubles from `ulps` below x to `ulps` above it.
void add_neighbours(std::vector<double>& arguments, double x, int ulps)
{
    const auto bits = std::bit_cast<std::int64_t>(x);
    for (int k = -ulps; k <= ulps; ++k) {
        arguments.push_back(std::bit_cast<double>(bits + k));
    }
}

// Where the integration evaluates: t from about 4 down to 0 and t/2; every
// branch of the composition; both sides of each of its thresholds, where the
// first double of a high word is the first one decided the other way.
std::vector<double> guard_arguments()
{
    std::vector<double> arguments;
    arguments.reserve(600);
    for (int k = 0; k < 200; ++k) {
        arguments.push_back(0.0196 * (k + 1));
    }
    for (int exponent = -28; exponent < 5; ++exponent) {
        for (int tenth = 0; tenth < 10; ++tenth) {
            arguments.push_back(std::ldexp(1.0 + 0.1 * tenth, exponent));
        }
    }
    constexpr int ulps = 3;
    add_neighbours(arguments, 0x1p-28, ulps);
    add_neighbours(arguments, 1.0, ulps);
    add_neighbours(arguments, 22.0, ulps);
    add_neighbours(arguments, half_ln_2, ulps);
    const auto first_above_expm1_form = static_cast<std::uint64_t>(cosh_expm1_last_high + 1U)
                                        << 32U;
    add_neighbours(arguments, std::bit_cast<double>(first_above_expm1_form), ulps);
    return arguments;
}

} // namespace

bool composition_matches(const reference_functions& reference)
{
    for (const double x : guard_arguments()) {
        const hyperbolic_pair composed = composed_sinh_cosh(x);
        if (composed.sinh != reference.sinh(x) || composed.cosh != reference.cosh(x)) {
            return false;
        }
    }
    return true;
}

hyperbolic_functions checked_hyperbolic_functions()
{
    static const hyperbolic_functions checked =
        composition_matches() ? hyperbolic_functions::composed : hyperbolic_functions::library;
    return checked;
}

} // namespace korvane
