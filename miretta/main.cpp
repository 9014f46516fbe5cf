// miretta: a sequence of 100 Newtonian white-dwarf models with central
// densities 1e8 e^(i/4) kg/m^3, i = 0 ... 99. All models are computed first;
// only then is "data.txt" written, one line "rho_end,M,R" per model, and it
// replaces an earlier table only once all 100 lines are written and on disk,
// the rename included.

#include "common/command_line.hpp"
#include "common/replacement_file.hpp"
#include "common/run_failure.hpp"
#include "miretta/model.hpp"
#include "miretta/sweep.hpp"

#include <array>
#include <cstddef>
#include <cstdio>
#include <sstream>
#include <string>

namespace {

constexpr const char* table_name = "data.txt";

constexpr common::program_description program{
    "miretta", table_name,
    "Computes 100 Newtonian white-dwarf models in SI units, for central\n"
    "densities 1e8 e^(i/4) kg/m^3, i = 0 ... 99, and writes them to data.txt in\n"
    "the current directory: one comma-separated line per model of the density\n"
    "at which the integration stopped (kg/m^3), the mass (kg) and the radius (m).\n"};

// The table's text: the numbers in an output stream's default format (six
// significant digits, %g style), one line per model.
std::string table_text(const std::array<miretta::model_result, miretta::sweep_models>& results)
{
    std::ostringstream text;
    for (const miretta::model_result& result : results) {
        text << result.rho_end << ',' << result.M << ',' << result.R << '\n';
    }
    return text.str();
}

} // namespace

int main(int argc, char* argv[])
{
    if (const auto answer = common::answer_arguments({argv + 1, argv + argc}, program)) {
        return common::deliver(*answer, program.name);
    }
    try {
        std::array<miretta::model_result, miretta::sweep_models> results{};
        for (int i = 0; i < miretta::sweep_models; ++i) {
            results[static_cast<std::size_t>(i)] =
                miretta::calculate_one_rho(miretta::sweep_density(i));
        }
        common::replacement_file table(table_name);
        // A failed write is caught by commit(), which checks the stream.
        (void)std::fputs(table_text(results).c_str(), table.stream());
        table.commit();
    } catch (...) {
        return common::deliver(common::failure_answer(program), program.name);
    }
    return 0;
}
