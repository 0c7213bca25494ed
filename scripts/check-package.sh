#!/usr/bin/env bash
# Packs a built tree into the Debian package, unpacks it into a scratch root and
# checks its files, its dependencies, its desktop entries, and that the installed
# programs start and run in the lesson folder.
#   scripts/check-package.sh BUILD_DIR   pack the given configured and built tree
#   scripts/check-package.sh             build the release package first
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

if ! command -v desktop-file-validate >/dev/null || ! command -v dpkg-shlibdeps >/dev/null; then
  sudo=""
  [ "$(id -u)" -ne 0 ] && sudo="sudo"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends desktop-file-utils dpkg-dev
fi

scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
if [ $# -ge 1 ]; then
  (cd "$1" && cpack -G DEB -B "$scratch/out" >/dev/null)
  deb="$(ls "$scratch"/out/boolean-lesson_*.deb)"
else
  deb="$("$here/scripts/build-package.sh" | tail -n 1)"
fi

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

# Dependencies: Qt's widgets and screen plugin, and the lesson's fonts.
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libqt6widgets6 qt6-qpa-plugins fonts-liberation; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = boolean-lesson ] || fail "the package is not named boolean-lesson"

# Exactly these files, nothing more (no tests, libraries or headers).
expected="./usr/bin/boolean-lesson
./usr/bin/lesson-config
./usr/bin/lesson-setup
./usr/libexec/boolean-lesson/boolean-lesson
./usr/libexec/boolean-lesson/lesson-setup
./usr/share/applications/boolean-lesson-setup.desktop
./usr/share/applications/boolean-lesson.desktop
./usr/share/boolean-lesson/demo-profile.txt
./usr/share/icons/hicolor/scalable/apps/boolean-lesson-setup.svg
./usr/share/icons/hicolor/scalable/apps/boolean-lesson.svg"
actual="$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | LC_ALL=C sort)"
[ "$actual" = "$expected" ] || fail "file list differs:
$(diff <(echo "$expected") <(echo "$actual") || true)"

root="$scratch/root"
dpkg -x "$deb" "$root"
apps="$root/usr/share/applications"
for entry in "$apps"/*.desktop; do
  desktop-file-validate "$entry" || fail "$(basename "$entry") is not a valid desktop entry"
  program="$(sed -n 's/^Exec=//p' "$entry")"
  icon="$(sed -n 's/^Icon=//p' "$entry")"
  [ -x "$root/usr/bin/$program" ] || fail "$(basename "$entry") starts $program, which is not in /usr/bin"
  grep -q '<svg' "$root/usr/share/icons/hicolor/scalable/apps/$icon.svg" 2>/dev/null ||
    fail "$(basename "$entry") shows the icon $icon, which is not installed"
  grep -q '^Categories=Education;' "$entry" || fail "$(basename "$entry") is not in the Education menu"
done
grep -qx 'Name=Булеви функции. Базис' "$apps/boolean-lesson.desktop" || fail "the lesson's menu entry has the wrong name"
grep -qx 'Name=Настройка на урока' "$apps/boolean-lesson-setup.desktop" || fail "the setup's menu entry has the wrong name"

# The installed programs start from their menu commands and keep running; the
# lesson folder is made on first use and the configuration written there is read.
export HOME="$scratch/home" QT_QPA_PLATFORM=offscreen
mkdir -p "$HOME"
folder="$HOME/Урок-Булеви-функции"
starts() {
  local status=0
  timeout 4 "$root/usr/bin/$1" >"$scratch/$1.log" 2>&1 || status=$?
  # 124: still running when the time was up, as a window that opened should be.
  [ "$status" -eq 124 ] || fail "$1 ended by itself (status $status): $(cat "$scratch/$1.log")"
}
starts boolean-lesson
[ -d "$folder" ] || fail "the lesson folder $folder was not created"
"$root/usr/bin/lesson-config" write "$root/usr/share/boolean-lesson/demo-profile.txt" "$folder/QUARN.UFG" ||
  fail "the installed lesson-config cannot write the demo profile"
# Read whole before searching: grep -q stopping early would break the pipe under pipefail.
printed="$("$root/usr/bin/lesson-config" print "$folder/QUARN.UFG")" || fail "the installed lesson-config cannot print"
grep -qx 'identifier = QUARN' <<<"$printed" || fail "the installed lesson-config cannot read back what it wrote"
starts boolean-lesson
starts lesson-setup

if [ "$failures" -ne 0 ]; then
  echo "$failures package check(s) failed for $deb"
  exit 1
fi
echo "package checked: $deb"
