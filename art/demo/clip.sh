#!/bin/sh
# Makes clip.mp4, the experts' sample video, from the two rendered thumbnails. Needs ffmpeg; the build does not run it.
# Usage: art/demo/clip.sh build/dev/share/pikora-demo
set -e
ffmpeg -v error -y -loop 1 -t 7 -i "$1/videos/breakdown.png" -loop 1 -t 6 -i "$1/videos/preview.png" \
    -f lavfi -t 12 -i 'aevalsrc=0.15*exp(-6*mod(t\,0.5))*sin(2*PI*110*(3+mod(floor(2*t)\,4))*t):s=22050' \
    -filter_complex 'color=0x148AFF:960x12[bar];[0][1]xfade=slideleft:1:6[show];
        [show][bar]overlay=x=80*t-960:y=528:shortest=1,scale=640:360,fps=20,format=yuv420p' \
    -c:v libx264 -crf 30 -g 40 -c:a aac -b:a 24k -movflags +faststart -map_metadata -1 "$(dirname "$0")/clip.mp4"
