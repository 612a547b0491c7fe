#!/usr/bin/env bash
# A short monkey for the test suite: random play from a fresh game, then from
# the save that play left, in one fresh save folder.
# Usage: run_monkey.sh NINEROOMS WORKDIR TAPS SEED
set -eu
game=$1 work=$2 taps=$3 seed=$4
rm -rf "$work"; mkdir -p "$work"
"$game" --headless --monkey "$taps" --seed "$seed" --save-dir "$work"
# The first play saves now and then; make sure the second starts from a save.
ls "$work" | grep -q save || "$game" --headless --monkey 1 --seed "$seed" --save-dir "$work" >/dev/null
"$game" --headless --monkey "$taps" --seed "$((seed + 1))" --save-dir "$work"
