#!/usr/bin/env bash
# Plays the real program with the mouse, in the X display that it is started in: from the intro to a saved doodle.
# The doodle is saved by back, or, given "close" or "terminate", by closing the window or by SIGTERM while it is open.
set -euo pipefail
quit=${2:-back}
command -v xdotool >/dev/null || { echo "xdotool is missing" && exit 77; }
folder=$(mktemp -d)
touch "$folder/settings.toml"
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$1" --verbose --size 270x480 --config "$folder/settings.toml" \
    --data-dir "$folder/data" --gallery-dir "$folder/gallery" 2>"$folder/log" &
app=$!
trap 'kill $app 2>/dev/null || true; wait $app || true; rm -rf "$folder"' EXIT
window=$(timeout 60 xdotool search --sync --onlyvisible --name Quorlin | head -1)

# Window pixels from the top left.
point() { xdotool mousemove --window "$window" "$1" "$2" sleep 0.05; }
tap() { point "$1" "$2" && xdotool click 1; }
logged() { grep -q "$1" "$folder/log"; }

# Repeats an act until its effect shows, so that a slow machine only takes longer.
repeat() {
    for _ in $(seq 200); do
        eval "$2" && return
        eval "$1"
        sleep 0.4
    done
    echo "\"$1\" never led to: $2" && cat "$folder/log" && exit 1
}

doodle() {
    point 110 220
    xdotool mousedown 1
    for x in 120 135 150 165; do point $x $((x + 100)); done
    xdotool mouseup 1
}

repeat : 'logged "AR availability"'
# Each menu reports its safe area twice, so the fourth line is the chooser's.
repeat 'tap 135 246' '(($(grep -c "New safe area" "$folder/log") >= 4))'
repeat 'tap 70 120' 'logged "GameNumber --Blank"'
repeat 'tap 70 120' 'logged "GameScene$"'
sleep 3
page="$folder/data/Category_Blank/BlankPage 1"

if [ "$quit" != back ]; then
    repeat doodle 'logged mousePosition'
    sleep 1
    if [ "$quit" = close ]; then "$(dirname "$0")/close_window.py" "$window"; else kill -TERM $app; fi
    wait $app || { tail -n 60 "$folder/log" && exit 1; }
    trap 'rm -rf "$folder"' EXIT
    logged Quitting && grep -qs '"x"' "$page.json" && test -s "$page.png" || { tail -n 60 "$folder/log" && exit 1; }
    exit 0
fi
# Back saves the page and asks; "no" returns to it, in case the page was not yet ready for the stroke.
repeat 'doodle; tap 24 26; sleep 2; tap 97 290' 'grep -qs "\"x\"" "$page.json"'
test -s "$page.png"

# An interrupt is a clean way out.
kill -INT $app
wait $app || { tail -n 60 "$folder/log" && exit 1; }
