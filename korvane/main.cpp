// korvane: a sequence of general-relativistic equilibrium models of stars made
// of a degenerate ideal Fermi gas, for 21 central energy densities from 1 to
// 100, ten per decade. Writes one line per model to "data2.xlsx", a
// tab-separated text table, which replaces an earlier table only once all 21
// lines are written and on disk, the rename included.

#include "common/command_line.hpp"
#include "common/replacement_file.hpp"
#include "common/run_failure.hpp"
#include "korvane/model.hpp"
#include "korvane/sweep.hpp"

#include <cerrno>
#include <cstdio>
#include <system_error>

namespace {

constexpr const char* table_name = "data2.xlsx";

constexpr common::program_description program{
    "korvane", table_name,
    "Computes 21 general-relativistic (Tolman-Oppenheimer-Volkoff) equilibrium\n"
    "models of a star made of a degenerate ideal Fermi gas, for central energy\n"
    "densities from 1 to 100 program units (1e17 to 1e19 kg/m^3), ten per decade,\n"
    "and writes them to data2.xlsx in the current directory: a tab-separated text\n"
    "table of log10 of the central density, -ln R and the mass M in program units,\n"
    "one line per model.\n"};

// Computes the sweep and writes its lines to `table` as the models end.
void write_sweep(common::replacement_file& table, const korvane::integration& how)
{
    auto sweep = korvane::centred_sweep();

    // Each line is flushed as soon as its model is done, so that a failed
    // write (a full disk, a file-size limit) is seen at once and stops the
    // sweep, and a reader of a FIFO gets the lines as they come.
    bool written = true;
    int write_error = 0;
    const auto write_line = [&](const korvane::model& ended) {
        written = korvane::output(ended, table.stream()) && std::fflush(table.stream()) == 0;
        if (!written) {
            write_error = errno;
        }
        return written;
    };
    korvane::integrate(sweep, write_line, how);
    if (!written) {
        throw std::system_error(write_error, std::generic_category());
    }
}

} // namespace

int main(int argc, char* argv[])
{
    if (const auto answer = common::answer_arguments({argv + 1, argv + argc}, program)) {
        return common::deliver(*answer, program.name);
    }
    try {
        // sinh and cosh composed from expm1 and exp only where that gives
        // this maths library's own doubles, checked before anything else.
        const korvane::integration how{.hyperbolic = korvane::checked_hyperbolic_functions()};
        // Prepared before any model is computed: a table that cannot be
        // written is reported at once, not after the sweep.
        common::replacement_file table(table_name);
        write_sweep(table, how);
        table.commit();
    } catch (const korvane::too_many_steps& failure) {
        (void)std::fprintf(stderr, "korvane: %s\n", failure.what());
        return common::failed_run_status;
    } catch (...) {
        return common::deliver(common::failure_answer(program), program.name);
    }
    return 0;
}
