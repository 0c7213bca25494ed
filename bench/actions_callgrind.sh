#!/usr/bin/env bash
# Instructions (callgrind) of each pupil's action, from the call to the end of its repaint,
# in a lesson's second round (the first pays the process's first-use costs).
#   bench/actions_callgrind.sh [BUILD_DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")" && pwd)"
exec "$here/operations_callgrind.sh" actions_bench "${1:-}"
