#!/usr/bin/env bash
# The one version of the project (CMake's) is the one that every other place
# writes: the upstream part of debian/changelog's latest entry, the latest
# version of CHANGELOG.md, CITATION.cff and the README's example citation;
# CITATION.cff dates it as CHANGELOG.md does.
# Arguments: the project's source directory and the project's version.
set -uo pipefail
cd "$1" || exit 1
version="$2"
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# debian/changelog: "compact-stars (EPOCH:UPSTREAM-REVISION) ...", where a
# rebuild or a non-maintainer upload adds to the revision (-1+b1, -1.1).
package_version=$(sed -n '1s/^compact-stars (\([^)]*\)).*/\1/p' debian/changelog)
upstream=${package_version#*:}
upstream=${upstream%-*}
[ "$upstream" = "$version" ] ||
    fail "debian/changelog: its latest entry is of $package_version, whose upstream version is not $version"
[ "$upstream" != "$package_version" ] ||
    fail "debian/changelog: $package_version has no Debian revision"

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
echo "version $version of $released: debian/changelog ($package_version), CHANGELOG.md, CITATION.cff, README.md"
