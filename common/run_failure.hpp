#pragma once

// What a run that threw tells its user: one line on standard error and an
// exit status that says whose fault it was.
//   1  the table could not be written: the reason follows the table's name;
//      or the run failed otherwise: the reason follows the program's name
//   3  memory ran out, or the program broke one of its own rules (a logic
//      error): a fault of the machine or of the program, not of the table
// A computation that fails in a way of its own (korvane's model that does
// not end) is reported by the program itself, also with status 1.

#include "common/command_line.hpp"

namespace common {

inline constexpr int failed_run_status = 1;
inline constexpr int internal_fault_status = 3;

// The answer to the exception being handled; call it inside a catch block.
// A std::system_error is about the table, the one file a run touches (every
// system call of the programs is the table's replacement), and so is the
// replacement's own replacement_error; any other std::runtime_error is not.
argument_answer failure_answer(const program_description& program);

} // namespace common
