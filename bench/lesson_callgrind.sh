#!/usr/bin/env bash
# Instructions (callgrind) per lesson tick without a step, per one-second step with the
# ribbon redrawn, per task-clock tick, and per resize pass against the bare setGeometry loop.
#   bench/lesson_callgrind.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
figures="$("$here/operations_callgrind.sh" lesson_bench "${1:-}")"
echo "$figures"
echo "$figures" | awk '/^layout pass/ {l = $(NF-1)} /^bare setGeometry loop/ {b = $(NF-1)}
     END { if (b > 0) printf "layout pass / bare setGeometry loop: %.3f\n", l / b }'
