#!/usr/bin/env bash
# debian/changelog's latest entry is of the project's version (CMake's) with
# a Debian revision after it, to which a rebuild or a non-maintainer upload
# adds (-1+b1, -1.1); an epoch may stand before it.
# Arguments: the project's source directory and the project's version.
set -uo pipefail
cd "$1" || exit 1
version="$2"
package_version=$(sed -n '1s/^compact-stars (\([^)]*\)).*/\1/p' debian/changelog)
upstream=${package_version#*:}
upstream=${upstream%-*}
if [ "$upstream" = "$package_version" ]; then
    echo "FAILED: debian/changelog: '$package_version' has no Debian revision" >&2
    exit 1
fi
if [ "$upstream" != "$version" ]; then
    echo "FAILED: debian/changelog: its latest entry is of $package_version, whose upstream version is not $version" >&2
    exit 1
fi
echo "debian/changelog: $package_version, of version $version"
