#!/usr/bin/env bash
# Runs a benchmark program's --instructions mode under callgrind and prints the
# instructions per operation. The program dumps once per operation, each dump named
# "<operation> x<times>" after running it that many times.
#   bench/operations_callgrind.sh PROGRAM [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
program="$1"
build="$(cd "${2:-$here/../build-bench}" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out/cg.out" \
    "$build/bench/$program" --instructions >/dev/null 2>&1
for file in "$out"/cg.out.*; do
    name=$(sed -n 's/^desc: Trigger: Client Request: //p' "$file")
    [ -n "$name" ] || continue
    total=$(sed -n 's/^summary: //p;s/^totals: //p' "$file" | head -n1 | cut -d' ' -f1)
    awk -v name="$name" -v total="$total" 'BEGIN {
        times = name; sub(/.* x/, "", times); label = name; sub(/ x[0-9]+$/, "", label)
        printf "%-42s %10.0f instructions\n", label, total / times }'
done
