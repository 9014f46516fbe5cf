#include "accuracy/ladder/text_file.hpp"

#include <cerrno>
#include <fstream>
#include <system_error>

namespace accuracy {

std::runtime_error file_failure(const std::filesystem::path& file, const std::string& what,
                                int error, const std::string& hint)
{
    std::string message = file.string() + ": " + what;
    if (error != 0) {
        message += ": " + std::generic_category().message(error);
    }
    if (!hint.empty()) {
        message += " (" + hint + ")";
    }
    return std::runtime_error(message);
}

void write_text_file(const std::filesystem::path& file, const std::string& text)
{
    errno = 0;
    std::ofstream out(file);
    if (!out) {
        throw file_failure(file, "cannot be opened for writing", errno);
    }
    out << text;
    out.close();
    if (!out) {
        throw file_failure(file, "cannot be written", errno);
    }
}

} // namespace accuracy
