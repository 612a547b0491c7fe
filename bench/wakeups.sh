#!/usr/bin/env bash
# Wakeups of a running game: starts it with the given command, lets it settle,
# then counts the context switches of all its threads over a window and
# prints them per second, per thread and in all.
#   bench/wakeups.sh [--settle S] [--seconds S] -- COMMAND...
set -euo pipefail
settle=5 seconds=30
while [[ $# -gt 0 && $1 != -- ]]; do
  case $1 in
    --settle) settle=$2; shift 2 ;;
    --seconds) seconds=$2; shift 2 ;;
    *) echo "wakeups.sh: unknown option $1" >&2; exit 2 ;;
  esac
done
[[ ${1:-} == -- ]] && shift
[[ $# -gt 0 ]] || { echo "usage: wakeups.sh [--settle S] [--seconds S] -- COMMAND..." >&2; exit 2; }

"$@" >/dev/null 2>&1 &
pid=$!
trap 'kill "$pid" 2>/dev/null || true' EXIT
sleep "$settle"

# One line a thread: id name voluntary switches (each a sleep it woke from;
# being preempted on a busy machine is not a wakeup).
sample() {
  for t in /proc/"$pid"/task/*; do
    [[ -r $t/status ]] || continue
    awk -v id="${t##*/}" -v name="$(cat "$t/comm" 2>/dev/null)" \
      '/^voluntary_ctxt_switches/ {n = $2} END {print id, name, n}' "$t/status"
  done
}
before=$(sample)
sleep "$seconds"
after=$(sample)
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
trap - EXIT

join <(sort <<<"$before") <(sort <<<"$after") | awk -v s="$seconds" '
  { d = $NF - $(NF-1); total += d; if (d > 0) printf "  %-16s %7.2f /s\n", $2, d / s }
  END { printf "wakeups %.2f /s over %d s\n", total / s, s }'
