#!/usr/bin/env bash
# What a blind pupil hears: the lesson from build-tests/ (run-tests.sh builds it) on the
# screen-reader desk, driven by keys, with Orca's speech log checked (tests/desk/).
# Runs as root with no display: the desk starts its own and installs its Debian packages.
#   scripts/desk-tests.sh [BUILD_DIR]     ($LESSON_DESK_SCRIPT names another desk script)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
export LESSON_DESK_SCRIPT="${LESSON_DESK_SCRIPT:-$here/../shared/tools/screen-reader-desk.sh}"
if [ ! -f "$LESSON_DESK_SCRIPT" ]; then
  echo "desk test: no screen-reader desk at $LESSON_DESK_SCRIPT" >&2
  exit 1
fi
command -v python3 >/dev/null || {
  apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends python3 >/dev/null
}
# Bounded: a desk that hangs fails the run instead of holding CI.
exec timeout --kill-after=20 600 python3 "$here/tests/desk/speech_log_test.py" "${1:-$here/build-tests}"
