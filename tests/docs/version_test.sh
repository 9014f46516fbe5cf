#!/usr/bin/env bash
# The one version of the project (CMake's) is the one that every other place
# upstream writes: the latest version of CHANGELOG.md, CITATION.cff and the
# README's example citation; CITATION.cff dates it as CHANGELOG.md does.
# Arguments: the project's source directory and the project's version.
set -uo pipefail
cd "$1" || exit 1
version="$2"
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# CHANGELOG.md: "## [X.Y.Z] - YYYY-MM-DD", the latest first.
read -r latest released < <(sed -n 's/^## \[\([^]]*\)\] - \([0-9-]*\)$/\1 \2/p' CHANGELOG.md | head -n 1)
[ "${latest-}" = "$version" ] || fail "CHANGELOG.md: its latest version is '${latest-}', not $version"

field() { sed -n "s/^$1: *\"\{0,1\}\([^\"]*\)\"\{0,1\}$/\1/p" CITATION.cff; }
[ "$(field cff-version)" = 1.2.0 ] || fail "CITATION.cff: cff-version '$(field cff-version)', not 1.2.0"
[ "$(field version)" = "$version" ] || fail "CITATION.cff: version '$(field version)', the programs' $version"
[ "$(field date-released)" = "${released-}" ] ||
    fail "CITATION.cff: date-released '$(field date-released)', CHANGELOG.md's '${released-}'"

# The README's example cites the same version.
grep -q "version $version (" README.md || fail "README.md: its example of a citation is not of version $version"

if [ "$failures" -gt 0 ]; then
    echo "$failures failures" >&2
    exit 1
fi
echo "version $version of $released: CHANGELOG.md, CITATION.cff, README.md"
