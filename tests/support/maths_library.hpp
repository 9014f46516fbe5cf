#pragma once

namespace test_support {

// True where the maths library's sinh and cosh round as on the machine that
// wrote the reference tables: glibc on x86-64 taking its code paths with
// fused multiply-add (the processor has FMA and GLIBC_TUNABLES does not mask
// it), and glibc on aarch64 and s390x, where fused multiply-add is part of
// the architecture. Elsewhere the last decimals of korvane's second column may
// move (within 1e-6), and nothing else may.
bool maths_library_is_the_references();

} // namespace test_support
