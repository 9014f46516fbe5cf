// korvane: a sequence of general-relativistic equilibrium models of stars made
// of a degenerate ideal Fermi gas, for 21 central energy densities from 1 to
// 100, ten per decade. Writes one line per model to "data2.xlsx", a
// tab-separated text table, which replaces an earlier table only once all 21
// lines are written and on disk, the rename included.

#include "common/command_line.hpp"
#include "common/replacement_file.hpp"
#include "common/run_failure.hpp"
#include "korvane/model.hpp"
#include "korvane/table.hpp"

#include <cstdio>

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
        korvane::write_sweep(table.stream(), how);
        table.commit();
    } catch (const korvane::too_many_steps& failure) {
        (void)std::fprintf(stderr, "korvane: %s\n", failure.what());
        return common::failed_run_status;
    } catch (...) {
        return common::deliver(common::failure_answer(program), program.name);
    }
    return 0;
}
