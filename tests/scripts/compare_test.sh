#!/usr/bin/env bash
# scripts/platforms/compare, which judges the tables of check-platforms and
# of the package's autopkgtest, on korvane's reference table and altered
# copies of it: byte for byte where strict, else within the contract (column
# 2 alone may move, at the same width, by at most 1e-6), with the line ends
# asked for, and as many lines as the reference.
# Argument: the project's source directory.
set -uo pipefail
cd "$1" || exit 1
reference=tests/reference/data2.xlsx

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# expect CASE STRICT CRLF STATUS SAYS EDIT...: compare of the reference
# against the reference passed through the command EDIT exits with STATUS
# and says SAYS (a pattern) on standard output where it passes, on standard
# error where it fails.
expect() {
    local name="$1" strict="$2" crlf="$3" status="$4" says="$5" output errors actual
    shift 5
    "$@" <"$reference" >"$scratch/table" || { fail "$name: the edit failed"; return; }
    output=$(scripts/platforms/compare data2.xlsx "$reference" "$scratch/table" "$strict" "$crlf" 2>"$scratch/errors")
    actual=$?
    errors=$(<"$scratch/errors")
    [ "$actual" = "$status" ] || fail "$name: status $actual, not $status ($output$errors)"
    if [ "$status" = 0 ]; then
        [[ "$output" == $says && -z "$errors" ]] || fail "$name: says '$output' '$errors', not '$says'"
    else
        [[ "$errors" == $says && "$(wc -l <<<"$errors")" = 1 ]] ||
            fail "$name: says '$errors' on standard error, not one line '$says'"
    fi
}
crlf() { sed 's/$/\r/'; }

#      case                                    strict crlf status says                                               edit
expect "the same table, strict"                1      0    0      "byte-identical"                                   cat
expect "the same table, within the contract"   0      0    0      "byte-identical"                                   cat
expect "the same table in CRLF, asked for"     1      1    0      "byte-identical but CRLF"                          crlf
expect "column 2 moved by 4e-10, strict"       1      0    1      "data2.xlsx: line 1 is \"0.0	-0.7315079090	0.599260\", the reference *" \
    sed '1s/-0.7315079086/-0.7315079090/'
expect "column 2 moved by 4e-10, contract"     0      0    0      "1 lines of col. 2 within 4.0e-10"                 \
    sed '1s/-0.7315079086/-0.7315079090/'
expect "column 2 moved by 2e-6"                0      0    1      "data2.xlsx: line 2 is *"                          \
    sed '2s/-0.6879037465/-0.6879057465/'
expect "column 2 one digit shorter"            0      0    1      "data2.xlsx: line 1 is *"                          \
    sed '1s/-0.7315079086/-0.731507909/'
expect "column 1 wrong"                        0      0    1      "data2.xlsx: line 3 is \"0.3	*"                 \
    sed '3s/^0.2/0.3/'
expect "column 3 wrong"                        0      0    1      "data2.xlsx: line 1 is *	0.599261\", *"         \
    sed '1s/0.599260$/0.599261/'
expect "LF where CRLF is asked for"            0      1    1      "data2.xlsx: line 1 does not end in CRLF"          cat
expect "CRLF where LF is asked for"            0      0    1      "data2.xlsx: line 1 ends in CRLF"                  crlf
expect "a line short"                          0      0    1      "data2.xlsx: 20 lines, the reference has 21"       sed '$d'
expect "empty"                                 1      0    1      "data2.xlsx: 0 lines, the reference has 21"        true
expect "a line more"                           0      0    1      "data2.xlsx: line 22 is *"                         sed '$p'

[ "$failures" = 0 ] && echo "compare: the tables' contract holds, strict and not, for LF and CRLF"
exit $((failures > 0))
