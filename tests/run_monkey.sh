#!/usr/bin/env bash
# A short monkey for the test suite: random play from a fresh game, then from
# the save that play left, in one fresh save folder; then once more with a
# quarter of the save's writes failing.
# Usage: run_monkey.sh NINEROOMS WORKDIR TAPS SEED
set -eu
game=$1 work=$2 taps=$3 seed=$4
rm -rf "$work"; mkdir -p "$work"
"$game" --headless --monkey "$taps" --seed "$seed" --save-dir "$work"
# A clean play ends with a save: the second play resumes from it.
"$game" --headless --monkey "$taps" --seed "$((seed + 1))" --save-dir "$work"
"$game" --headless --monkey "$taps" --seed "$((seed + 2))" --save-dir "$work" --failing-saves 25
