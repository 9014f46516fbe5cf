#!/usr/bin/env bash
# debian/tests/tables, the package's test of both tables, with stand-ins for
# the installed programs and for scripts/rounds-as-reference: where the
# maths library rounds as the reference machine's (0), korvane's table is
# held to the byte, and one whose column 2 moved within the contract fails;
# where it rounds otherwise (1), that table passes; where the witnesses
# cannot tell (2), the test fails. An exact table passes either way, and a
# miretta table one digit off fails even where korvane's is let move.
# Argument: the project's source directory.
set -uo pipefail
source_directory="$(cd "$1" && pwd)"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# A source tree of the test's own: the package's test, the judge of the
# tables and the reference tables, with rounds-as-reference a stand-in that
# exits with $ROUNDS.
root="$scratch/source"
mkdir -p "$root/debian/tests" "$root/scripts/platforms" "$root/tests/reference" "$scratch/bin"
cp "$source_directory/debian/tests/tables" "$root/debian/tests/"
cp "$source_directory/scripts/platforms/compare" "$root/scripts/platforms/"
cp "$source_directory"/tests/reference/{data2.xlsx,data.txt,korvane_line_contract.awk} "$root/tests/reference/"
printf '#!/bin/sh\nexit "$ROUNDS"\n' >"$root/scripts/rounds-as-reference"
# The programs write the tables in $KORVANE_TABLE and $MIRETTA_TABLE.
printf '#!/bin/sh\ncp "$KORVANE_TABLE" data2.xlsx\n' >"$scratch/bin/korvane"
printf '#!/bin/sh\ncp "$MIRETTA_TABLE" data.txt\n' >"$scratch/bin/miretta"
chmod +x "$root/scripts/rounds-as-reference" "$scratch/bin/korvane" "$scratch/bin/miretta"

exact_korvane="$root/tests/reference/data2.xlsx"
exact_miretta="$root/tests/reference/data.txt"
# Line 17's column 2 one unit off in its last decimal, within the contract.
moved_korvane="$scratch/moved-data2.xlsx"
sed '17s/\t0\.0728873681\t/\t0.0728873682\t/' "$exact_korvane" >"$moved_korvane"
cmp -s "$exact_korvane" "$moved_korvane" && fail "the moved table is the reference: line 17 changed"
# Line 63's mass one unit off in its sixth digit.
moved_miretta="$scratch/moved-data.txt"
sed '63s/2\.49613e+30/2.49614e+30/' "$exact_miretta" >"$moved_miretta"
cmp -s "$exact_miretta" "$moved_miretta" && fail "the moved table is the reference: line 63 changed"

# expect CASE ROUNDS KORVANE MIRETTA STATUS: the package's test with these
# stand-ins exits with STATUS (0, or non-zero as 1).
expect() {
    local status
    mkdir "$scratch/$1"
    (cd "$root" && PATH="$scratch/bin:$PATH" AUTOPKGTEST_TMP="$scratch/$1" ROUNDS="$2" \
        KORVANE_TABLE="$3" MIRETTA_TABLE="$4" sh debian/tests/tables) >"$scratch/$1.log" 2>&1
    status=$?
    [ "$status" -eq 0 ] || status=1
    [ "$status" = "$5" ] || fail "$1: the test exits with $status, not $5: $(cat "$scratch/$1.log")"
}
expect exact_strict 0 "$exact_korvane" "$exact_miretta" 0
expect moved_strict 0 "$moved_korvane" "$exact_miretta" 1
expect moved_within_contract 1 "$moved_korvane" "$exact_miretta" 0
expect exact_within_contract 1 "$exact_korvane" "$exact_miretta" 0
expect witnesses_cannot_tell 2 "$exact_korvane" "$exact_miretta" 1
expect miretta_moved 1 "$exact_korvane" "$moved_miretta" 1

[ "$failures" = 0 ] && echo "debian/tests/tables: strict where the maths library rounds as the reference's, the contract elsewhere"
exit $((failures > 0))
