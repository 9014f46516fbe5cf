#!/usr/bin/env bash
# scripts/lint stops with one line, before any formatter or analyser runs,
# when git cannot list the sources or lists none: outside a repository, in
# a repository that tracks no source, and (as root) in a repository that
# another user owns, which git refuses to read. A check of no file would
# pass. Each case runs a copy of the script in a scratch tree of its own,
# with clang-format and clang-tidy stand-ins that leave a mark if called.
# Argument: the project's source directory.
set -uo pipefail
source_dir="$1"
skipped=77
if ! command -v git >/dev/null; then
    echo "skipped: git is not installed"
    exit $skipped
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
mkdir "$scratch/bin" "$scratch/home"
for tool in clang-format clang-tidy; do
    printf '#!/bin/sh\ntouch "%s/called"\n' "$scratch" >"$scratch/bin/$tool"
    chmod +x "$scratch/bin/$tool"
done
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# tree NAME: a scratch tree holding a copy of scripts/lint, and its path.
tree() {
    mkdir -p "$scratch/$1/scripts"
    cp "$source_dir/scripts/lint" "$scratch/$1/scripts/"
    echo "$scratch/$1"
}
# stops CASE TREE EXPECTED: the lint of TREE fails with one line on
# standard error that holds EXPECTED, and calls no tool. Git sees only the
# tree itself, with no configuration of this machine's or of its users'
# (where safe.directory may trust every tree).
stops() {
    local errors status
    rm -f "$scratch/called"
    errors=$(env HOME="$scratch/home" GIT_CONFIG_NOSYSTEM=1 GIT_CEILING_DIRECTORIES="$scratch" \
        PATH="$scratch/bin:$PATH" "$2/scripts/lint" 2>&1 >/dev/null)
    status=$?
    [ "$status" != 0 ] || fail "$1: lint passed"
    [ "$(wc -l <<<"$errors")" = 1 ] || fail "$1: not one line: $errors"
    [[ "$errors" == "lint: "*"$3"* ]] || fail "$1: says otherwise than \"$3\": $errors"
    [ ! -e "$scratch/called" ] || fail "$1: went on to clang-format or clang-tidy"
}

stops "no repository" "$(tree outside)" "git cannot list the sources"

empty=$(tree empty)
git -C "$empty" init --quiet
git -C "$empty" add scripts/lint
stops "no source tracked" "$empty" "git lists no file matching *.cpp *.hpp"

if [ "$(id -u)" = 0 ]; then
    owned=$(tree owned)
    git -C "$owned" init --quiet
    touch "$owned/model.cpp"
    git -C "$owned" add model.cpp
    chown -R nobody "$owned"
    stops "a tree that another user owns" "$owned" "dubious ownership"
else
    echo "a tree that another user owns: not tried (only root can give a tree to another user)"
fi

[ "$failures" = 0 ] && echo "lint: stops with one line when git lists no source"
exit $((failures > 0))
