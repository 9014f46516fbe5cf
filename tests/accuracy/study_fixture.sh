#!/usr/bin/env bash
# The accuracy study on the reference tables, once, for the tests that read
# its output (the figures, the figures the documents quote): DIRECTORY is
# made anew with both tables, the study's tables and validation.txt. Its
# standard error is no terminal here, as in a log: the study must write
# nothing there.
# Arguments: the accuracy executable, the reference folder and DIRECTORY.
set -uo pipefail
accuracy="$1"
reference="$2"
directory="$3"

rm -rf -- "$directory"
mkdir -p "$directory" || exit 1
cp "$reference/data2.xlsx" "$reference/data.txt" "$directory/" || exit 1
echo "accuracy study: every model of both reference tables, into $directory"
if ! "$accuracy" "$directory" >"$directory/summary" 2>"$directory/errors"; then
    echo "FAILED: the accuracy study failed: $(head -c 400 "$directory/errors")" >&2
    exit 1
fi
if [ -s "$directory/errors" ]; then
    echo "FAILED: the accuracy study wrote to a log: $(head -c 200 "$directory/errors")" >&2
    exit 1
fi
echo "accuracy study: done"
