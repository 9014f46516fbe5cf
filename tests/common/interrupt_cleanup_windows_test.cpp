// On Windows an interrupt reaches the program as a console control event,
// handled on a thread of the console's. Its handler must delete the
// temporary file while the program still holds it open (it is gone once
// closed), and pass the event on, so that the process ends as it would have
// anyway.

#include "common/interrupt_cleanup.hpp"
#include "common/replacement_file.hpp"

#include "support/file_contents.hpp"
#include "support/scratch_directory.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <system_error>
#include <windows.h>

namespace {

namespace fs = std::filesystem;

struct console_event {
    const char* name;
    DWORD number;
};

void PrintTo(const console_event& event, std::ostream* out)
{
    *out << event.name;
}

class ConsoleInterrupt : public testing::TestWithParam<console_event> {};

TEST_P(ConsoleInterrupt, DeletesTheFileAndPassesTheEventOn)
{
    const test_support::scratch_directory directory;
    const fs::path table = directory.path() / "table";
    std::ofstream(table, std::ios::binary) << "earlier\n";

    {
        common::replacement_file file(table);
        ASSERT_GE(std::fputs("new\n", file.stream()), 0);
        EXPECT_EQ(common::on_console_interrupt(GetParam().number), FALSE);
        // Had the handler left the temporary file, the commit would put it
        // in the table's place; deleted, it is gone when the commit closes
        // it, and there is nothing to rename.
        EXPECT_THROW(file.commit(), std::system_error);
    }
    EXPECT_EQ(test_support::read_file(table), "earlier\n");
    EXPECT_EQ(std::distance(fs::directory_iterator(directory.path()), fs::directory_iterator()), 1);
}

INSTANTIATE_TEST_SUITE_P(, ConsoleInterrupt,
                         testing::Values(console_event{"CtrlC", CTRL_C_EVENT},
                                         console_event{"CtrlBreak", CTRL_BREAK_EVENT},
                                         console_event{"Close", CTRL_CLOSE_EVENT}),
                         [](const auto& case_info) { return std::string(case_info.param.name); });

} // namespace
