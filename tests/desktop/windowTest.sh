#!/usr/bin/env bash
# Starts the real program on the present display, clicks "GET STARTED" with the mouse in a resized window, types the
# phone number on the keyboard and the start of the code into its field, and quits; every frame that the window shows
# on the way, and what the display then shows of it, must be the frame drawn whole from nothing.
set -euo pipefail

data=$(mktemp -d)
# No session bus, so that the user's keychain is left alone.
DBUS_SESSION_BUS_ADDRESS='' XDG_RUNTIME_DIR=$data "$1" --data "$data" --check-frames 2>"$data/log" &
game=$!
trap 'cat "$data/log"; kill $game 2>/dev/null || true; rm -rf "$data"' EXIT

window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Pikora$')
# Wider than the phone, so the click must be mapped past the bar at the left.
xdotool windowsize --sync "$window" 800 570 windowfocus "$window"

# The splash comes first, for as long as this machine needs.
until grep -q onboardGetStartedSelect "$data/log"; do
    kill -0 $game
    ((SECONDS < 90)) || { echo "The click never reached the button."; exit 1; }
    xdotool mousemove --window "$window" 400 510 click 1
    sleep 0.5
done

# The keyboard's digits work the keypad, once the screen has come in, and Enter sends the number.
until grep -q 'enterScene scripts.phone_loginLite' "$data/log"; do
    kill -0 $game
    ((SECONDS < 120)) || { echo "The keypad never came."; exit 1; }
    sleep 0.2
done
sleep 1
xdotool type --delay 50 2015550109
xdotool key BackSpace
xdotool type 0
xdotool key Return
until grep -q onboardSendCodeSelect "$data/log"; do
    kill -0 $game
    ((SECONDS < 150)) || { echo "The keyboard never sent the number."; exit 1; }
    sleep 0.2
done

# The code goes into the field's editor, which lies over the screen while it has the focus.
until grep -q 'enterScene scripts.phone_logInNative' "$data/log"; do
    kill -0 $game
    ((SECONDS < 180)) || { echo "The code's screen never came."; exit 1; }
    sleep 0.2
done
sleep 1
xdotool type --delay 100 12
sleep 1

xdotool key ctrl+q
wait $game
