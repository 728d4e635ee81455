#!/usr/bin/env bash
# Installs what is missing, builds the game and opens it. Options go to the game (see --help);
# --build-only stops after the build.
set -euo pipefail
project=$(dirname "$(readlink -f "$0")")

buildOnly=false
needsDisplay=true
for option in "$@"; do
    case $option in
    --build-only) buildOnly=true ;;
    --help) needsDisplay=false ;;
    esac
done

"$project/tools/setup.sh"
[[ -f $project/build/release/build.ninja ]] || cmake -S "$project" --preset release >&2
cmake --build "$project/build/release" --target pikora_programs >&2
if $buildOnly; then
    exit 0
fi

if $needsDisplay && [[ -z ${DISPLAY:-}${WAYLAND_DISPLAY:-}${QT_QPA_PLATFORM:-} ]]; then
    echo "Pikora is built, but there is no display to open its window on (DISPLAY is not set)." >&2
    echo "Run it from a desktop, or play it without a window through build/release/bin/pikora-drive." >&2
    exit 1
fi
exec "$project/build/release/bin/pikora" "$@"
