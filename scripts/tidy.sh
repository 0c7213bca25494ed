#!/usr/bin/env bash
# Runs clang-tidy with the repository's .clang-tidy over the program's and the tools' own
# sources (src/, app/, tools/), their own headers included and generated code (moc, resources,
# the build folders) left out, using the compiler commands of a configured and built build
# folder. .clang-tidy makes every finding an error, so any finding fails the run.
#   scripts/tidy.sh [BUILD_DIR]      default build-tests/, as ./run-tests.sh makes it
#   TIDY_JOBS=N scripts/tidy.sh      files checked at once (default: the number of cores)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$here/build-tests}" && pwd)"
if [ ! -f "$build/compile_commands.json" ]; then
  echo "tidy: $build has no compile_commands.json; configure and build it first (./run-tests.sh)" >&2
  exit 2
fi
# Debian's clang-tidy; run-clang-tidy comes with it.
command -v run-clang-tidy >/dev/null || { echo "tidy: clang-tidy is not installed (apt-get install clang-tidy)" >&2; exit 2; }

# The repository's own folders, as an anchored regular expression (the path's dots escaped).
root="$(printf '%s' "$here" | sed 's/[.[\*^$()+?{}|]/\\&/g')"
own="^$root/(src|app|tools)/"
# Only the findings are printed, not each file's count of warnings hidden in Qt's headers.
set +e
run-clang-tidy -quiet -p "$build" -j "${TIDY_JOBS:-$(nproc)}" -header-filter "$own" "$own.*\\.cpp\$" 2>&1 |
  grep -v -E '^[0-9]+ warnings? generated\.$'
status=("${PIPESTATUS[@]}")
exit "${status[0]}"
