#!/usr/bin/env bash
# Installs what is missing, checks the formatting and the layering, and runs every test under the sanitizers.
# Options go to ctest, so that `./test.sh -R Lobby` runs a few.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

tools/setup.sh --tests

find . -path ./build -prune -o \( -name '*.cpp' -o -name '*.h' \) -print0 |
    xargs -0 -n 32 -P "$(nproc)" clang-format --dry-run -Werror
python3 tools/checkIncludes.py

cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize --parallel "$(nproc)" --no-tests=error "$@"
