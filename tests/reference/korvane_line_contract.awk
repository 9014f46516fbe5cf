# What korvane's table may be where the maths library rounds sinh and cosh
# otherwise than the reference machine's: a line may differ from the
# reference's only in column 2 (-ln R), at the same width and by at most
# column2_tolerance, where the models' last steps are pure cancellation.
# scripts/check-no-fma and scripts/check-platforms put this file before their
# own programs; CMake reads the tolerance from its assignment below for the
# C++ tests.
BEGIN { column2_tolerance = 1e-6 }

# True when the line `actual` keeps the contract with the reference's line
# `expected`, equal or not.
function within_contract(actual, expected,    a, e, difference) {
    if (split(actual, a, "\t") != 3 || split(expected, e, "\t") != 3) return actual == expected
    difference = a[2] - e[2]
    if (difference < 0) difference = -difference
    return a[1] == e[1] && a[3] == e[3] && length(a[2]) == length(e[2]) &&
        difference <= column2_tolerance
}
