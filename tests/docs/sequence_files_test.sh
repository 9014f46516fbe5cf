#!/usr/bin/env bash
# The converged sequences that docs/ ships are what the accuracy study
# writes: the same header and lines, every number the same to the noise of
# the maths library (1e-11 relative; the three-digit errors to their last
# digit); and each file loads by its header alone: names a program can use
# as identifiers, every field a number, as many fields on every line.
# Arguments: the folder of the study's output (read only) and the project's
# source directory.
set -uo pipefail
study="$1"
source="$2"

failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

for sequence in korvane-sequence miretta-sequence; do
    shipped="$source/docs/$sequence.csv"
    fresh="$study/$sequence.csv"
    [ -f "$fresh" ] || fail "$fresh: the study wrote no such file"
    [ -f "$shipped" ] || fail "$shipped: no such file"
    [ -f "$fresh" ] && [ -f "$shipped" ] || continue
    [ "$(head -n 1 "$shipped")" = "$(head -n 1 "$fresh")" ] || fail "$shipped: its header is not the study's"
    [ "$(wc -l <"$shipped")" = "$(wc -l <"$fresh")" ] || fail "$shipped: not as many lines as the study's"
    awk -F , -v file="$shipped" '
        function number(field) { return field ~ /^-?[0-9]+(\.[0-9]*)?([eE][-+]?[0-9]+)?$/ }
        NR == 1 {
            fields = NF
            for (i = 1; i <= NF; i++) if ($i !~ /^[a-z][a-z0-9_]*$/) { printf "FAILED: %s: column name %s\n", file, $i; bad = 1 }
            next
        }
        NF != fields { printf "FAILED: %s: line %d has %d fields, the header %d\n", file, NR, NF, fields; bad = 1 }
        { for (i = 1; i <= NF; i++) if (!number($i)) { printf "FAILED: %s: line %d, field %d is not a number: %s\n", file, NR, i, $i; bad = 1 } }
        END { exit bad }' "$shipped" >&2 || fail "$shipped: does not load by its header"
    # Side by side, field by field, named by the header.
    paste -d , "$shipped" "$fresh" | awk -F , -v file="$shipped" '
        function abs(x) { return x < 0 ? -x : x }
        NR == 1 { n = NF / 2; for (i = 1; i <= n; i++) name[i] = $i; next }
        {
            for (i = 1; i <= n; i++) {
                a = $i + 0; b = $(i + n) + 0
                slack = name[i] ~ /_rel_error$/ ? 0.01 * abs(b) + 1e-13 : 1e-11 * abs(b)
                if (abs(a - b) > slack) { printf "FAILED: %s: line %d, %s: %s, the study %s\n", file, NR, name[i], $i, $(i + n); bad = 1 }
            }
        }
        END { exit bad }' >&2 || fail "$shipped: differs from the study's output (make accuracy writes results/$sequence.csv)"
done

if [ "$failures" -gt 0 ]; then
    echo "$failures failures" >&2
    exit 1
fi
echo "the shipped sequences are the study's"
