#pragma once

// The command line of a program that computes a table: with no argument it
// runs; --help (-h) and --version answer and touch no file; anything else is
// refused with exit status 2 before anything is computed or written.

#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace common {

struct program_description {
    std::string_view name;  // "korvane"
    std::string_view table; // the file it writes, "data2.xlsx"
    std::string_view about; // what it computes and writes, a paragraph of lines
};

// What a program prints and returns instead of running.
struct argument_answer {
    int exit_status;
    std::string standard_output;
    std::string standard_error;
};

// The answer to `arguments` (argv without the program's name), or nothing
// when there are none and the program is to run.
std::optional<argument_answer> answer_arguments(std::span<const char* const> arguments,
                                                const program_description& program);

// Prints the answer and returns its exit status; 1, with one line on
// standard error, if standard output could not take the text.
int deliver(const argument_answer& answer, std::string_view program_name);

} // namespace common
