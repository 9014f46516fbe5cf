#pragma once

// Every table is fixed to the bit by the grouping the source writes: each
// addition, multiplication and division one operation on IEEE binary64
// doubles, rounded to double before the next. Two things would silently break
// that, and both are refused when a computing file is compiled:
// - a double that is not binary64 (53-bit significand, IEEE rounding);
// - excess precision: intermediates held wider than double and rounded only
//   when stored, as on 32-bit x86 with the x87 unit (FLT_EVAL_METHOD 2),
//   which moves the surface of a model by thousands of steps.

#include <cfloat>
#include <limits>

static_assert(std::numeric_limits<double>::is_iec559 && std::numeric_limits<double>::digits == 53,
              "double must be IEEE binary64: the tables are defined in its arithmetic");

static_assert(FLT_EVAL_METHOD == 0,
              "floating-point expressions are evaluated with excess precision "
              "(FLT_EVAL_METHOD != 0), which changes the tables: on 32-bit x86 compile with "
              "-msse2 -mfpmath=sse (the project's CMake build does), or build for x86-64");
