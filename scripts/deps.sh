#!/usr/bin/env bash
# Installs what the build and the tests need on a fresh Debian 12 machine.
set -euo pipefail
PACKAGES=(
  cmake ninja-build g++ ccache pkg-config lld
  qt6-base-dev libgl-dev qt6-translations-l10n
  libgtest-dev libgmock-dev libbenchmark-dev liberfa-dev tzdata libcurl4-openssl-dev
  fonts-noto-core python3-fonttools libsqlite3-dev
  libfreexl-dev python3-xlwt
  fonts-liberation2
  xplanet astronomical-almanac
  marble-qt-data kstars-data
  libgif-dev
  poppler-utils libxlsxwriter-dev python3-openpyxl
  qtkeychain-qt6-dev openssl libssl-dev
  eatmydata
)
missing=()
for p in "${PACKAGES[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  SUDO=""
  [ "$(id -u)" -ne 0 ] && SUDO="sudo"
  $SUDO apt-get -o DPkg::Lock::Timeout=600 update -qq
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get -o DPkg::Lock::Timeout=600 install -y -qq --no-install-recommends "${missing[@]}"
fi
