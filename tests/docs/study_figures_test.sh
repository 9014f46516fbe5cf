#!/usr/bin/env bash
# The accuracy study's figures that the documents quote follow from the
# study: it ran on the reference tables, and each figure, formatted from its
# output to the digits the documents give, must stand in them.
# Arguments: the folder of the study's output (read only) and the project's
# source directory.
set -uo pipefail
study="$1"
cd "$2" || exit 1

failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# A value that the study did not give, or that is not a number, fails the
# test, named; in its place stands a text that no document holds, so that
# no quote built from it can match.
unread="$(mktemp)"
trap 'rm -f "$unread"' EXIT
# number WHAT VALUE: VALUE, when it is a number.
number() {
    if [[ "$2" =~ ^[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?$ ]]; then
        echo "$2"
    else
        echo "FAILED: $1: '$2', not a number" >&2
        echo "$1" >>"$unread"
        echo "not-a-number"
    fi
}
# v NAME: the value named NAME in validation.txt.
v() { number "validation.txt: $1" "$(awk -v name="$1" '$1 == name && $2 == "=" { print $3 }' "$study/validation.txt")"; }
# column PROGRAM NAME: the number of the column NAME of PROGRAM's study,
# by its header; none when it has no such column.
column() { awk -F '\t' -v name="$2" 'NR == 1 { for (i = 1; i <= NF; i++) if ($i == name) print i; exit }' "$study/$1-accuracy.tsv"; }
# at PROGRAM LINE COLUMN: COLUMN (by its header name) of LINE of PROGRAM's study.
at() {
    local c value=""
    c=$(column "$1" "$3")
    [ -z "$c" ] || value=$(awk -F '\t' -v line="$2" -v c="$c" 'NR > 1 && $1 == line { print $c }' "$study/$1-accuracy.tsv")
    number "$1-accuracy.tsv: line $2, $3" "$value"
}
# largest PROGRAM COLUMN...: the largest |value| of the COLUMNs over every
# line, and the line, as "VALUE LINE".
largest() {
    local program="$1" name columns=() best line
    shift
    for name in "$@"; do
        columns+=("$(column "$program" "$name")")
        [ -n "${columns[-1]}" ] || columns[-1]=missing
    done
    read -r best line < <(awk -F '\t' -v columns="${columns[*]}" 'BEGIN { n = split(columns, c, " ")
            for (k = 1; k <= n; k++) if (c[k] == "missing") exit }
        NR > 1 { for (k = 1; k <= n; k++) { x = $c[k] < 0 ? -$c[k] : $c[k]; if (x > best) { best = x; line = $1 } } }
        END { print best, line }' "$study/$program-accuracy.tsv")
    echo "$(number "$program-accuracy.tsv: the largest of $*" "$best") $line"
}
# calc EXPRESSION [FORMAT]: awk's value of EXPRESSION, printed with FORMAT.
calc() { awk "BEGIN { printf \"${2:-%s}\", $1 }"; }
# sci VALUE DIGITS: VALUE as the documents write it, "7.6 × 10⁻¹²".
sci() {
    local text mantissa exponent
    text=$(calc "$1" "%.${2}e")
    mantissa=${text%e*}
    exponent=$((10#${text#*e[-+]}))
    [[ "$text" == *e-* ]] && exponent="-$exponent"
    printf '%s × 10%s' "$mantissa" "$(sed 's/-/⁻/; s/0/⁰/g; s/1/¹/g; s/2/²/g; s/3/³/g; s/4/⁴/g;
        s/5/⁵/g; s/6/⁶/g; s/7/⁷/g; s/8/⁸/g; s/9/⁹/g' <<<"$exponent")"
}
# flat: standard input on one line, every run of blanks and line ends one space.
flat() { tr -s ' \n' '  '; }
# quotes DOCUMENT TEXT: DOCUMENT holds TEXT, wherever its lines break.
quotes() {
    local text
    text=$(printf '%s' "$2" | flat)
    flat <"$1" | grep -qF -- "$text" || fail "$1 does not quote '$text', as the study gives it"
}

# docs/accuracy.md
read -r methods _ < <(largest korvane mass_methods_rel_difference radius_methods_rel_difference)
read -r methods_miretta _ < <(largest miretta mass_methods_rel_difference radius_methods_rel_difference)
quotes docs/accuracy.md "agree to $(sci "($methods > $methods_miretta ? $methods : $methods_miretta)" 1) or better on all 121 models"
read -r value line < <(largest korvane mass_step_rel_error)
quotes docs/accuracy.md "within $(sci "$value" 1) (relative, line $line)"
read -r value line < <(largest korvane mass_printed_rel_error)
quotes docs/accuracy.md "at most $(sci "$value" 1)"
read -r value line < <(largest korvane radius_printed_rel_error)
quotes docs/accuracy.md "within $(sci "$value" 1) (line $line)"
read -r value line < <(largest korvane radius_ladder_claim_ratio)
quotes docs/accuracy.md "at most $(calc "$value" %.2f) of one (line $line)"
for line in 1 3 17; do
    quotes docs/accuracy.md "$(sci "$(at korvane "$line" central_density) / 10^(0.1 * ($line - 1)) - 1" 1)"
done
quotes docs/accuracy.md "by $(sci "$(at miretta 1 mass_printed_rel_error) * -1" 1) on line 1"
quotes docs/accuracy.md "$(calc "-100 * $(at miretta 100 mass_printed_rel_error)" %.1f) % on line 100"
quotes docs/accuracy.md "low by $(sci "-1 * $(at miretta 1 radius_step_rel_error)" 1) on line 1"
read -r value line < <(largest miretta radius_step_rel_error)
quotes docs/accuracy.md "up to $(calc "100 * $value" %.1f) % on line $line"
read -r value line < <(largest miretta radius_ladder_claim_ratio)
quotes docs/accuracy.md "uses $(calc "$value" %.2f) of the bound on line $line"
quotes docs/accuracy.md "$(sci "$(at miretta 100 mass_ladder_rel_claim)" 1) there"

# docs/physics.md and the front page: units, limits and the maximum mass.
for document in README.md docs/physics.md; do
    quotes "$document" "$(calc "$(v korvane_energy_density_unit_J_m3) / 1e33" %.5f) × 10³³ J/m³"
    quotes "$document" "$(calc "$(v korvane_density_unit_kg_m3) / 1e17" %.5f) × 10¹⁷ kg/m³"
    quotes "$document" "$(calc "$(v korvane_mass_unit_msun)" %.6f) M☉"
    quotes "$document" "$(calc "$(v chandrasekhar_mass_msun)" %.4f) M☉"
    quotes "$document" "$(calc "$(v exact_neutron_max_mass_msun)" %.4f) M☉"
done
quotes man/korvane.1.in "$(calc "$(v korvane_mass_unit_msun)" %.6f) solar masses"
quotes man/miretta.1.in "$(calc "$(v chandrasekhar_mass_msun)" %.4f) solar masses"
# The constants of miretta's converged sequence against CODATA 2018's, and
# the Chandrasekhar mass of carbon and oxygen.
quotes README.md "gives $(calc "$(v chandrasekhar_mass_mu_e_2_msun)" %.3f) M☉ with CODATA 2018's constants"
for document in README.md docs/physics.md; do
    quotes "$document" "mass $(sci "-1 * $(v miretta_codata_2018_mass_shift_low)" 2) lower"
    quotes "$document" "radius $(sci "-1 * $(v miretta_codata_2018_radius_shift_low)" 2) lower"
done
quotes docs/physics.md "masses lower by $(sci "-1 * $(v miretta_codata_2018_mass_shift_high)" 4) to $(sci "-1 * $(v miretta_codata_2018_mass_shift_low)" 4), radii by $(sci "-1 * $(v miretta_codata_2018_radius_shift_high)" 4) to $(sci "-1 * $(v miretta_codata_2018_radius_shift_low)" 4)"
physics=docs/physics.md
quotes $physics "come out $(calc "$(v korvane_coefficient_13493_codata)" %.3f), $(calc "$(v korvane_coefficient_1256_codata)" %.4f) and $(calc "$(v korvane_coefficient_571_neutrons)" %.3f)"
quotes $physics "L = $(calc "$(v korvane_neutron_length_unit_km)" %.3f) km"
quotes $physics "M_u = $(calc "$(v korvane_neutron_mass_unit_kg) / 1e30" %.4f) × 10³⁰ kg"
quotes $physics "$(calc "$(v korvane_converged_max_mass)" %.6f) = $(calc "$(v korvane_converged_max_mass_msun)" %.4f) M☉ | $(calc "$(v korvane_converged_max_radius_km)" %.2f) km | $(sci "$(v korvane_converged_max_rho_c_kg_m3)" 2) kg/m³"
quotes $physics "($(calc "$(v korvane_converged_max_t_c)" %.4f))"
quotes $physics "$(calc "$(v korvane_third_max_mass)" %.6f) = $(calc "$(v korvane_third_max_mass_msun)" %.4f) M☉"
quotes $physics "$(calc "$(v exact_neutron_max_mass_msun)" %.4f) M☉ | $(calc "$(v exact_neutron_max_radius_km)" %.2f) km | $(sci "$(v exact_neutron_max_rho_c_kg_m3)" 2) kg/m³"
quotes $physics "(t_c = $(calc "$(v exact_neutron_max_t_c)" %.4f))"
quotes $physics "lies $(sci "1 - $(v korvane_table_max_mass) / $(v korvane_converged_max_mass)" 1) below"
quotes $physics "mass $(calc "$(v korvane_table_max_converged_mass)" %.6f), the table's"
quotes $physics "by $(calc "100 * (1 - $(v korvane_converged_max_mass) / $(v korvane_third_max_mass))" %.3f) %."
quotes $physics "masses are $(calc "100 * ($(v korvane_mass_unit_kg) / $(v korvane_neutron_mass_unit_kg) - 1)" %.2f) % too large"
quotes $physics "lies $(calc "100 * ($(v korvane_converged_max_mass_msun) / $(v exact_neutron_max_mass_msun) - 1)" %.2f) % above"
quotes $physics "$(sci "$(v chandrasekhar_mass_kg)" 6) kg"
quotes $physics "ω₃ = $(calc "$(v lane_emden_n3_omega3)" %.6f)"
quotes $physics "$(sci "$(v miretta_densest_converged_below_chandrasekhar)" 3) below"
quotes $physics "(x_c = $(calc "$(v miretta_densest_x_c)" %.0f),"
quotes $physics "$(calc "$(v miretta_densest_deficit_times_x_c_squared)" %.3f) on line 100 and $(calc "$(v miretta_line_90_deficit_times_x_c_squared)" %.3f) on line 90"
quotes $physics "mass lies $(calc "100 * $(v miretta_densest_table_below_chandrasekhar)" %.1f) %"

[ ! -s "$unread" ] || fail "values the study did not give as numbers: $(paste -sd ',' "$unread")"
[ "$failures" = 0 ] && echo "documents: the study's figures that they quote follow from it"
exit $((failures > 0))
