// A failed run's line and exit status: a failure of the table is reported
// after the table's name, a fault of the machine or the program as what it
// is, never blamed on the table.

#include "common/run_failure.hpp"

#include "common/replacement_file.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <new>
#include <stdexcept>
#include <string>
#include <system_error>

namespace {

constexpr common::program_description program{"prog", "table.txt", "Computes things.\n"};

struct failure_case {
    const char* name;
    void (*fail)();
    int exit_status;
    const char* line;
};

constexpr failure_case failure_cases[] = {
    {"SystemError", [] { throw std::system_error(ENOSPC, std::generic_category()); }, 1,
     "prog: table.txt: No space left on device\n"},
    {"ReplacementError", [] { throw common::replacement_error("replaced while the program ran"); },
     1, "prog: table.txt: replaced while the program ran\n"},
    {"OtherRuntimeError", [] { throw std::runtime_error("no model converged"); }, 1,
     "prog: no model converged\n"},
    {"OutOfMemory", [] { throw std::bad_alloc(); }, 3, "prog: out of memory\n"},
    {"LogicError", [] { throw std::out_of_range("lane 5 of 4"); }, 3,
     "prog: internal error: lane 5 of 4\n"},
    {"NotAnException", [] { throw 42; }, 3, "prog: internal error: an unknown exception\n"},
};

TEST(RunFailure, NamesTheTableOnlyWhenItIsAboutTheTable)
{
    for (const failure_case& c : failure_cases) {
        SCOPED_TRACE(c.name);
        try {
            c.fail();
            ADD_FAILURE() << "nothing thrown";
        } catch (...) {
            const common::argument_answer answer = common::failure_answer(program);
            EXPECT_EQ(answer.exit_status, c.exit_status);
            EXPECT_EQ(answer.standard_output, "");
            EXPECT_EQ(answer.standard_error, c.line);
        }
    }
}

} // namespace
