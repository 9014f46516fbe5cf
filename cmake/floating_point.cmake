# The tables must come out the same bit for bit with every compiler and every
# optimisation level: each addition, multiplication and division is a separate
# operation rounded to double, in the grouping the source writes.
#   -ffp-contract=off  no fused multiply-add (GCC contracts across statements
#                      by default, Clang within expressions)
# Nothing may be added here that reassociates or relaxes IEEE arithmetic.
#
# Nor may an intermediate be held wider than double. On 32-bit x86, GCC
# computes on the x87 unit in 80 bits by default (FLT_EVAL_METHOD 2), and the
# tables change; there the arithmetic is moved to SSE2, which rounds every
# operation to double:
#   -msse2 -mfpmath=sse
# A target that evaluates with excess precision even so is refused here, at
# configure time, rather than left to compute a different table.
include(CheckCXXSourceCompiles)

set(_no_excess_precision "#include <cfloat>
#if FLT_EVAL_METHOD != 0
#error excess precision
#endif
int main() { return 0; }")

check_cxx_source_compiles("${_no_excess_precision}" COMPACT_STARS_DOUBLE_EVALUATION)
set(COMPACT_STARS_FLOATING_POINT_FLAGS -ffp-contract=off)
if(NOT COMPACT_STARS_DOUBLE_EVALUATION)
  check_cxx_source_compiles("#ifndef __i386__
#error not 32-bit x86
#endif
int main() { return 0; }" COMPACT_STARS_X86_32)
  if(COMPACT_STARS_X86_32)
    set(CMAKE_REQUIRED_FLAGS "-msse2 -mfpmath=sse")
    check_cxx_source_compiles("${_no_excess_precision}" COMPACT_STARS_SSE2_EVALUATION)
    unset(CMAKE_REQUIRED_FLAGS)
  endif()
  if(NOT COMPACT_STARS_SSE2_EVALUATION)
    message(
      FATAL_ERROR
        "${CMAKE_CXX_COMPILER} evaluates double expressions with excess precision "
        "(FLT_EVAL_METHOD is not 0), which changes the tables. On 32-bit x86 it must accept "
        "-msse2 -mfpmath=sse (a processor with SSE2); otherwise build for a target without "
        "excess precision, such as x86-64.")
  endif()
  list(APPEND COMPACT_STARS_FLOATING_POINT_FLAGS -msse2 -mfpmath=sse)
endif()

# PUBLIC, since the arithmetic lives in inline headers: whatever links a core
# library computes the same doubles as the program.
function(compact_stars_floating_point target)
  target_compile_options(${target} PUBLIC ${COMPACT_STARS_FLOATING_POINT_FLAGS})
endfunction()
