#!/usr/bin/env bash
# Composes resources/audio/intro.mp3, the fanfare of the big football contest. Needs sox and lame.
set -euo pipefail
output=$(dirname "$(readlink -f "$0")")/../resources/audio/intro.mp3
scratch=$(mktemp -d)
trap 'rm -r "$scratch"' EXIT

# Each chord: its length in seconds, then three brass voices and a bass.
chords=(
    "0.16 G4 E4 C4 C3" "0.16 G4 E4 C4 C3" "0.16 G4 E4 C4 C3" "0.72 C5 G4 E4 C3" "0.24 G4 E4 C4 G2"
    "0.48 C5 G#4 D#4 G#2" "0.48 D5 A#4 F4 A#2" "0.32 E5 C5 G4 C3" "0.16 D5 B4 G4 G2" "1.8 E5 C5 G4 C2"
)
notes=()
for chord in "${chords[@]}"; do
    read -r length first second third bass <<<"$chord"
    notes+=("$scratch/${#notes[@]}.wav")
    sox -R -r 44100 -c 4 -n -c 1 "${notes[-1]}" \
        synth "$length" sawtooth "$first" sawtooth "$second" sawtooth "$third" triangle "$bass" \
        remix - gain -6 lowpass 2600 fade q 0.02 "$length" 0.1
done
sox -R "${notes[@]}" -b 16 "$scratch/fanfare.wav" fade h 0 -0 0.9 pad 0 0.8 reverb 55 norm -2
lame --quiet -m m -b 64 "$scratch/fanfare.wav" "$output"
