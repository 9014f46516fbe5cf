#pragma once

// What a run that threw tells its user: one line on standard error and an
// exit status that says whose fault it was.
//   1  the table could not be written, or the computation failed: what() is
//      the reason, given after the table's name where it is about the table
//   3  memory ran out, or the program broke one of its own rules (a logic
//      error): a fault of the machine or of the program, not of the table

#include "common/command_line.hpp"

namespace common {

inline constexpr int failed_run_status = 1;
inline constexpr int internal_fault_status = 3;

// The answer to the exception being handled; call it inside a catch block.
// A std::runtime_error (std::system_error included) is taken to be about the
// table, which is all a run writes.
argument_answer failure_answer(const program_description& program);

} // namespace common
