#!/usr/bin/env bash
# Installs every Debian package that building, running and testing Vantro Lite needs.
# Non-interactive and idempotent: returns at once when everything is present.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config clang-format
  libicu-dev libplist-dev libcurl4-openssl-dev gettext
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev-tools qt6-multimedia-dev qt6-sensors-dev
  libgl-dev libxkbcommon-dev
  qt6-qpa-plugins qt6-translations-l10n
  fonts-liberation2 fonts-dejavu-core fonts-noto-cjk
  locales
  python3 php-cli php-fpm nginx python3-aiosmtpd openssl
  desktop-file-utils appstream dpkg-dev qt6-svg-dev imagemagick
  clang libclang-rt-dev lld
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if ((${#missing[@]})); then
  echo "install-deps: installing ${missing[*]}"
  sudo_cmd=()
  if [ "$(id -u)" -ne 0 ]; then sudo_cmd=(sudo); fi
  export DEBIAN_FRONTEND=noninteractive
  "${sudo_cmd[@]}" apt-get update -qq
  "${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
fi

# Locales the formatting tests and the string tables run in.
wanted_locales=(en_US.UTF-8 ko_KR.UTF-8 de_DE.UTF-8 ja_JP.UTF-8 ar_EG.UTF-8 es_ES.UTF-8)
have=$(locale -a 2>/dev/null | tr '[:upper:]' '[:lower:]' | sed 's/utf8/utf-8/')
need_gen=0
for l in "${wanted_locales[@]}"; do
  lc=$(echo "$l" | tr '[:upper:]' '[:lower:]')
  if ! grep -qx "$lc" <<<"$have"; then
    need_gen=1
    if [ -f /etc/locale.gen ] && grep -q "^# *$l UTF-8" /etc/locale.gen; then
      sed -i "s/^# *$l UTF-8/$l UTF-8/" /etc/locale.gen
    elif ! grep -q "^$l UTF-8" /etc/locale.gen 2>/dev/null; then
      echo "$l UTF-8" >>/etc/locale.gen
    fi
  fi
done
if ((need_gen)); then
  locale-gen >/dev/null
fi
