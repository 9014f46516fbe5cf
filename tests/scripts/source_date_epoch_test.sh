#!/usr/bin/env bash
# scripts/source-date-epoch, the date the figures' PDFs carry, in a scratch
# copy of the project with a CHANGELOG.md of two versions: SOURCE_DATE_EPOCH
# when it is set; otherwise 00:00 UTC of the day of the latest version, not
# of an older one, nor the time of a commit; and a CHANGELOG.md with no
# dated version stops it with a message.
# Argument: the project's source directory.
set -uo pipefail
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

mkdir "$scratch/scripts"
cp "$1/scripts/source-date-epoch" "$scratch/scripts/"
printf '# Changelog\n\n## [2.0.0] - 2001-02-03\n\n- New.\n\n## [1.0.0] - 1999-12-31\n' >"$scratch/CHANGELOG.md"

# 2001-02-03T00:00:00Z
[ "$(env -u SOURCE_DATE_EPOCH TZ=Asia/Tokyo "$scratch/scripts/source-date-epoch")" = 981158400 ] ||
    fail "without SOURCE_DATE_EPOCH: $(env -u SOURCE_DATE_EPOCH "$scratch/scripts/source-date-epoch" 2>&1), not 981158400"
[ "$(SOURCE_DATE_EPOCH=1234 "$scratch/scripts/source-date-epoch")" = 1234 ] ||
    fail "with SOURCE_DATE_EPOCH=1234: $(SOURCE_DATE_EPOCH=1234 "$scratch/scripts/source-date-epoch" 2>&1)"

printf '# Changelog\n\n## [Unreleased]\n' >"$scratch/CHANGELOG.md"
if output=$(env -u SOURCE_DATE_EPOCH "$scratch/scripts/source-date-epoch" 2>&1); then
    fail "a CHANGELOG.md without a dated version gave $output"
elif [[ "$output" != *"CHANGELOG.md: no version dated"* ]]; then
    fail "a CHANGELOG.md without a dated version: '$output'"
fi

[ "$failures" -eq 0 ] || exit 1
echo "source-date-epoch: SOURCE_DATE_EPOCH, else the latest version's day in CHANGELOG.md"
