#!/usr/bin/env bash
# Builds the lesson and starts it in a demo folder with every feature switched on.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh"

build="$here/build"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DLESSON_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)" --target boolean-lesson lesson-config

# The lesson reads its configuration from, and writes the pupil's files into, its current folder.
demo="${LESSON_DEMO_DIR:-$HOME/boolean-lesson-demo}"
mkdir -p "$demo"
"$build/tools/lesson-config/lesson-config" write "$here/tools/lesson-config/demo-profile.txt" "$demo/QUARN.UFG"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
  echo "There is no display here, so the lesson window cannot open; run it under a virtual display with: xvfb-run -a -s '-screen 0 1280x1024x24' $0"
  exit 1
fi
echo "Starting the lesson in $demo"
cd "$demo"
exec "$build/app/boolean-lesson"
