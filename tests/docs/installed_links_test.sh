#!/usr/bin/env bash
# The documents as a prefix install leaves them: the README is among them,
# and every relative link of every installed Markdown document leads to a
# file and a heading of the installed folder. And scripts/check-links,
# which judges that and the links of the source tree, refuses a dead link
# and a dead heading by name and passes a document whose links hold.
# Arguments: the project's source directory and a configured, built build
# directory.
set -uo pipefail
source_directory="$1"
build="$2"
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}
check_links="$source_directory/scripts/check-links"

# The judge, on a fixture: a heading, a link to it and to a file that is
# there; then a dead file and a dead heading.
mkdir "$scratch/fixture"
printf '# Title\n\n## The part\n\nSee [part](#the-part) and [other](other.md#title).\n' >"$scratch/fixture/good.md"
printf '# Title\n' >"$scratch/fixture/other.md"
printf '# Bad\n\n[gone](gone.md) and [no part](other.md#no-part) and [web](https://example.org/x).\n' \
    >"$scratch/fixture/bad.md"
(cd "$scratch/fixture" && "$check_links" good.md other.md) || fail "check-links refuses links that hold"
errors=$(cd "$scratch/fixture" && "$check_links" bad.md 2>&1) && fail "check-links passes dead links"
[[ "$errors" == *"bad.md: link to gone.md: no such file"* ]] || fail "check-links does not name the dead file: $errors"
[[ "$errors" == *"bad.md: link to other.md#no-part: no such heading"* ]] ||
    fail "check-links does not name the dead heading: $errors"
[ "$(wc -l <<<"$errors")" = 2 ] || fail "check-links says more or less than the two dead links: $errors"

# The install itself.
cmake --install "$build" --prefix "$scratch/prefix" >"$scratch/install.log" 2>&1 ||
    { cat "$scratch/install.log" >&2; fail "cmake --install failed"; exit 1; }
doc="$scratch/prefix/share/doc/compact-stars"
[ -f "$doc/README.md" ] || fail "the README is not installed in share/doc/compact-stars"
mapfile -t documents < <(cd "$doc" && ls -- *.md)
[ ${#documents[@]} -ge 4 ] || fail "only ${documents[*]} installed as Markdown documents"
(cd "$doc" && "$check_links" "${documents[@]}") || fail "dead links among the installed documents"
# A link to a source file or to a document that is not installed is said in
# words, with its path in the source tree.
grep -qF '`miretta/constants.hpp` (in the source tree)' "$doc/physics.md" ||
    fail "physics.md as installed does not name miretta/constants.hpp in words"

[ "$failures" = 0 ] && echo "installed documents: the README among them, every relative link holds"
exit $((failures > 0))
