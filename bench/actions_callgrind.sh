#!/usr/bin/env bash
# Instructions (callgrind) of each pupil's action, from the call to the end of its repaint,
# in a lesson's second round (the first pays the process's first-use costs).
#   bench/actions_callgrind.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../build-bench}" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out/cg.out" \
    "$build/bench/actions_bench" --instructions >/dev/null 2>&1
for file in "$out"/cg.out.*; do
    name=$(sed -n 's/^desc: Trigger: Client Request: //p' "$file")
    [ -n "$name" ] || continue
    total=$(sed -n 's/^summary: //p;s/^totals: //p' "$file" | head -n1 | cut -d' ' -f1)
    printf '%-40s %12s instructions\n' "${name% x1}" "$total"
done
