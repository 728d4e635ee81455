#!/usr/bin/env bash
# Runs clang-tidy with the checks of .clang-tidy over every file that the dev build compiles, or over the files named,
# and fails if it finds anything. Build the dev preset first: the checks read its compile database.
#
#     tools/tidy.sh [FILE...]          # JOBS=4 by default
set -euo pipefail
project=$(dirname "$(readlink -f "$0")")/..
database=$project/build/dev/compile_commands.json
tidy=$(command -v clang-tidy-16 || command -v clang-tidy)
[ -f "$database" ] || { echo "$database is missing: run cmake --preset dev first" >&2; exit 2; }

if [ $# -gt 0 ]; then
    files=("$@")
else
    mapfile -t files < <(python3 -c 'import json, sys
print("\n".join(sorted({entry["file"] for entry in json.load(open(sys.argv[1]))})))' "$database")
fi

# Each file's findings go to a file of their own, so that those of parallel runs do not mix.
scratch=$(mktemp -d)
trap 'rm -r "$scratch"' EXIT
status=0
printf '%s\0' "${files[@]}" | xargs -0 -n 1 -P "${JOBS:-4}" sh -c \
    '"$0" -p "$2" --quiet "$3" >"$(mktemp -p "$1")" 2>&1' "$tidy" "$scratch" "$(dirname "$database")" || status=$?

# A header's findings show once for each file that includes it.
findings=$(cat "$scratch"/* | grep -E '^[^ ].*: (warning|error): ' | sort -u || true)
if [ -n "$findings" ] || [ $status -ne 0 ]; then
    echo "$findings"
    echo "clang-tidy: $(grep -c . <<<"$findings") findings in ${#files[@]} files (exit status $status)" >&2
    exit 1
fi
echo "clang-tidy: no findings in ${#files[@]} files"
