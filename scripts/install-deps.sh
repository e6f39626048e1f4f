#!/usr/bin/env bash
# Installs every Debian package that building, testing and running TRVKCut needs.
# Idempotent; run as root (or through sudo) on Debian 12.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools libqt6sql6-sqlite libqt6sql6-psql postgresql qt6-multimedia-dev libgl-dev qt6-translations-l10n
    qt6-tools-dev qt6-l10n-tools
    libssl-dev
    libxlsxwriter-dev libzip-dev libgsf-1-dev libfreexl-dev libdxflib-dev qt6-svg-dev libglpk-dev libzint-dev
    python3-xlrd python3-openpyxl python3-xlwt python3-ezdxf poppler-utils libzxing-dev
    libbenchmark-dev
    fonts-wqy-microhei
    xvfb xauth sqlite3 openssl locales
    file lintian appstream desktop-file-utils xdg-utils shared-mime-info man-db
)

# The locales the tests run under besides C: a comma-decimal one and the program's own.
test_locales=(de_DE.UTF-8 zh_CN.UTF-8)

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
export DEBIAN_FRONTEND=noninteractive
if [ ${#missing[@]} -gt 0 ]; then
    "${as_root[@]}" apt-get update -q
    "${as_root[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

for l in "${test_locales[@]}"; do
    locale -a | grep -qix "${l/UTF-8/utf8}" && continue
    grep -qx "$l UTF-8" /etc/locale.gen || echo "$l UTF-8" | "${as_root[@]}" tee -a /etc/locale.gen >/dev/null
    "${as_root[@]}" locale-gen >/dev/null
done
