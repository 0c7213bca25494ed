#!/usr/bin/env bash
# Builds the lesson with its tests under AddressSanitizer and UndefinedBehaviorSanitizer
# into build-asan/ and runs the whole suite there: any report stops the test that made it.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-deps.sh"

# The same options for the test listing at build time as for the run.
# intercept_tls_get_addr=0: GCC 12's leak checker can misread a dynamic TLS block on
# Debian 12's glibc (seen after a full-size picture test as 0x15d2-0x8000026d4) and its
# tracer then crashes at exit; threads' static TLS is still scanned.
export ASAN_OPTIONS="halt_on_error=1:detect_leaks=1:abort_on_error=1:strict_string_checks=1:detect_stack_use_after_return=1:intercept_tls_get_addr=0"
export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
export QT_QPA_PLATFORM=offscreen

build="$here/build-asan"
cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=Debug -DLESSON_BUILD_TESTS=ON -DLESSON_SANITIZE=ON \
  -DLESSON_WERROR="${LESSON_WERROR:-OFF}" >/dev/null
cmake --build "$build" -j"$(nproc)"
cd "$build"
ctest --output-on-failure -j"$(nproc)"
