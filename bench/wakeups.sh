#!/usr/bin/env bash
# Wakeups of a running game: starts it with the given command, lets it settle,
# then counts the context switches of all its threads over a window and
# prints them per second, per thread and in all, with the CPU each thread
# and the whole process used (percent of one core).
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
# being preempted on a busy machine is not a wakeup) and CPU ticks.
sample() {
  for t in /proc/"$pid"/task/*; do
    [[ -r $t/status ]] || continue
    local ticks
    ticks=$(sed 's/^.*) //' "$t/stat" 2>/dev/null | awk '{print $12 + $13}')
    awk -v id="${t##*/}" -v name="$(cat "$t/comm" 2>/dev/null)" -v ticks="${ticks:-0}" \
      '/^voluntary_ctxt_switches/ {n = $2} END {print id, name, n, ticks}' "$t/status"
  done
}
process_ticks() { sed 's/^.*) //' /proc/"$pid"/stat | awk '{print $12 + $13}'; }
hz=$(getconf CLK_TCK)
before=$(sample)
ticks0=$(process_ticks)
sleep "$seconds"
after=$(sample)
ticks1=$(process_ticks)
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
trap - EXIT

# Threads that lived through the whole window (the process's CPU counts all).
join <(sort <<<"$before") <(sort <<<"$after") | awk -v s="$seconds" -v hz="$hz" -v cpu=$((ticks1 - ticks0)) '
  { d = $6 - $3; total += d; c = ($7 - $4) / hz / s * 100
    if (d > 0 || c > 0) printf "  %-16s %7.2f /s  %6.2f %% CPU\n", $2, d / s, c }
  END { printf "wakeups %.2f /s, CPU %.2f %% over %d s\n", total / s, cpu / hz / s * 100, s }'
