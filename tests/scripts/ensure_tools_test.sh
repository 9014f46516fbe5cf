#!/usr/bin/env bash
# scripts/ensure-tools with stand-ins for apt-get, dpkg-query, sudo and id
# on the PATH, which record how they are called: it probes a tool by its
# command and a library through dpkg, installs only what is missing, says
# what and for which target, goes through sudo when not root, and stops
# with apt's output when apt fails.
# Argument: the project's source directory.
set -uo pipefail
ensure_tools="$1/scripts/ensure-tools"

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
# The PATH holds the stand-ins and the few real commands that ensure-tools
# needs besides them, and nothing else: no sudo, apt-get or tool of the
# machine's own.
stand_ins="$scratch/bin"
mkdir "$stand_ins"
for command in bash env mktemp cat rm; do
    ln -s "$(command -v "$command")" "$stand_ins/$command"
done
calls="$scratch/calls"
# stand_in NAME BODY: a command NAME that records its arguments, then runs
# BODY.
stand_in() {
    printf '#!/bin/sh\necho "%s $*" >>"%s"\n%s\n' "$1" "$calls" "$2" >"$stand_ins/$1"
    chmod +x "$stand_ins/$1"
}
# A tool that is there, and the one library that dpkg lists as installed.
stand_in present-tool ''
stand_in dpkg-query 'for last; do :; done; [ "$last" = libpresent-dev ] && printf installed; exit 0'
stand_in apt-get 'exit 0'
stand_in sudo 'exec "$@"'
failures=0
fail() {
    echo "FAILED: $*" >&2
    failures=$((failures + 1))
}

# expect CASE UID STATUS CALLS SAYS ARGUMENT...: ensure-tools ARGUMENT...,
# run as the user UID says it is, exits with STATUS, calls apt-get and sudo
# as CALLS says (their recorded lines, in order, joined by "; ") and says
# SAYS (a pattern) on standard error.
expect() {
    local name="$1" uid="$2" status="$3" expected_calls="$4" says="$5" errors actual called
    shift 5
    stand_in id "echo $uid"
    : >"$calls"
    errors=$(PATH="$stand_ins" "$ensure_tools" "$@" 2>&1 >/dev/null)
    actual=$?
    called=$(grep -E '^(apt-get|sudo) ' "$calls" | paste -sd ';' | sed 's/;/; /g')
    [ "$actual" = "$status" ] || fail "$name: status $actual, not $status: $errors"
    [ "$called" = "$expected_calls" ] || fail "$name: called '$called', not '$expected_calls'"
    [[ "$errors" == $says ]] || fail "$name: says '$errors', not '$says'"
}

install="apt-get -qq update; apt-get -qq install -y"
expect "all there" 0 0 "" "" "make x" present-tool:present-package libpresent-dev
expect "a tool probed by its command, not its package" 0 0 "" "" "make x" present-tool:absent-package
expect "a tool missing" 0 0 "$install absent-package" \
    "ensure-tools: installing absent-package from Debian's packages, needed by make x*" \
    "make x" present-tool:p absent-tool:absent-package libpresent-dev
expect "a library missing" 0 0 "$install libabsent-dev" "*installing libabsent-dev *needed by make y*" \
    "make y" libpresent-dev libabsent-dev
expect "without recommends" 0 0 "$install --no-install-recommends absent-package" "*installing absent-package *" \
    --no-recommends "make z" absent-tool:absent-package
expect "not root: through sudo" 1000 0 \
    "sudo env DEBIAN_FRONTEND=noninteractive apt-get -qq update; apt-get -qq update; sudo env DEBIAN_FRONTEND=noninteractive apt-get -qq install -y absent-package; apt-get -qq install -y absent-package" \
    "*installing absent-package *" "make x" absent-tool:absent-package
stand_in apt-get 'echo "E: Unable to locate package absent-package"; exit 100'
expect "apt fails" 0 1 "apt-get -qq update" \
    "*E: Unable to locate package absent-package*ensure-tools: could not install absent-package" \
    "make x" absent-tool:absent-package
rm "$stand_ins/sudo"
expect "not root, and no sudo" 1000 1 "" "*ensure-tools: absent-package missing and not root*" \
    "make x" absent-tool:absent-package
expect "no item" 0 2 "" "usage: ensure-tools*" --no-recommends

[ "$failures" = 0 ] && echo "ensure-tools: probes commands and packages, installs only what is missing"
exit $((failures > 0))
