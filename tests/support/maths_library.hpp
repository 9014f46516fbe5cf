#pragma once

namespace test_support {

// True where the maths library rounds sinh and cosh as on the machine that
// wrote the reference tables, as the witnesses of
// tests/reference/maths_library.txt tell (read once). Elsewhere the last
// decimals of korvane's second column may move (within 1e-6), and nothing
// else may.
bool maths_library_is_the_references();

} // namespace test_support
