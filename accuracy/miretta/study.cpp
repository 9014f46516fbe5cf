#include "accuracy/miretta/study.hpp"

#include "accuracy/ladder/parallel.hpp"
#include "accuracy/ladder/progress.hpp"
#include "miretta/constants.hpp"
#include "miretta/sweep.hpp"

#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace accuracy {

double miretta_step_at(std::size_t rung)
{
    return std::ldexp(miretta::dr, -static_cast<int>(rung));
}

miretta::model_result miretta_model_at(std::size_t line, std::size_t rung)
{
    return miretta::integrate_model(miretta::sweep_density(static_cast<int>(line)),
                                    miretta_step_at(rung));
}

line_study study_miretta_line(int line, double printed_mass, double printed_radius,
                              std::span<const double, miretta_rungs> mass,
                              std::span<const double, miretta_rungs> radius)
{
    // A radius is a whole number of shells: resolved only to the finest step.
    return {line,
            {printed_mass, mass[miretta_program_rung], analyse(mass, miretta_program_rung, 0.0)},
            {printed_radius, radius[miretta_program_rung],
             analyse(radius, miretta_program_rung, miretta_step_at(miretta_rungs - 1))}};
}

scheme_study study_miretta(const table& printed, std::FILE* terminal)
{
    constexpr auto lines = static_cast<std::size_t>(miretta::sweep_models);
    std::array<std::array<miretta::model_result, miretta_rungs>, lines> models{};
    rung_progress progress("miretta", miretta_rungs, lines, terminal);
    std::vector<std::function<void()>> jobs;
    for (std::size_t rung = miretta_rungs; rung-- > 0;) {
        for (std::size_t k = 0; k < lines; ++k) {
            jobs.emplace_back([&models, &progress, rung, k] {
                models[k][rung] = miretta_model_at(k, rung);
                progress.job_done(rung);
            });
        }
    }
    run_in_parallel(jobs);

    scheme_study result{"miretta", "shell step, first order", {}};
    for (std::size_t k = 0; k < lines; ++k) {
        std::array<double, miretta_rungs> mass{};
        std::array<double, miretta_rungs> radius{};
        for (std::size_t rung = 0; rung < miretta_rungs; ++rung) {
            mass[rung] = models[k][rung].M;
            radius[rung] = models[k][rung].R;
        }
        result.lines.push_back(study_miretta_line(static_cast<int>(k) + 1, std::stod(printed[k][1]),
                                                  std::stod(printed[k][2]), mass, radius));
    }
    return result;
}

} // namespace accuracy
