#include "support/reference_rounding.hpp"

#include <cmath>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <string>

namespace test_support {

namespace {

// The double that `text` writes, read to the last digit; throws when `text`
// is not a number alone.
double read_double(const std::string& text)
{
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    if (text.empty() || *end != '\0') {
        throw std::runtime_error("not a number: \"" + text + "\"");
    }
    return value;
}

} // namespace

bool rounds_as_reference(std::istream& witnesses)
{
    int count = 0;
    bool all_equal = true;
    for (std::string line; std::getline(witnesses, line);) {
        if (line.starts_with('#')) {
            continue;
        }
        std::istringstream fields(line);
        std::string argument;
        std::string expected;
        std::string extra;
        if (!(fields >> argument >> expected) || (fields >> extra)) {
            throw std::runtime_error("not an argument and its exp: \"" + line + "\"");
        }
        all_equal = all_equal && std::exp(read_double(argument)) == read_double(expected);
        ++count;
    }
    if (count == 0) {
        throw std::runtime_error("no witness");
    }
    return all_equal;
}

} // namespace test_support
