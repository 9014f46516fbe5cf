#!/usr/bin/env bash
# CITATION.cff cites the programs' version, and dates it as the changelog
# dates that version's release.
# Arguments: the project's source directory and the project's version.
set -uo pipefail
cd "$1" || exit 1
version="$2"
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

field() { sed -n "s/^$1: *\"\{0,1\}\([^\"]*\)\"\{0,1\}$/\1/p" CITATION.cff; }
[ "$(field cff-version)" = 1.2.0 ] || fail "CITATION.cff: cff-version '$(field cff-version)', not 1.2.0"
[ "$(field version)" = "$version" ] || fail "CITATION.cff: version '$(field version)', the programs' $version"
released=$(TZ=UTC date -d "@$(dpkg-parsechangelog -l debian/changelog -STimestamp)" +%Y-%m-%d)
[ "$(field date-released)" = "$released" ] ||
    fail "CITATION.cff: date-released '$(field date-released)', the changelog's $released"

# The README's example cites the same version.
grep -q "version $version (" README.md || fail "README.md: its example of a citation is not of version $version"

if [ "$failures" -gt 0 ]; then
    echo "$failures failures" >&2
    exit 1
fi
echo "CITATION.cff cites version $version of $released"
