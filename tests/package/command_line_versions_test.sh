#!/usr/bin/env bash
# The package's autopkgtest of the command line, run against this build's
# programs with the installed package's version that dpkg-query reports
# made up: it passes for every Debian revision of the project's version (a
# rebuild's, a non-maintainer upload's, one with an epoch) and fails for
# another upstream version.
# Arguments: the project's source directory, the directory of the built
# programs and the project's version.
set -uo pipefail
source_directory="$1"
programs="$2"
version="$3"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
failures=0

mkdir "$scratch/bin" "$scratch/run"
for package_version in "$version-1:pass" "$version-1+b1:pass" "$version-1.1:pass" "2:$version-3:pass" \
    "$version.1-1:fail" "9$version-1:fail"; do
    expected=${package_version##*:}
    package_version=${package_version%:*}
    printf '#!/bin/sh\necho "%s"\n' "$package_version" >"$scratch/bin/dpkg-query"
    chmod +x "$scratch/bin/dpkg-query"
    outcome=pass
    PATH="$scratch/bin:$programs:$PATH" AUTOPKGTEST_TMP="$scratch/run" \
        sh "$source_directory/debian/tests/command-line" >"$scratch/output" 2>&1 || outcome=fail
    if [ "$outcome" != "$expected" ]; then
        echo "FAILED: with the package at $package_version, debian/tests/command-line should $expected:" >&2
        cat "$scratch/output" >&2
        failures=$((failures + 1))
    fi
done
[ "$failures" -eq 0 ] || exit 1
echo "debian/tests/command-line accepts every Debian revision of $version, and no other version"
