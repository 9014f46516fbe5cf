#pragma once

// The study's files, written whole: a failure says which file and the
// system's reason, in one line.

#include <filesystem>
#include <stdexcept>
#include <string>

namespace accuracy {

// "FILE: WHAT: the system's reason (HINT)", the reason that of the errno
// value `error` (left out when it is 0, and the hint when it is empty).
std::runtime_error file_failure(const std::filesystem::path& file, const std::string& what,
                                int error, const std::string& hint = "");

// Writes `text` to `file`, replacing what was there. The text is composed
// first, so that nothing between opening and closing the file touches
// errno: a failure keeps the system's reason. Throws file_failure's error.
void write_text_file(const std::filesystem::path& file, const std::string& text);

} // namespace accuracy
