#include "support/scratch_directory.hpp"

#include <random>
#include <stdexcept>
#include <string>
#include <system_error>

namespace test_support {

namespace fs = std::filesystem;

scratch_directory::scratch_directory(const fs::path& parent)
{
    // A random name, created only if nothing has it yet: no two tests, and
    // nothing else in the directory, can share it.
    std::mt19937_64 random{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        const fs::path candidate = parent / ("compact-stars-" + std::to_string(random()));
        std::error_code error;
        if (fs::create_directory(candidate, error)) {
            fs::permissions(candidate, fs::perms::owner_all);
            path_ = candidate;
            return;
        }
        if (error) {
            break;
        }
    }
    throw std::runtime_error("cannot create a scratch directory in " + parent.string());
}

scratch_directory::~scratch_directory()
{
    // A test may have made the directory read-only.
    std::error_code ignored;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ignored);
    fs::remove_all(path_, ignored);
}

} // namespace test_support
