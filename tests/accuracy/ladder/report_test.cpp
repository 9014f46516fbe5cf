#include "accuracy/ladder/report.hpp"

#include "support/file_contents.hpp"
#include "support/scratch_directory.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace {

using accuracy::convergence;

constexpr double nan = std::numeric_limits<double>::quiet_NaN();

std::vector<std::string> fields(const std::string& line)
{
    std::vector<std::string> all;
    std::istringstream in(line);
    for (std::string field; std::getline(in, field, '\t');) {
        all.push_back(field);
    }
    return all;
}

// Two lines whose ladders agree with their converged values: masses
// extrapolated, radii bounded.
accuracy::scheme_study consistent_study()
{
    return {"program",
            "scheme",
            0,
            {{1,
              1.0004,
              {1.5,
               1.4999999,
               {1.5000001, 1.5000001},
               {},
               convergence{true, 2.0, 1.50000015, 1e-7, nan}},
              {20.0, 20.25, {20.125, 20.125}, {}, convergence{false, nan, 20.125, nan, 0.5}}},
             {2,
              1.26,
              {2.5,
               2.4999999,
               {2.5000002, 2.5000002},
               {},
               convergence{true, 1.99, 2.5000002, 1e-9, nan}},
              {19.0, 19.25, {19.125, 19.125}, {}, convergence{false, nan, 19.125, nan, 0.5}}}}};
}

TEST(Report, ColumnsAreFoundByTheirHeaderNames)
{
    const accuracy::scheme_study study = consistent_study();
    const test_support::scratch_directory directory;
    accuracy::write_table(study, directory.path() / "study.tsv");
    const std::vector<std::string> lines = test_support::read_lines(directory.path() / "study.tsv");
    ASSERT_EQ(lines.size(), 3U);

    const std::vector<std::string> header = fields(lines[0]);
    EXPECT_EQ(header, accuracy::column_names());
    const auto column = [&](const std::string& name, std::size_t line) {
        const auto at = std::find(header.begin(), header.end(), name);
        EXPECT_NE(at, header.end()) << name;
        return fields(lines.at(line)).at(static_cast<std::size_t>(at - header.begin()));
    };
    for (std::size_t k = 0; k < study.lines.size(); ++k) {
        SCOPED_TRACE(k);
        const accuracy::line_study& line = study.lines[k];
        EXPECT_EQ(column("line", k + 1), std::to_string(line.line));
        EXPECT_EQ(std::stod(column("central_density", k + 1)), line.central_density);
        EXPECT_EQ(std::stod(column("mass_printed", k + 1)), line.mass.printed);
        EXPECT_EQ(std::stod(column("mass_computed", k + 1)), line.mass.computed);
        EXPECT_EQ(std::stod(column("mass_converged", k + 1)), line.mass.converged.value);
        EXPECT_EQ(std::stod(column("mass_ladder", k + 1)), line.mass.ladder_estimate.limit);
        EXPECT_NEAR(std::stod(column("mass_ladder_rel_difference", k + 1)),
                    line.mass.ladder_difference(), 5e-3 * std::abs(line.mass.ladder_difference()));
        // The errors are printed to three significant digits.
        EXPECT_NEAR(std::stod(column("mass_printed_rel_error", k + 1)), line.mass.printed_error(),
                    5e-3 * std::abs(line.mass.printed_error()));
        EXPECT_EQ(column("mass_how", k + 1).substr(0, 14), "extrapolated p");
        EXPECT_EQ(std::stod(column("radius_converged", k + 1)), line.radius.converged.value);
        EXPECT_NEAR(std::stod(column("radius_step_rel_error", k + 1)), line.radius.step_error(),
                    5e-3 * line.radius.step_error());
        EXPECT_NEAR(std::stod(column("radius_ladder_claim_ratio", k + 1)),
                    line.radius.ladder_claim_ratio(), 5e-3 * line.radius.ladder_claim_ratio());
        EXPECT_EQ(column("radius_how", k + 1), "bounded");
    }
}

// The summary names the line of the largest error by its size: a large
// error below the converged value outranks a small one above it.
TEST(Report, SummaryNamesTheLargestErrorWhateverItsSign)
{
    accuracy::scheme_study study = consistent_study();
    study.lines[0].mass.ladder = {1.5004, 1.5001};
    study.lines[1].mass.ladder = {2.5004, 2.5001};
    study.lines[0].mass.printed = 1.5000001 * (1.0 + 1e-6);
    study.lines[0].mass.computed = 1.5000001 * (1.0 + 2e-6);
    study.lines[1].mass.printed = 2.5000002 * (1.0 - 0.05);
    study.lines[1].mass.computed = 2.5000002 * (1.0 - 0.04);
    std::ostringstream summary;
    accuracy::write_summary(study, summary);
    EXPECT_NE(summary.str().find("largest relative error of the printed mass: -0.05 (line 2); of "
                                 "the computed mass (the step alone): -0.04 (line 2)"),
              std::string::npos)
        << summary.str();
}

TEST(Report, DisagreementsNameTheModelAndBothValues)
{
    accuracy::scheme_study study = consistent_study();
    EXPECT_TRUE(accuracy::disagreements(study).empty());

    // The second method 1.5e-11 away from the first on line 1's mass, past
    // the 1e-11 allowed, and 0.5e-11 away on line 2's, within it; line 2's
    // radius 0.75 from the converged value with a bound of 0.5.
    study.lines[0].mass.converged.dormand_prince = 1.5000001 * (1.0 + 1.5e-11);
    study.lines[1].mass.converged.dormand_prince =
        study.lines[1].mass.converged.value * (1.0 + 0.5e-11);
    study.lines[1].radius.computed = 19.875;
    const std::vector<std::string> found = accuracy::disagreements(study);
    ASSERT_EQ(found.size(), 2U);
    EXPECT_NE(found[0].find("program line 1 "), std::string::npos) << found[0];
    EXPECT_NE(found[0].find("mass"), std::string::npos) << found[0];
    EXPECT_NE(found[0].find("1.5000001 and 1.5000001000225"), std::string::npos) << found[0];
    EXPECT_NE(found[1].find("program line 2 "), std::string::npos) << found[1];
    EXPECT_NE(found[1].find("radius: the computed value 19.875"), std::string::npos) << found[1];
    EXPECT_NE(found[1].find("high-order 19.125"), std::string::npos) << found[1];
}

} // namespace
