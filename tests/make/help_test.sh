#!/usr/bin/env bash
# make help lists every target the Makefile declares, each with its line of
# help, and nothing else.
# Argument: the project's source directory.
set -euo pipefail
source_dir="$1"

declared=$(make -s -C "$source_dir" -pn help 2>/dev/null |
    awk -F ': ' '$1 == ".PHONY" { gsub(" ", "\n", $2); print $2 }' | sort)
listed=$(make -s -C "$source_dir" help | awk '$1 == "make" && NF > 2 { print $2 }' | sort)
if [ "$declared" != "$listed" ]; then
    echo "FAILED: make help lists other targets than the Makefile declares:" >&2
    diff <(echo "$declared") <(echo "$listed") >&2 || true
    exit 1
fi
echo "make help: $(wc -l <<<"$listed") targets, each with its line"
