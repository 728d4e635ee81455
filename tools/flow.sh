#!/usr/bin/env bash
# Plays a flow as the tests do: with the options and on the devices that its header names, at a fixed time.
#
#     tools/flow.sh [--check-frames] BUILD_FOLDER FLOW [DEVICE...]
#
# Its pictures and the app's log go to BUILD_FOLDER/shots/<the flow's folder>/<its name>/<device>/. With
# --check-frames, every frame is painted and held to the same frame drawn whole from nothing (docs/driver.md).
set -euo pipefail
checks=()
if [[ ${1:-} == --check-frames ]]; then
    checks=(--check-frames)
    shift
fi
[ $# -ge 2 ] || { echo "usage: $0 [--check-frames] BUILD_FOLDER FLOW [DEVICE...]" >&2; exit 2; }
build=$1 flow=$2
shift 2

header() { sed -n "s/^# $1: *//p" "$flow"; }
mapfile -t options < <(header options | xargs -r printf '%s\n')
devices=${*:-$(header devices)}

# Saturday, December 26, 2026, 10:46:40 in New York.
now=1798300000
export TZ=EST5EDT,M3.2.0,M11.1.0

for device in ${devices:-android}; do
    shots=$build/shots/$(basename "$(dirname "$(readlink -f "$flow")")")/$(basename "$flow" .flow)/$device
    mkdir -p "$shots"
    if ! "$build/bin/pikora-drive" --now $now --device "$device" --shots "$shots" --check-art "${checks[@]}" "${options[@]}" "$flow" \
        >"$shots/answers.jsonl" 2>"$shots/log.txt"; then
        tail -n 80 "$shots/log.txt"
        echo "$flow failed on $device; see $shots"
        exit 1
    fi
    echo "$flow passed on $device; see $shots"
done
