#include "accuracy/ladder/table.hpp"

#include "accuracy/ladder/text_file.hpp"

#include <cerrno>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace accuracy {

namespace {

// A whole field that strtod reads as a number, and nothing else.
bool is_number(const std::string& field)
{
    if (field.empty()) {
        return false;
    }
    char* end = nullptr;
    (void)std::strtod(field.c_str(), &end);
    return *end == '\0';
}

} // namespace

table read_table(const std::filesystem::path& file, char separator, std::size_t lines,
                 std::size_t columns)
{
    errno = 0;
    std::ifstream in(file);
    if (!in) {
        throw file_failure(file, "cannot be read", errno, "make run writes it");
    }
    const auto fault = [&](std::size_t line, const std::string& what) {
        return std::runtime_error(file.string() + ": line " + std::to_string(line) + " " + what);
    };
    table rows;
    std::string line;
    while (true) {
        // A read that fails leaves its reason in errno, not an earlier
        // strtod's.
        errno = 0;
        if (!std::getline(in, line)) {
            break;
        }
        if (rows.size() == lines) {
            throw fault(lines + 1, "is one too many: expected " + std::to_string(lines) + " lines");
        }
        std::vector<std::string> fields;
        std::istringstream fields_in(line);
        for (std::string field; std::getline(fields_in, field, separator);) {
            fields.push_back(field);
        }
        if (fields.size() != columns) {
            throw fault(rows.size() + 1, "does not have " + std::to_string(columns) + " fields");
        }
        for (const std::string& field : fields) {
            if (!is_number(field)) {
                throw fault(rows.size() + 1, "has a field that is not a number: '" + field + "'");
            }
        }
        rows.push_back(fields);
    }
    if (in.bad()) {
        throw file_failure(file, "cannot be read", errno);
    }
    if (rows.size() != lines) {
        throw std::runtime_error(file.string() + ": " + std::to_string(rows.size()) +
                                 " lines, expected " + std::to_string(lines));
    }
    return rows;
}

} // namespace accuracy
