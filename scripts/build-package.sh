#!/usr/bin/env bash
# Builds the lesson's Debian package (release build, no tests) and prints where it is.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-deps.sh"

build="$here/build-package"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Release -DLESSON_BUILD_TESTS=OFF >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
cpack -G DEB >/dev/null
ls "$build"/boolean-lesson_*.deb
