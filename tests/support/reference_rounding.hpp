#pragma once

#include <istream>

namespace test_support {

// Whether this process's maths library rounds as the reference machine's,
// by the witnesses in `witnesses` (tests/reference/maths_library.txt): lines
// of an argument x and the double exp(x) that the reference machine's
// library gives, each with 17 significant digits, and comment lines that
// begin with '#'. True when exp gives that double at every argument. Throws
// std::runtime_error when a line is not a witness or there is none.
bool rounds_as_reference(std::istream& witnesses);

} // namespace test_support
