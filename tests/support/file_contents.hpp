#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace test_support {

// The whole content of a file, byte for byte.
std::string read_file(const std::filesystem::path& file);

// The lines of a text file, without their "\n".
std::vector<std::string> read_lines(const std::filesystem::path& file);

} // namespace test_support
