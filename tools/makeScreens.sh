#!/usr/bin/env bash
# Draws the pictures of the README, docs/screens/*.png, by playing the demo. Run it after a change to what they show.
#
#     tools/makeScreens.sh [BUILD_FOLDER]      # default: build/release
set -euo pipefail
project=$(dirname "$(readlink -f "$0")")/..
build=${1:-$project/build/release}
width=240

# As a flow, so that the first step that fails stops it.
scratch=$(mktemp -d)
trap 'rm -r "$scratch"' EXIT
flow=$scratch/screens.flow
cat >"$flow" <<STEPS
wait 4000
expect-screen main
shot lobby.png $width
open lineupSelect sunday-slate
wait 1500
shot picks.png $width
open results live-slate
wait 3000
shot results.png $width
open scoreCenter
wait 3000
shot scores.png $width
open prizeWheelRewards
wait 3000
shot wheel.png $width
STEPS

# The time and place of the flows, so that countdowns and scores come out alike every time.
export TZ=EST5EDT,M3.2.0,M11.1.0
mkdir -p "$project/docs/screens"
if ! "$build/bin/pikora-drive" --now 1798300000 --token demo --device android --shots "$project/docs/screens" \
    --check-art "$flow" >"$scratch/answers.jsonl" 2>"$scratch/log.txt"; then
    tail -n 40 "$scratch/log.txt" >&2
    tail -n 1 "$scratch/answers.jsonl" | cut -c 1-300 >&2
    exit 1
fi
echo "The pictures are in docs/screens/."
