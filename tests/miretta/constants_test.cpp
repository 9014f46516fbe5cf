#include "miretta/constants.hpp"

#include <gtest/gtest.h>

namespace {

using namespace miretta;

TEST(Constants, DerivedScalesAreTheExactDoubles)
{
    // Each formula evaluated independently, one IEEE double operation at a
    // time in the grouping of its definition, by Python 3.11's floats. A
    // grouping that differs lands a unit away in the last place (h / 2 / pi
    // / me / c gives the double below lambda).
    struct derived {
        const char* name;
        double value;
        double expected;
    };
    for (const derived d :
         {derived{"lambda", lambda, 3.861592741357712e-13},
          derived{"lambda_3", lambda_3, 5.758367900787447e-38},
          derived{"K_1", K_1, 1.4217753694637078e+24}, derived{"K_2", K_2, 2093954095.7911203},
          derived{"K", K, 1.8282558647056997e-14}}) {
        EXPECT_EQ(d.value, d.expected) << d.name;
    }
}

} // namespace
