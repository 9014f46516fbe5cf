#include "support/maths_library.hpp"

#include <cstdlib>
#include <string_view>

namespace test_support {

bool maths_library_is_the_references()
{
#if defined(__GLIBC__) && defined(__x86_64__)
    // Which code paths glibc takes is known only on x86, from the processor's
    // features and the tunables that mask them.
    const char* tunables = std::getenv("GLIBC_TUNABLES");
    const bool masked =
        tunables != nullptr && std::string_view(tunables).find("-FMA") != std::string_view::npos;
    return __builtin_cpu_supports("fma") && !masked;
#elif defined(__GLIBC__) && (defined(__aarch64__) || defined(__s390x__))
    return true;
#else
    return false;
#endif
}

} // namespace test_support
