#!/usr/bin/env bash
# Builds the lesson with its tests and runs the whole suite.
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
"$here/scripts/install-deps.sh"

build="$here/build-tests"
# CI sets LESSON_WERROR=ON: a warning then fails the build.
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DLESSON_BUILD_TESTS=ON -DLESSON_WERROR="${LESSON_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$(nproc)"
