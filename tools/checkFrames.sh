#!/usr/bin/env bash
# Plays every flow, and a short monkey on each device, holding every frame to the same frame drawn whole from
# nothing (docs/driver.md), as many at a time as there are processors.
#
#     tools/checkFrames.sh BUILD_FOLDER
set -euo pipefail
[ $# -eq 1 ] || { echo "usage: $0 BUILD_FOLDER" >&2; exit 2; }
build=$1
cd "$(dirname "$(readlink -f "$0")")/.."

runs=()
while IFS= read -r flow; do
    runs+=("flow $flow")
done < <(find tests/flows -name '*.flow' | sort)
for seed in $(seq 21 29); do
    runs+=("monkey $seed")
done

run() {
    local kind=$1 what=$2 build=$3
    if [[ $kind == flow ]]; then
        tools/flow.sh --check-frames "$build" "$what" >/dev/null || { echo "failed: $what"; return 1; }
        return 0
    fi
    local devices=(android iphone ipad)
    local device=${devices[$((what % 3))]} folder=$build/checkFrames/monkey-$what
    mkdir -p "$folder"
    TZ=EST5EDT,M3.2.0,M11.1.0 "$build/bin/pikora-drive" --now 1798300000 --check-frames --shots "$folder" --steps 100 \
        --monkey "$what" --device "$device" --token demo >"$folder/flow.txt" 2>"$folder/log.txt" ||
        { tail -n 5 "$folder/log.txt"; echo "failed: monkey $what on $device; see $folder"; return 1; }
}
export -f run

printf '%s\n' "${runs[@]}" | xargs -P "$(nproc)" -I{} bash -c "run {} $build"
echo "every frame of ${#runs[@]} runs is the frame drawn whole from nothing"
