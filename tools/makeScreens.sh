#!/usr/bin/env bash
# Draws the pictures of the README, docs/screens/*.png, by playing the demo. Run it after a change to what they show.
#
#     tools/makeScreens.sh [BUILD_FOLDER]      # default: build/release
set -euo pipefail
project=$(dirname "$(readlink -f "$0")")/..
build=${1:-$project/build/release}
width=240

# As a flow, so that the first step that fails stops it.
flow=$(mktemp --suffix=.flow)
trap 'rm "$flow"' EXIT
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
"$build/bin/pikora-drive" --now 1798300000 --token demo --device android --shots "$project/docs/screens" --check-art \
    "$flow" >/dev/null
echo "The pictures are in docs/screens/."
