/*
 * Returns what read_file gives for the file `name` under REFERENCE_DIRECTORY, or throws
 * std::runtime_error naming the path when no regular file is there.
 */
#include "support/reference_table.hpp"

#include "support/file_contents.hpp"

#include <filesystem>
#include <stdexcept>

namespace test_support {

std::string reference_table(const std::string& name)
{
    const std::filesystem::path file = std::filesystem::path(REFERENCE_DIRECTORY) / name;
    // A missing path or a directory stops here, before read_file sees it.
    if (!std::filesystem::is_regular_file(file)) {
        throw std::runtime_error("no reference table " + file.string());
    }
    return read_file(file);
}

} // namespace test_support
