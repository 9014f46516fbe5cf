#!/usr/bin/env bash
# The documents hold together: every relative link of the README and of
# docs/ leads to a file, and a link to a heading (#anchor) to a heading
# there; every `make TARGET` they show is a target of the Makefile; and every
# table line they and the manual pages quote is a line of the reference
# tables.
# Argument: the project's source directory.
set -uo pipefail
cd "$1" || exit 1
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

documents=(README.md CHANGELOG.md docs/*.md)

scripts/check-links "${documents[@]}" || fail "dead links in the README or docs/"

targets=$(sed -n 's/^\([a-z][a-z-]*\):.*/\1/p' Makefile)
while IFS= read -r named; do
    grep -qxF -- "$named" <<<"$targets" || fail "make $named is shown but is no target of the Makefile"
done < <(cat "${documents[@]}" |
    grep -o -E '(`make [a-z][a-z-]*`|^    make [a-z][a-z-]*)' | awk '{ print $NF }' | tr -d '`' | sort -u)

# Quoted table lines: an indented line of three tab- or space-separated
# numbers quotes korvane's table, of three comma-separated ones miretta's.
# The manual pages write a minus sign as \-.
number='-?[0-9.]+(e[-+][0-9]+)?'
blank=$'[ \t]+'
quoted() {
    sed 's/\\-/-/g' "${documents[@]}" man/*.1.in | grep -E "^ *$number$1$number$1$number\$" | sed 's/^ *//'
}
while IFS= read -r line; do
    normalised=$(tr -s ' \t' '\t' <<<"$line")
    grep -qxF -- "$normalised" tests/reference/data2.xlsx || fail "quoted line '$line' is no line of korvane's table"
done < <(quoted "$blank")
while IFS= read -r line; do
    grep -qxF -- "$line" tests/reference/data.txt || fail "quoted line '$line' is no line of miretta's table"
done < <(quoted ',')
[ "$(quoted "$blank" | wc -l)" -ge 2 ] && [ "$(quoted ',' | wc -l)" -ge 2 ] ||
    fail "the README and the manual pages no longer quote a line of each table"

[ "$failures" = 0 ] && echo "documents: links, make targets and quoted table lines hold"
exit $((failures > 0))
