#!/usr/bin/env bash
# Installs the Debian packages the lesson needs to build, run and test, when missing.
set -euo pipefail

packages=(cmake make g++ qt6-base-dev qt6-base-private-dev qt6-translations-l10n libgl-dev libgtest-dev libgmock-dev
          fonts-liberation xvfb xauth dpkg-dev desktop-file-utils python3 poppler-utils)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing Debian packages: ${missing[*]}"
sudo=""
[ "$(id -u)" -ne 0 ] && sudo="sudo"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
