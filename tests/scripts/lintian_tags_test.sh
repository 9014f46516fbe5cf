#!/usr/bin/env bash
# scripts/unexplained-lintian-tags, which decides make check-package's
# lintian verdict, on lintian output of its own: a tag that the
# explanations name passes, whatever its level and details; one they do not
# name is printed, line and all; explanations that name no tag are refused.
# And docs/installing.md names the tags that stay.
# Argument: the project's source directory.
set -uo pipefail
source_directory="$(cd "$1" && pwd)"
judge="$source_directory/scripts/unexplained-lintian-tags"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

cat >"$scratch/explanations.md" <<'TEXT'
### The lintian tags that stay

- `initial-upload-closes-no-bugs` (warning): no bug is filed yet.
- `no-homepage-field` (pedantic) and
  `debian-watch-file-is-missing` (info): no public address yet.

### After
- `not-a-tag-that-stays` (error): outside the section.
TEXT
lintian_output='N: a note, not a finding
W: compact-stars: initial-upload-closes-no-bugs [usr/share/doc/compact-stars/changelog.Debian.gz:1]
P: compact-stars source: no-homepage-field
I: compact-stars source: debian-watch-file-is-missing
W: compact-stars source: out-of-date-standards-version 4.7.2 (current is 4.7.4)
E: compact-stars: not-a-tag-that-stays'
findings=$("$judge" "$scratch/explanations.md" <<<"$lintian_output") || fail "the judge failed on explained tags"
expected='W: compact-stars source: out-of-date-standards-version 4.7.2 (current is 4.7.4)
E: compact-stars: not-a-tag-that-stays'
[ "$findings" = "$expected" ] || fail "the judge printed '$findings', not the two unexplained findings"
findings=$("$judge" "$scratch/explanations.md" <<<"W: compact-stars: initial-upload-closes-no-bugs") ||
    fail "the judge failed on an explained tag alone"
[ -z "$findings" ] || fail "an explained tag is printed: $findings"

printf '# Installing\n\nNo tags here.\n' >"$scratch/none.md"
"$judge" "$scratch/none.md" <<<"$lintian_output" >/dev/null 2>&1
[ $? = 2 ] || fail "explanations that name no tag are not refused"

"$judge" "$source_directory/docs/installing.md" </dev/null >/dev/null ||
    fail "docs/installing.md names no lintian tag that stays"

[ "$failures" = 0 ] && echo "unexplained-lintian-tags: explained tags pass, others are printed, no explanation is refused"
exit $((failures > 0))
