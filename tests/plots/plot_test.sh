#!/usr/bin/env bash
# The figures: drawn from the reference tables and the accuracy study of
# them as PNG, PDF and SVG, and for one journal column as a PDF 3.5 inches
# wide, with the largest mass, the limits and where the white dwarfs leave
# physics marked and the keys' spaces kept; a missing or malformed input
# stops the plot with one line and no figure.
# Arguments: the folder of the tables and the study (read only) and the plot
# script.
set -uo pipefail
study="$1"
plot="$2"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

mkdir -p "$scratch/results"
cp "$study"/data2.xlsx "$study"/data.txt "$study"/*-accuracy.tsv "$study"/validation.txt "$scratch/results/" ||
    fail "no tables and study in $study"

# Each figure as PNG, 1000 pixels wide, as PDF and as SVG, in a folder
# whose name holds a quote, which gnuplot's strings must carry.
figures="$scratch/the author's figures"
echo "plot figures: drawing them"
"$plot" "$scratch/results" "$figures" || fail "plot of the real tables failed"
for figure in relativistic-sequence white-dwarf-sequence; do
    file="$figures/$figure.png"
    if [ "$(head -c 8 "$file" 2>/dev/null | od -An -tx1 | tr -d ' \n')" != 89504e470d0a1a0a ]; then
        fail "$figure.png is not a PNG"
    else
        width=$(od -An -tu1 -j16 -N4 "$file" | awk '{ print $1 * 16777216 + $2 * 65536 + $3 * 256 + $4 }')
        [ "$width" = 1000 ] || fail "$figure.png is $width pixels wide, not 1000"
    fi
    [ "$(head -c 5 "$figures/$figure.pdf" 2>/dev/null)" = %PDF- ] || fail "$figure.pdf is not a PDF"
    grep -q "<svg" "$figures/$figure.svg" 2>/dev/null || fail "$figure.svg is not an SVG"
    # Greek letters as UTF-8 text: a Symbol font, which browsers lack, would
    # show the Latin letter instead.
    ! grep -q "Symbol" "$figures/$figure.svg" || fail "$figure.svg asks for the Symbol font"
    grep -q "ρ" "$figures/$figure.svg" || fail "$figure.svg writes no ρ"
    # A text whose white space a renderer may drop: the space after a
    # subscript, as in "M☉ at", would vanish in librsvg.
    ! grep -q "<text>" "$figures/$figure.svg" || fail "$figure.svg has text whose spaces may be dropped"
done

# Drawn again from the same inputs, in a later second, every figure is the
# same bytes: the committed figures change only with what they show.
sleep 1
echo "plot figures: drawing them again, and with a date"
"$plot" "$scratch/results" "$scratch/again" || fail "the second plot failed"
for file in "$figures"/*; do
    cmp -s "$file" "$scratch/again/$(basename "$file")" || fail "$(basename "$file") differs when drawn again"
done
# The one date a PDF keeps is the source's, never the time of drawing.
SOURCE_DATE_EPOCH=1234567890 "$plot" "$scratch/results" "$scratch/dated" || fail "the dated plot failed"
for figure in relativistic-sequence white-dwarf-sequence relativistic-sequence-one-column \
    white-dwarf-sequence-one-column; do
    dates=$(pdfinfo -isodates "$scratch/dated/$figure.pdf" | grep -i date)
    [ "$dates" = "CreationDate:    2009-02-13T23:31:30Z" ] || fail "$figure.pdf dated: $dates"
done

echo "plot figures: the keys"
# The key entries give the maxima in the units of the axes, from the tables
# and the study: in the SVG each element's plain-text title begins with
# them, in the PDFs (the one-column one's too) the text as pdftotext
# extracts it holds them, the space after each subscript included.
key_has() {
    grep -qF "<title>$2" "$figures/$1.svg" || fail "$1.svg has no key entry '$2'"
    pdftotext -raw "$figures/$1.pdf" - | grep -qF -- "$2" || fail "$1.pdf has no text '$2'"
    pdftotext -raw "$figures/$1-one-column.pdf" - | grep -qF -- "$2" || fail "$1-one-column.pdf has no text '$2'"
}
value() { awk -v name="$1" '$1 == name { print $3 }' "$scratch/results/validation.txt"; }
mass_unit=$(value korvane_mass_unit_msun)
length_unit=$(value korvane_length_unit_km)
read -r largest radius < <(awk -F '\t' -v mass="$mass_unit" -v km="$length_unit" \
    '$3 > max { max = $3; text = sprintf("%.4f %.2f", $3 * mass, exp(-$2) * km) } END { print text }' \
    "$scratch/results/data2.xlsx")
key_has relativistic-sequence "table maximum $largest M☉ at $radius km"
key_has relativistic-sequence "converged maximum $(printf '%.4f' "$(value korvane_converged_max_mass_msun)") M☉ at $(printf '%.2f' "$(value korvane_converged_max_radius_km)") km"
key_has relativistic-sequence "unstable, past the maximum"
pdftotext -raw "$figures/relativistic-sequence.pdf" - |
    grep -qF "the $(wc -l <"$scratch/results/data2.xlsx") models of the table" ||
    fail "relativistic-sequence.pdf: the title does not count the table's lines"
solar_mass=$(value solar_mass_kg)
read -r largest radius mantissa exponent < <(awk -F ',' -v sun="$solar_mass" \
    '$2 > max { max = $2; line = NR; text = sprintf("%.5f %.0f", $2 / sun, $3 / 1000) }
     END { density = 1e8 * exp((line - 1) / 4); exponent = int(log(density) / log(10))
           printf "%s %.2f %d\n", text, density / 10 ^ exponent, exponent }' \
    "$scratch/results/data.txt")
key_has white-dwarf-sequence "table maximum $largest M☉ at R = $radius km"
grep -qF "<title>table maximum $largest M☉ at R = $radius km, ρc = $mantissa × 10$exponent kg/m3</title>" \
    "$figures/white-dwarf-sequence.svg" || fail "white-dwarf-sequence.svg: the maximum's density is not in the key"
key_has white-dwarf-sequence "Chandrasekhar MCh = $(awk -v m="$(value chandrasekhar_mass_kg)" -v sun="$solar_mass" 'BEGIN { printf "%.4f", m / sun }') M☉"
key_has white-dwarf-sequence "mass error, |Mtable - Mconv| / Mconv"
# Where the models leave physics: the first lines whose central densities
# pass iron's electron capture, 1.14e12 kg/m^3, and neutron drip, 4.3e14
# kg/m^3 (docs/physics.md: lines 39 and 63).
first_line() { awk -v rho="$1" 'BEGIN { for (k = 1; 1e8 * exp((k - 1) / 4) < rho; k++); print k }'; }
key_has white-dwarf-sequence "iron captures electrons from line $(first_line 1.14e12) on"
key_has white-dwarf-sequence "neutrons drip from line $(first_line 4.3e14) on"
pdftotext -raw "$figures/white-dwarf-sequence.pdf" - | tr '\n' ' ' | grep -qF "relative error of the table" ||
    fail "white-dwarf-sequence.pdf: the error axis does not say what it measures"

# The one-column figures fit a journal's column: 3.5 inches, 252 points.
for figure in relativistic-sequence white-dwarf-sequence; do
    width=$(pdfinfo "$figures/$figure-one-column.pdf" | awk '/^Page size:/ { print $3 }')
    awk -v w="$width" 'BEGIN { exit !(w > 0 && w <= 252) }' ||
        fail "$figure-one-column.pdf is $width points wide, more than a column's 252"
done

echo "plot figures: inputs that must be refused"
# expect_refusal NAME: the plot of $scratch/NAME fails with one line on
# standard error naming the table, and draws nothing.
expect_refusal() {
    local errors
    if errors=$("$plot" "$scratch/$1" "$scratch/$1-figures" 2>&1 >/dev/null); then
        fail "$1: plot succeeded"
    fi
    [ "$(printf '%s\n' "$errors" | wc -l)" = 1 ] || fail "$1: not one line: $errors"
    [[ "$errors" == plot:\ $scratch/$1/data* || "$errors" == plot:\ $scratch/$1/validation.txt* ||
        "$errors" == plot:\ $scratch/$1/miretta-accuracy.tsv* ]] ||
        fail "$1: does not name the input: $errors"
    [ ! -e "$scratch/$1-figures" ] || fail "$1: figures were drawn"
}

# copy_results NAME: the real inputs in $scratch/NAME.
copy_results() {
    mkdir -p "$scratch/$1"
    cp "$scratch/results/"* "$scratch/$1/"
}

copy_results missing
rm "$scratch/missing/data.txt"
expect_refusal missing

copy_results no-study
rm "$scratch/no-study/validation.txt"
expect_refusal no-study

copy_results no-error-column
sed -i '1s/mass_step_rel_error/mass_error/' "$scratch/no-error-column/miretta-accuracy.tsv"
expect_refusal no-error-column

# The study must have a line for each line of miretta's table.
copy_results short
head -n 99 "$scratch/results/data.txt" >"$scratch/short/data.txt"
expect_refusal short

copy_results empty
: >"$scratch/empty/data2.xlsx"
expect_refusal empty

mkdir -p "$scratch/not-numbers"
cp "$scratch/results/data2.xlsx" "$scratch/not-numbers/"
sed '7s/.*/-nan,2.4e+30,17500/' "$scratch/results/data.txt" >"$scratch/not-numbers/data.txt"
expect_refusal not-numbers

mkdir -p "$scratch/two-columns"
cp "$scratch/results/data.txt" "$scratch/two-columns/"
cut -f1,3 "$scratch/results/data2.xlsx" >"$scratch/two-columns/data2.xlsx"
expect_refusal two-columns

[ "$failures" = 0 ] && echo "plot figures: all checks passed"
exit $((failures > 0))
