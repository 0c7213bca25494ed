#!/usr/bin/env bash
# Fails when a C++ file differs from what .clang-format makes of it; prints the first differences.
#   scripts/format-check.sh          (run from anywhere; checks the files git tracks)
#   scripts/format-check.sh --fix    (formats them in place)
set -euo pipefail
cd "$(dirname "$0")/.."
if ! command -v clang-format >/dev/null; then
  apt-get update -qq
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends clang-format >/dev/null
fi
mapfile -t files < <(git ls-files '*.cpp' '*.h')
if [ "${1:-}" = --fix ]; then
  clang-format -i "${files[@]}"
  exit 0
fi
found="$(mktemp)"
trap 'rm -f "$found"' EXIT
if ! clang-format --dry-run --Werror "${files[@]}" 2>"$found"; then
  head -40 "$found"
  echo "format check: $(grep -c 'error:' "$found") places differ from .clang-format (scripts/format-check.sh --fix)"
  exit 1
fi
echo "format check: ${#files[@]} files as .clang-format has them"
