// Cost of the relativistic integration: one midpoint step as the four step
// functions are written (each evaluating the equation of state on its own)
// against a step of the driver, which evaluates it once per point; the
// sweep's first three models one lane at a time against side by side; and
// the same three with sinh and cosh by the maths library against the checked
// composition from expm1 and exp. Prints the ratios at the end.

#include "korvane/midpoint_step.hpp"
#include "korvane/model.hpp"
#include "korvane/sweep.hpp"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <map>
#include <span>
#include <string>

namespace {

// A state inside the star, well away from the centre and the surface.
constexpr double r0 = 0.5;
constexpr double t0 = 1.0;
constexpr double m0 = 0.1;
constexpr double h = 1e-6;

// Each step starts from the t that the one before left, as in a model, so
// that the steps form one chain and their latencies add up as they do there.
void step_as_written(benchmark::State& state)
{
    double t = t0;
    for (auto _ : state) {
        const double tp = korvane::tpred(r0, t, m0, h);
        const double mp = korvane::mpred(r0, t, m0, h);
        const double middle = korvane::middle_radius(r0, h);
        const double m1 = korvane::mcor(middle, tp, m0, h);
        benchmark::DoNotOptimize(m1);
        t = korvane::tcor(middle, t, tp, mp, h);
        // t falls by 5e-7 a step: start again well inside the star.
        if (t < 0.5) {
            t = t0;
        }
    }
}
BENCHMARK(step_as_written);

// The sweep's first model, about two million steps, by the driver in one
// lane; the counter "step" is the time of one of its steps.
void whole_model(benchmark::State& state)
{
    korvane::model ended{};
    for (auto _ : state) {
        ended = korvane::integrate_model(1.0, 1e-6);
        benchmark::DoNotOptimize(ended);
    }
    state.counters["step"] = benchmark::Counter(static_cast<double>(ended.steps),
                                                benchmark::Counter::kIsIterationInvariantRate |
                                                    benchmark::Counter::kInvert);
}
BENCHMARK(whole_model)->Unit(benchmark::kMillisecond)->Iterations(3);

// The sweep's first three models with `lanes` of the driver and the
// hyperbolic functions the process checked, or the maths library's own.
void first_three_models(benchmark::State& state, std::size_t lanes, bool library_functions)
{
    const korvane::integration how{.lanes = lanes,
                                   .hyperbolic = library_functions
                                                     ? korvane::hyperbolic_functions::library
                                                     : korvane::checked_hyperbolic_functions()};
    for (auto _ : state) {
        auto sweep = korvane::centred_sweep();
        korvane::integrate(std::span(sweep).first(3), how);
        benchmark::DoNotOptimize(sweep);
    }
}
BENCHMARK_CAPTURE(first_three_models, one_lane, 1, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(first_three_models, three_lanes, 3, false)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);
BENCHMARK_CAPTURE(first_three_models, three_lanes_library_functions, 3, true)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

// The console report, plus each run's real time per iteration, and its
// time per step where it counts steps, kept by name.
class ratio_reporter : public benchmark::ConsoleReporter {
  public:
    void ReportRuns(const std::vector<Run>& runs) override
    {
        for (const Run& run : runs) {
            const auto step = run.counters.find("step");
            seconds_[run.benchmark_name()] =
                step != run.counters.end()
                    ? step->second.value
                    : run.real_accumulated_time / static_cast<double>(run.iterations);
        }
        ConsoleReporter::ReportRuns(runs);
    }

    void print_ratio(const std::string& faster, const std::string& slower) const
    {
        const auto a = seconds_.find(faster);
        const auto b = seconds_.find(slower);
        if (a != seconds_.end() && b != seconds_.end()) {
            std::printf("%s / %s: %.2f\n", faster.c_str(), slower.c_str(), a->second / b->second);
        }
    }

  private:
    std::map<std::string, double> seconds_;
};

} // namespace

int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    ratio_reporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.print_ratio("whole_model/iterations:3", "step_as_written");
    reporter.print_ratio("first_three_models/three_lanes/iterations:2",
                         "first_three_models/one_lane/iterations:2");
    reporter.print_ratio("first_three_models/three_lanes/iterations:2",
                         "first_three_models/three_lanes_library_functions/iterations:2");
    benchmark::Shutdown();
    return 0;
}
