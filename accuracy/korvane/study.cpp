#include "accuracy/korvane/study.hpp"

#include "accuracy/ladder/parallel.hpp"
#include "accuracy/ladder/progress.hpp"

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace accuracy {

namespace {

// Models integrated together, side by side, in one job.
constexpr std::size_t models_per_job = 7;

double step_scale(std::size_t rung)
{
    return std::ldexp(1.0, static_cast<int>(korvane_program_rung) - static_cast<int>(rung));
}

quantity_study study(double printed, std::span<const double, korvane_rungs> values,
                     double resolution)
{
    return {printed, values[korvane_program_rung],
            analyse(values, korvane_program_rung, resolution)};
}

} // namespace

std::array<korvane::model, korvane::sweep_models> korvane_sweep_at(std::size_t rung)
{
    return korvane::centred_sweep(step_scale(rung));
}

line_study study_korvane_line(int line, double printed_mass, double printed_minus_ln_radius,
                              std::span<const double, korvane_rungs> mass,
                              std::span<const double, korvane_rungs> radius, double finest_step)
{
    // Column 2 prints -ln R; the study speaks of R itself, whose relative
    // error is the absolute error of column 2.
    return {line, study(printed_mass, mass, 0.0),
            study(std::exp(-printed_minus_ln_radius), radius, finest_step)};
}

scheme_study study_korvane(const table& printed, std::FILE* terminal)
{
    // One sweep for each rung, in jobs of a few models each, finest first.
    std::array<std::array<korvane::model, korvane::sweep_models>, korvane_rungs> sweeps{};
    constexpr std::size_t jobs_per_rung =
        (korvane::sweep_models + models_per_job - 1) / models_per_job;
    rung_progress progress("korvane", korvane_rungs, jobs_per_rung, terminal);
    std::vector<std::function<void()>> jobs;
    for (std::size_t rung = korvane_rungs; rung-- > 0;) {
        sweeps[rung] = korvane_sweep_at(rung);
        for (std::size_t first = 0; first < korvane::sweep_models; first += models_per_job) {
            const std::size_t count = std::min(models_per_job, korvane::sweep_models - first);
            jobs.emplace_back([&sweeps, &progress, rung, first, count] {
                const std::span<korvane::model> chunk(sweeps[rung]);
                korvane::integrate(chunk.subspan(first, count),
                                   [](const korvane::model&) { return true; });
                progress.job_done(rung);
            });
        }
    }
    run_in_parallel(jobs);

    scheme_study result{"korvane", "explicit midpoint rule, second order", {}};
    for (std::size_t k = 0; k < korvane::sweep_models; ++k) {
        std::array<double, korvane_rungs> mass{};
        std::array<double, korvane_rungs> radius{};
        for (std::size_t rung = 0; rung < korvane_rungs; ++rung) {
            mass[rung] = sweeps[rung][k].m;
            radius[rung] = sweeps[rung][k].r;
        }
        result.lines.push_back(study_korvane_line(static_cast<int>(k) + 1, std::stod(printed[k][2]),
                                                  std::stod(printed[k][1]), mass, radius,
                                                  sweeps[korvane_rungs - 1][k].h));
    }
    return result;
}

} // namespace accuracy
