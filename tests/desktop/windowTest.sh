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

# Waits until the log has the line, failing with the message once the seconds since the start have passed.
awaitLog() {
    until grep -q "$1" "$data/log"; do
        kill -0 $game
        ((SECONDS < $2)) || { echo "$3"; exit 1; }
        sleep 0.2
    done
}

# The splash comes first, for as long as this machine needs.
until grep -q onboardGetStartedSelect "$data/log"; do
    kill -0 $game
    ((SECONDS < 90)) || { echo "The click never reached the button."; exit 1; }
    xdotool mousemove --window "$window" 400 510 click 1
    sleep 0.5
done

# The keyboard's digits work the keypad, once the screen has come in, and Enter sends the number.
awaitLog 'enterScene scripts.phone_loginLite' 120 "The keypad never came."
sleep 1
xdotool type --delay 50 2015550109
xdotool key BackSpace
xdotool type 0
xdotool key Return
awaitLog onboardSendCodeSelect 150 "The keyboard never sent the number."

# The code goes into the field's editor, which lies over the screen while it has the focus.
awaitLog 'enterScene scripts.phone_logInNative' 180 "The code's screen never came."
sleep 1
xdotool type --delay 100 12
sleep 1

xdotool key ctrl+q
wait $game
