#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz/ and runs each for a
# bounded time on its committed seeds (fuzz/corpus/) and its growing corpus
# (build-fuzz/corpus/). Stops with an error at the first crash, hang, sanitizer
# report or broken lesson rule; the input is kept in build-fuzz/artifacts/.
#   scripts/fuzz.sh [SECONDS] [TARGET...]   default 60 seconds for each of the four targets
#   FUZZ_RUNS=N scripts/fuzz.sh 0 TARGET    run N inputs instead of a time
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(config_file_fuzz config_applied_fuzz profile_fuzz task_rows_fuzz)

"$here/scripts/install-deps.sh"
# libFuzzer comes with clang's runtime libraries.
missing=()
for p in clang libclang-rt-14-dev; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

build="$here/build-fuzz"
CXX=clang++ CC=clang cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLESSON_BUILD_TESTS=OFF \
  -DLESSON_BUILD_FUZZ=ON -DLESSON_WERROR="${LESSON_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j"$(nproc)" --target "${targets[@]}"

mkdir -p "$build/artifacts"
# Allocation stacks are not recorded (a fifth of the time goes there); run a
# failing input again with ASAN_OPTIONS unset to see where its memory came from.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=1:malloc_context_size=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen
for target in "${targets[@]}"; do
  work="$build/corpus/$target"
  mkdir -p "$work"
  limits=(-max_total_time="$seconds")
  [ -n "${FUZZ_RUNS:-}" ] && limits=(-runs="$FUZZ_RUNS")
  options=()
  [ -f "$here/fuzz/$target.options" ] && read -r -a options < "$here/fuzz/$target.options"
  options=("${options[@]//@FUZZ@/$here/fuzz}")
  echo "== $target: ${limits[*]}"
  log="$build/$target.log"
  # A hang is an input that takes more than 10 seconds.
  if ! "$build/fuzz/$target" "${limits[@]}" -timeout=10 -rss_limit_mb=2048 -print_final_stats=1 \
       -artifact_prefix="$build/artifacts/$target-" "${options[@]}" "$work" "$here/fuzz/corpus/$target" >"$log" 2>&1; then
    tail -n 60 "$log"
    echo "== $target FAILED; the input is in $build/artifacts/" >&2
    exit 1
  fi
  grep -E "^stat::(number_of_executed_units|average_exec_per_sec|peak_rss_mb)|^Done" "$log" || true
  echo "   corpus: $(ls "$work" | wc -l) inputs"
done
