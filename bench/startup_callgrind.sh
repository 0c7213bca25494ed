#!/usr/bin/env bash
# Instructions (callgrind) from process start to the first frame, offscreen, of the
# lesson's start-up program and its two reference windows, with the ratios.
#   bench/startup_callgrind.sh [BUILD_DIR] [OUT_DIR]
# OUT_DIR keeps the callgrind files for callgrind_annotate (a temporary folder otherwise).
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
build="$(cd "${1:-$here/../build-bench}" && pwd)"
out="${2:-$(mktemp -d)}"
mkdir -p "$out"
out="$(cd "$out" && pwd)"
folder="$(mktemp -d)"
trap 'rm -rf "$folder"' EXIT
"$build/tools/lesson-config/lesson-config" write "$here/../tools/lesson-config/demo-profile.txt" "$folder/QUARN.UFG" >/dev/null

declare -A count
for program in startup_lesson startup_text_window startup_empty_window; do
    (cd "$folder" && QT_QPA_PLATFORM=offscreen valgrind --tool=callgrind --callgrind-out-file="$out/$program.out" \
        "$build/bench/$program" >/dev/null 2>&1)
    count[$program]=$(sed -n 's/^summary: //p;s/^totals: //p' "$out/$program.out" | head -n1 | cut -d' ' -f1)
    printf '%-22s %12s instructions\n' "$program" "${count[$program]}"
done
awk -v l="${count[startup_lesson]}" -v t="${count[startup_text_window]}" -v e="${count[startup_empty_window]}" 'BEGIN {
    printf "lesson / text window:  %.3f\nlesson / empty window: %.3f\nlesson minus text window: %.1f M\n",
        l / t, l / e, (l - t) / 1e6 }'
echo "callgrind files: $out"
