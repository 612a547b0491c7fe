#!/usr/bin/env bash
# Runs the wasm walkthrough runner ($NR_WASM_PROGRAM, a .js next to its
# .wasm) under node with the arguments given, as if it were a native program.
set -euo pipefail
[ -f "${NR_WASM_PROGRAM%.js}.wasm" ] || { echo "node_run: no ${NR_WASM_PROGRAM%.js}.wasm" >&2; exit 1; }
exec "${NR_NODE:-node}" --no-experimental-fetch "$NR_WASM_PROGRAM" "$@"
