#!/usr/bin/env bash
# scripts/check-format, make lint's formatting step, with the project's
# .clang-format: a source formatted as it asks passes, one it would change
# fails and is named.
# Argument: the project's source directory.
set -uo pipefail
source_directory="$(cd "$1" && pwd)"
if ! command -v clang-format >/dev/null; then
    echo "SKIPPED: no clang-format here (make test installs it)"
    exit 77
fi
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

cp "$source_directory/.clang-format" "$scratch/"
printf 'int main()\n{\n    return 0;\n}\n' >"$scratch/formatted.cpp"
printf 'int  main( ) {return 0;}\n' >"$scratch/misformatted.cpp"
(cd "$scratch" && "$source_directory/scripts/check-format" formatted.cpp) ||
    fail "a formatted source is refused"
if output=$(cd "$scratch" && "$source_directory/scripts/check-format" formatted.cpp misformatted.cpp 2>&1); then
    fail "a misformatted source passes"
fi
[[ "$output" == *misformatted.cpp* ]] || fail "the finding does not name misformatted.cpp: $output"

[ "$failures" = 0 ] && echo "check-format: a formatted source passes, a misformatted one fails by name"
exit $((failures > 0))
