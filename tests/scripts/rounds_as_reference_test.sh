#!/usr/bin/env bash
# scripts/rounds-as-reference, which tells whether korvane's table is held to
# the byte (exit 0), within its contract (1), or not at all (2: no witness),
# on witness files of its own: exp(0) and exp(1), which every maths library
# rounds correctly, given right, given one unit off in the last digit, and
# files with no witness or a malformed line.
# Argument: the project's source directory.
set -uo pipefail
script="$(cd "$1" && pwd)/scripts/rounds-as-reference"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# expect CASE STATUS WITNESSES: the script, run where
# tests/reference/maths_library.txt holds WITNESSES (printf's format),
# exits with STATUS.
expect() {
    local root="$scratch/$1" status
    mkdir -p "$root/tests/reference"
    # shellcheck disable=SC2059
    printf "$3" >"$root/tests/reference/maths_library.txt"
    (cd "$root" && "$script") 2>"$root/errors"
    status=$?
    [ "$status" = "$2" ] || fail "$1: exit $status, not $2 ($(<"$root/errors"))"
}
expect rounds_as_reference 0 '# exp(0) and exp(1)\n0 1\n1 2.7182818284590451\n'
expect rounds_otherwise 1 '0 1\n1 2.7182818284590455\n'
expect no_witness 2 '# a comment alone\n'
expect malformed 2 '0 1\n1\n'

[ "$failures" = 0 ] && echo "rounds-as-reference: the right witnesses pass, a wrong one is seen, none or a malformed one refused"
exit $((failures > 0))
