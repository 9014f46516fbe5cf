#!/usr/bin/env bash
# debian/rules configures the tests unless the nocheck build profile
# (dpkg-buildpackage -Pnocheck, which leaves GoogleTest and libfiu out of
# the Build-Depends) or the nocheck build option asks it not to.
# Argument: the project's source directory.
set -uo pipefail
cd "$1" || exit 1
failures=0
# case PROFILES OPTIONS EXPECTED: the tests that the configure step asks
# for with these DEB_BUILD_PROFILES and DEB_BUILD_OPTIONS.
case_() {
    local configure
    configure=$(DEB_BUILD_PROFILES="$1" DEB_BUILD_OPTIONS="$2" make -s -n -f debian/rules override_dh_auto_configure)
    if [[ "$configure" != *"-DCOMPACT_STARS_TESTS=$3 "* ]]; then
        echo "FAILED: with DEB_BUILD_PROFILES='$1' DEB_BUILD_OPTIONS='$2' the tests should be $3: $configure" >&2
        failures=$((failures + 1))
    fi
}
case_ "" "" ON
case_ nocheck "" OFF
case_ "nodoc nocheck" "" OFF
case_ "" nocheck OFF
case_ "" "parallel=2 nocheck" OFF
case_ nodoc "parallel=2" ON
[ "$failures" -eq 0 ] || exit 1
echo "debian/rules: the tests configured but with the nocheck profile or option"
