#!/usr/bin/env bash
# Plays the real program in a real window: a click must take effect, the terminal must reach the stand-in's
# console, and closing must end it cleanly. It needs a display; CI runs it under xvfb-run.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/common.sh

data=$(mktemp -d)
log=$data/log
: >"$log"
# What the player would type into the terminal goes through this.
mkfifo "$data/terminal"
SDL_AUDIODRIVER=dummy ./play --data "$data" --size 640x960 --verbose <"$data/terminal" >"$log" 2>&1 &
game=$!
exec 4>"$data/terminal"
trap 'pkill -P "$game" || true; rm -rf "$data"' EXIT

# until_logged TEXT [COMMAND...]: repeats the command until the game has logged the text.
until_logged() {
    local text=$1
    shift
    for _ in {1..120}; do
        grep -qF "$text" "$log" && return
        "${@:-true}"
        sleep 0.5
    done
    cat "$log"
    fail "The game never logged \"$text\"."
}

click() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
}

log_in() {
    click 450 664  # the account field
    xdotool key --repeat 8 BackSpace
    xdotool type veteran
    click 320 844  # the start button
}

until_logged "login.LoginView"
window=$(xdotool search --sync --name Glyphbeast | head -n 1)
xdotool windowfocus --sync "$window"
until_logged "Scene:MainScene" log_in
echo "@veteran level 80" >&4
for _ in {1..20}; do grep -qx ok "$log" && break || sleep 0.5; done
grep -qx ok "$log" || fail "The stand-in's console did not answer."

python3 -B tests/close_window.py "$window"
wait "$game" || fail "The game ended with status $?."
! pgrep -f -- "--data $data/stand-in" || fail "The stand-in outlived the game."
echo "The real window logged in by clicks, its terminal reached the stand-in, and it closed cleanly."
