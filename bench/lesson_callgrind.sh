#!/usr/bin/env bash
# Instructions (callgrind) per lesson tick without a step, per one-second step with the
# ribbon redrawn, per task-clock tick, and per resize pass against the bare setGeometry loop.
#   bench/lesson_callgrind.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../build-bench}" && pwd)"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out/cg.out" \
    "$build/bench/lesson_bench" --instructions >/dev/null 2>&1
# Each dump is named "<operation> x<times>"; print the instructions per operation.
for file in "$out"/cg.out.*; do
    name=$(sed -n 's/^desc: Trigger: Client Request: //p' "$file")
    [ -n "$name" ] || continue
    total=$(sed -n 's/^summary: //p;s/^totals: //p' "$file" | head -n1 | cut -d' ' -f1)
    awk -v name="$name" -v total="$total" 'BEGIN {
        times = name; sub(/.* x/, "", times); label = name; sub(/ x[0-9]+$/, "", label)
        printf "%-42s %10.0f instructions\n", label, total / times }'
done | tee "$out/figures.txt"
awk '/^layout pass/ {l = $(NF-1)} /^bare setGeometry loop/ {b = $(NF-1)}
     END { if (b > 0) printf "layout pass / bare setGeometry loop: %.3f\n", l / b }' "$out/figures.txt"
