#!/usr/bin/env bash
# The README's picture of "Отговори на класа", made again the same way: builds the
# answers-screenshot tool, fills a demo class of six pupils in a fresh folder under /tmp,
# and saves the window as a PNG.
#   scripts/screenshot-answers.sh              writes /tmp/lesson-answers.png
#   scripts/screenshot-answers.sh --docs       replaces docs/lesson-answers.png in the source tree
#   scripts/screenshot-answers.sh OUT.png      writes OUT.png
# BUILD names the build folder (build-screenshot by default); an existing one is used as it is configured.
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$PWD
out=/tmp/lesson-answers.png
case "${1:-}" in
  --docs) out="$source_dir/docs/lesson-answers.png"; mkdir -p "$source_dir/docs" ;;
  "") ;;
  -*) echo "usage: $0 [--docs | OUT.png]" >&2; exit 2 ;;
  *) out=$1 ;;
esac
build=${BUILD:-build-screenshot}
if [ ! -f "$build/CMakeCache.txt" ]; then
  cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
fi
cmake --build "$build" -j1 --target answers-screenshot >/dev/null

work=$(mktemp -d /tmp/lesson-answers-demo.XXXXXX)
trap 'rm -rf "$work"' EXIT
# The same fonts and size wherever it runs: no display, the metric-compatible faces.
QT_QPA_PLATFORM=offscreen XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" \
  "$build/tools/lesson-answers/answers-screenshot" "$work/class" "$out"
size=$(stat -c %s "$out")
echo "$out: $size bytes"
if [ "$size" -ge 153600 ]; then
  echo "the picture is over 150 KiB; keep it small for the README" >&2
  exit 1
fi
