#include "support/reference_table.hpp"

#include "support/program_run.hpp"

#include <filesystem>
#include <stdexcept>

namespace test_support {

std::string reference_table(const std::string& name)
{
    const std::filesystem::path file = std::filesystem::path(REFERENCE_DIRECTORY) / name;
    if (!std::filesystem::is_regular_file(file)) {
        throw std::runtime_error("no reference table " + file.string());
    }
    std::string table = read_file(file);
#ifdef _WIN32
    std::string text;
    for (const char c : table) {
        if (c == '\n') {
            text += '\r';
        }
        text += c;
    }
    return text;
#else
    return table;
#endif
}

} // namespace test_support
