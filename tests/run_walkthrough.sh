#!/usr/bin/env bash
# Plays one walkthrough script in a fresh save folder.
# Usage: run_walkthrough.sh NINEROOMS SCRIPT WORKDIR [FLAG ...]
# (further flags go to the runner, e.g. --canvas-height 2337)
set -eu
game=$1 script=$2 work=$3
shift 3
rm -rf "$work"; mkdir -p "$work"
# A script may name its starting scene on a first-line comment "# scene: NAME".
scene=$(sed -n '1s/^# *scene: *\([A-Za-z0-9]*\).*/\1/p' "$script")
args=(--headless --script "$script" --save-dir "$work" --scratch-save "$@")
[ -n "$scene" ] && args+=(--scene "$scene")
cd "$work"
exec "$game" "${args[@]}"
