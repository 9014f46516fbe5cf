#!/usr/bin/env bash
# After an earlier "sudo make" has left build/ or results/ to root, an
# ordinary user's make stops at once, in at most three lines that name root
# and give the command that gives the files back on a line of its own; make
# help still answers; in a tree of its own the same make goes on. Needs root, to leave files to root and to become the
# ordinary user (nobody); skipped otherwise.
# Argument: the project's source directory.
set -uo pipefail
source_dir="$1"
skipped=77
if [ "$(id -u)" != 0 ]; then
    echo "skipped: only root can leave files to root and become the ordinary user"
    exit $skipped
fi

# /tmp itself, not a TMPDIR that may be private to root.
scratch="$(mktemp -d /tmp/root-owned-test.XXXXXX)"
trap 'rm -rf "$scratch"' EXIT
chmod 755 "$scratch"
cp "$source_dir/Makefile" "$scratch/"
# The user's own make at a prompt, not one nested in the make that runs the
# tests (whose MAKEFLAGS and MAKELEVEL would add its directory lines).
as_ordinary_user() {
    setpriv --reuid=nobody --regid=nogroup --clear-groups env -u MAKEFLAGS -u MFLAGS -u MAKELEVEL "$@"
}
if ! as_ordinary_user test -r "$scratch/Makefile"; then
    echo "skipped: the ordinary user cannot reach $scratch"
    exit $skipped
fi
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# The user's own tree: make goes on (a dry run, which builds nothing).
mkdir "$scratch/results"
touch "$scratch/results/data2.xlsx"
chown -R nobody:nogroup "$scratch/results"
(cd "$scratch" && as_ordinary_user make -n run >/dev/null 2>&1) ||
    fail "make -n run stopped in the user's own tree"

# root_left WHAT: with WHAT left to root, the user's make run stops at once.
root_left() {
    local output status
    output=$(cd "$scratch" && as_ordinary_user make run 2>&1)
    status=$?
    [ "$status" != 0 ] || fail "$1: make run went on"
    [ "$(printf '%s\n' "$output" | wc -l)" -le 3 ] || fail "$1: more than three lines: $output"
    [[ "$output" == *"belongs to root"* ]] || fail "$1: does not name root: $output"
    printf '%s\n' "$output" | grep -qx '    sudo chown -R nobody: build results' ||
        fail "$1: the way out is not on a line of its own: $output"
}

# A table written by sudo make run into the user's results/.
chown root:root "$scratch/results/data2.xlsx"
root_left "a table left to root"
chown nobody:nogroup "$scratch/results/data2.xlsx"
# A build tree made by sudo make run from a clean tree.
mkdir -p "$scratch/build/programs"
root_left "a build tree left to root"

# make help still lists the targets, and stops for nothing.
help=$(cd "$scratch" && as_ordinary_user make help 2>&1)
grep -q '^  make run ' <<<"$help" || fail "make help refuses in a tree left to root: $help"

[ "$failures" = 0 ] && echo "root-owned tree: make stops with the way out"
exit $((failures > 0))
