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

# Debian's own checks, where lintian is installed (CI installs it): no error, no warning.
if command -v lintian >/dev/null; then
  lintian --fail-on error,warning "$deb" >"$scratch/lintian.log" 2>&1 ||
    fail "lintian finds errors or warnings: $(grep -E '^(E|W):' "$scratch/lintian.log")"
else
  echo "note: lintian is not installed, so the package was not checked by it"
fi

# Dependencies: Qt's widgets and screen plugin, and the lesson's fonts.
depends="$(dpkg-deb -f "$deb" Depends)"
for needed in libqt6widgets6 qt6-qpa-plugins fonts-liberation; do
  grep -q "$needed" <<<"$depends" || fail "Depends lacks $needed: $depends"
done
[ "$(dpkg-deb -f "$deb" Package)" = boolean-lesson ] || fail "the package is not named boolean-lesson"

# Exactly these files, nothing more (no tests, libraries or headers).
expected="./etc/boolean-lesson/QUARN.UFG
./etc/boolean-lesson/lesson-folder
./usr/bin/boolean-lesson
./usr/bin/lesson-answers
./usr/bin/lesson-config
./usr/bin/lesson-setup
./usr/libexec/boolean-lesson/boolean-lesson
./usr/libexec/boolean-lesson/install-class
./usr/libexec/boolean-lesson/lesson-setup
./usr/share/applications/boolean-lesson-answers.desktop
./usr/share/applications/boolean-lesson-setup.desktop
./usr/share/applications/boolean-lesson.desktop
./usr/share/boolean-lesson/demo-profile.txt
./usr/share/doc/boolean-lesson/changelog.gz
./usr/share/doc/boolean-lesson/computer-room.md.gz
./usr/share/doc/boolean-lesson/copyright
./usr/share/doc/boolean-lesson/docs/lesson-answers.png
./usr/share/icons/hicolor/scalable/apps/boolean-lesson-answers.svg
./usr/share/icons/hicolor/scalable/apps/boolean-lesson-setup.svg
./usr/share/icons/hicolor/scalable/apps/boolean-lesson.svg
./usr/share/lintian/overrides/boolean-lesson
./usr/share/man/man1/boolean-lesson.1.gz
./usr/share/man/man1/lesson-answers.1.gz
./usr/share/man/man1/lesson-config.1.gz
./usr/share/man/man1/lesson-setup.1.gz
./usr/share/polkit-1/actions/example.c-seed-a8ef3907.boolean-lesson.install-class.policy"
actual="$(dpkg-deb -c "$deb" | awk '$1 !~ /^d/ {print $6}' | LC_ALL=C sort)"
[ "$actual" = "$expected" ] || fail "file list differs:
$(diff <(echo "$expected") <(echo "$actual") || true)"

# The class configuration and the lesson-folder setting stay as a teacher changed them.
conffiles="$(dpkg-deb --ctrl-tarfile "$deb" | tar -xO ./conffiles 2>/dev/null || true)"
[ "$conffiles" = "/etc/boolean-lesson/QUARN.UFG
/etc/boolean-lesson/lesson-folder" ] || fail "the conffiles are not the class configuration and the lesson-folder setting: $conffiles"

root="$scratch/root"
dpkg -x "$deb" "$root"
classdir="$root/etc/boolean-lesson"
printed="$("$root/usr/bin/lesson-config" print "$classdir/QUARN.UFG")" || fail "the class configuration is no configuration file"
grep -qx 'identifier = QUARN' <<<"$printed" || fail "the class configuration is not this lesson's"
# The password prompt allows exactly one program, the helper that can only install the
# class configuration, under an action id in reverse-DNS form that the file is named by.
policy="$root/usr/share/polkit-1/actions/example.c-seed-a8ef3907.boolean-lesson.install-class.policy"
helper="$root/usr/libexec/boolean-lesson/install-class"
grep -q '<action id="example.c-seed-a8ef3907.boolean-lesson.install-class">' "$policy" ||
  fail "the polkit policy's action id is not the one its file is named by"
[ "$(grep -c '<action ' "$policy")" -eq 1 ] || fail "the polkit policy has more than one action"
[ "$(sed -n 's|.*<annotate key="org.freedesktop.policykit.exec.path">\(.*\)</annotate>.*|\1|p' "$policy")" = \
  /usr/libexec/boolean-lesson/install-class ] || fail "the polkit policy does not name the installed install-class helper"
grep -q '<allow_active>auth_admin</allow_active>' "$policy" || fail "the polkit policy does not ask for an administrator's password"
[ -x "$helper" ] || fail "the install-class helper the policy names is not installed"
# Run as root the way pkexec would, it refuses any argument (printing nothing of what the
# argument names) and anything on its input that is no configuration of this lesson, and
# this computer's class file is left alone. As another user it refuses to run at all.
if [ "$(id -u)" -eq 0 ]; then
  for secret in /etc/shadow /etc/passwd; do
    status=0
    "$helper" "$secret" </dev/null >"$scratch/helper.out" 2>&1 || status=$?
    [ "$status" -eq 2 ] || fail "install-class $secret did not refuse the argument (status $status)"
    if grep -q 'root:' "$scratch/helper.out"; then fail "install-class $secret printed what the file holds"; fi
    status=0
    "$helper" <"$secret" >"$scratch/helper.out" 2>&1 || status=$?
    [ "$status" -eq 1 ] || fail "install-class took $secret on its input (status $status)"
    if grep -q 'root:' "$scratch/helper.out"; then fail "install-class printed what $secret on its input holds"; fi
  done
else
  status=0
  "$helper" <"$classdir/QUARN.UFG" >"$scratch/helper.out" 2>&1 || status=$?
  [ "$status" -eq 2 ] || fail "install-class ran without root (status $status): $(cat "$scratch/helper.out")"
fi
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
grep -qx 'Name=Отговори на класа' "$apps/boolean-lesson-answers.desktop" || fail "the answers' menu entry has the wrong name"

# The installed programs start from their menu commands and keep running; the
# lesson folder is made on first use and the configuration written there is read.
# The launcher reads the class folder of the unpacked package, not this computer's /etc.
export HOME="$scratch/home" QT_QPA_PLATFORM=offscreen LESSON_CLASS_DIR="$classdir"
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
cmp -s "$classdir/QUARN.UFG" "$folder/QUARN.UFG" || fail "the first start did not bring the class configuration"
"$root/usr/bin/lesson-config" write "$root/usr/share/boolean-lesson/demo-profile.txt" "$folder/QUARN.UFG" ||
  fail "the installed lesson-config cannot write the demo profile"
# Read whole before searching: grep -q stopping early would break the pipe under pipefail.
printed="$("$root/usr/bin/lesson-config" print "$folder/QUARN.UFG")" || fail "the installed lesson-config cannot print"
grep -qx 'identifier = QUARN' <<<"$printed" || fail "the installed lesson-config cannot read back what it wrote"
starts boolean-lesson
starts lesson-setup
starts lesson-answers
# Its command line reads a class folder of pupils' lesson folders and writes the table.
# A pupil's folder is one that holds a file the lesson writes: here a saved answer to task 1.
mkdir -p "$scratch/class"
cp -r "$folder" "$scratch/class/ivan"
printf '1\r\n' >"$scratch/class/ivan/QUARN_01.TXT"
"$root/usr/bin/lesson-answers" export "$scratch/class" "$scratch/class.csv" 2>"$scratch/answers.log" ||
  fail "the installed lesson-answers cannot export a class: $(cat "$scratch/answers.log")"
grep -q 'ivan' "$scratch/class.csv" || fail "the exported table has no row for the pupil: $(cat "$scratch/class.csv")"

# The room guide is the README's section, and every manual page points to it.
guide="$root/usr/share/doc/boolean-lesson/computer-room.md.gz"
guidetext="$(zcat "$guide" 2>/dev/null)" || fail "the room guide $guide cannot be read"
grep -qF 'install -d -o root -g uchiteli -m 3773' <<<"$guidetext" ||
  fail "the room guide does not say how to prepare the share"
for page in "$root"/usr/share/man/man1/*.1.gz; do
  pagetext="$(zcat "$page")"
  grep -qF 'computer\-room.md.gz' <<<"$pagetext" || fail "$(basename "$page") does not point to the room guide"
done

# A computer room with real accounts, as root: two pupils and a teacher on a class folder
# prepared as the README says. Each pupil's work is theirs and the teacher's alone, and a
# folder one pupil planted for another, with links to the other's private files, is refused.
if [ "$(id -u)" -eq 0 ] && command -v runuser >/dev/null && command -v useradd >/dev/null; then
  tag="$$"
  pupil_a="lesson-a-$tag" pupil_b="lesson-b-$tag" teacher="lesson-t-$tag" teachers="lesson-teachers-$tag"
  accounts=()
  remove_accounts() {
    local account
    for account in "${accounts[@]}"; do userdel "$account" 2>/dev/null || true; done
    groupdel "$teachers" 2>/dev/null || true
  }
  trap 'remove_accounts; rm -rf "$scratch"' EXIT
  chmod 755 "$scratch"
  groupadd "$teachers"
  for account in "$pupil_a" "$pupil_b" "$teacher"; do
    useradd --no-create-home --home-dir "$scratch/home-$account" --shell /bin/sh "$account"
    accounts+=("$account")
    install -d -o "$account" -m 0700 "$scratch/home-$account"
  done
  usermod -aG "$teachers" "$teacher"
  room="$scratch/room"
  install -d -m 0755 "$room/etc"
  cp "$classdir/QUARN.UFG" "$room/etc/QUARN.UFG"
  chmod 0644 "$room/etc/QUARN.UFG"
  echo "$room/klas/%u" >"$room/etc/lesson-folder"
  install -d -o root -g "$teachers" -m 3773 "$room/klas"
  as() {  # as ACCOUNT COMMAND...: run with the account's rights and a clean environment
    local account="$1"
    shift
    runuser -u "$account" -- env -i HOME="$scratch/home-$account" PATH=/usr/bin:/bin QT_QPA_PLATFORM=offscreen \
      LESSON_CLASS_DIR="$room/etc" "$@"
  }
  lesson_as() {  # lesson_as ACCOUNT UMASK: the lesson from the menu; 124 when it was still open
    local status=0
    as "$1" sh -c "umask $2; exec timeout 4 '$root/usr/bin/boolean-lesson'" >"$scratch/lesson-$1.log" 2>&1 || status=$?
    echo "$status"
  }

  # Pupil B comes first and plants A's folder: open to all, with A's private files linked in.
  secret="private-$tag-$RANDOM"
  printf '%s\n' "$secret" >"$scratch/home-$pupil_a/private.txt"
  printf 'project of A\n' >"$scratch/home-$pupil_a/project.txt"
  chown "$pupil_a" "$scratch/home-$pupil_a/private.txt" "$scratch/home-$pupil_a/project.txt"
  chmod 0600 "$scratch/home-$pupil_a/private.txt" "$scratch/home-$pupil_a/project.txt"
  before="$(sha256sum "$scratch/home-$pupil_a/private.txt" "$scratch/home-$pupil_a/project.txt")"
  [ "$(lesson_as "$pupil_b" 022)" -eq 124 ] || fail "pupil B's lesson did not start: $(cat "$scratch/lesson-$pupil_b.log")"
  planted="$room/klas/$pupil_a"
  as "$pupil_b" sh -c "mkdir -m 777 '$planted' &&
    ln -s '$scratch/home-$pupil_a/project.txt' '$planted/QUARN.UFG' &&
    ln -s '$scratch/home-$pupil_a/private.txt' '$planted/QUARN_OTGOVORI.TXT'" || fail "pupil B could not plant A's folder"
  status="$(lesson_as "$pupil_a" 022)"
  grep -q 'а не ваша' "$scratch/lesson-$pupil_a.log" ||
    fail "A's launcher did not refuse a folder B made (status $status): $(cat "$scratch/lesson-$pupil_a.log")"
  [ "$(sha256sum "$scratch/home-$pupil_a/private.txt" "$scratch/home-$pupil_a/project.txt")" = "$before" ] ||
    fail "A's private files were changed through B's links"
  [ "$(find "$planted" -mindepth 1 | wc -l)" -eq 2 ] || fail "something was written into B's planted folder: $(ls -la "$planted")"
  copies="$(grep -rlF "$secret" "$room" "$scratch/home-$pupil_b" 2>/dev/null || true)"
  [ -z "$copies" ] || fail "A's private file was copied: $copies"

  # The administrator removes the planted folder; A's next start makes A's own, with no umask in the way.
  rm -rf "$planted"
  [ "$(lesson_as "$pupil_a" 000)" -eq 124 ] || fail "pupil A's lesson did not start: $(cat "$scratch/lesson-$pupil_a.log")"
  for account in "$pupil_a" "$pupil_b"; do
    folder_of="$room/klas/$account"
    [ "$(stat -c '%U %G %a' "$folder_of" 2>/dev/null)" = "$account $teachers 2750" ] ||
      fail "$account's lesson folder is not the pupil's with the teachers' group, mode 2750: $(stat -c '%U %G %a' "$folder_of" 2>&1)"
    cmp -s "$room/etc/QUARN.UFG" "$folder_of/QUARN.UFG" || fail "$account's first start did not bring the class configuration"
    # Written 0640 whatever the umask, the file takes the folder's group: the pupil's and the teachers' alone.
    [ "$(stat -c '%U %G %a' "$folder_of/QUARN.UFG" 2>/dev/null)" = "$account $teachers 640" ] ||
      fail "$account's configuration is not the pupil's with the teachers' group, mode 0640: $(stat -c '%U %G %a' "$folder_of/QUARN.UFG" 2>&1)"
    as "$teacher" cat "$folder_of/QUARN.UFG" >/dev/null 2>&1 || fail "the teacher cannot read $account's files"
    as "$teacher" ls "$folder_of" >/dev/null 2>&1 || fail "the teacher cannot list $account's folder"
  done
  as "$pupil_b" ls "$room/klas/$pupil_a" >/dev/null 2>&1 && fail "pupil B can list A's folder"
  as "$pupil_b" cat "$room/klas/$pupil_a/QUARN.UFG" >/dev/null 2>&1 && fail "pupil B can read A's files"
  as "$pupil_a" cat "$room/klas/$pupil_b/QUARN.UFG" >/dev/null 2>&1 && fail "pupil A can read B's files"
  as "$pupil_a" ls "$room/klas" >/dev/null 2>&1 && fail "a pupil can list the class folder"
  as "$teacher" ls "$room/klas" >/dev/null 2>&1 || fail "the teacher cannot list the class folder"

  # One folder per computer (%h): the first pupil's start makes it, and the next pupil still
  # gets a folder of their own inside it.
  install -d -o root -g "$teachers" -m 3773 "$room/pc"
  echo "$room/pc/%h" >"$room/etc/lesson-folder"
  for account in "$pupil_a" "$pupil_b"; do
    [ "$(lesson_as "$account" 077)" -eq 124 ] ||
      fail "$account's lesson did not start in a computer's folder: $(cat "$scratch/lesson-$account.log")"
    mine="$(find "$room/pc" -mindepth 2 -maxdepth 2 -name "$account")"
    [ -n "$mine" ] && [ "$(stat -c '%U %a' "$mine")" = "$account 2750" ] ||
      fail "$account has no folder of their own in the computer's folder: $(ls -lR "$room/pc")"
  done
else
  echo "note: not root, so the computer room was not tried with real accounts"
fi

if [ "$failures" -ne 0 ]; then
  echo "$failures package check(s) failed for $deb"
  exit 1
fi
echo "package checked: $deb"
