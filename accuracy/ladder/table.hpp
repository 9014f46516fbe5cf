#pragma once

// The tables as the programs wrote them: the printed values are read back
// from the files, not formatted again.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace accuracy {

// Each line's fields as printed; every field is a number.
using table = std::vector<std::vector<std::string>>;

// The fields of every line of `file`, split at `separator`. Throws
// std::runtime_error with one line naming the file when it cannot be read,
// when it does not have `lines` lines of `columns` fields, or when a field
// is not a number.
table read_table(const std::filesystem::path& file, char separator, std::size_t lines,
                 std::size_t columns);

} // namespace accuracy
