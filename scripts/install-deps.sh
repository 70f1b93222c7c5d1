#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing; packages
# named as arguments too (the benchmarks' references).
set -euo pipefail

packages=(
  g++ cmake ninja-build pkg-config make
  qt6-base-dev libjpeg-dev libjpeg-turbo-progs libgtest-dev
  fonts-dejavu-core fonts-liberation
  zlib1g-dev libx11-dev
  libspng-dev libwebp-dev libtiff-dev libheif-dev libjxl-dev liblcms2-dev nettle-dev
  netpbm webp libtiff-tools libheif-examples libavif-bin libjxl-tools liblcms2-utils
  python3-pil libgdk-pixbuf2.0-bin libvips-tools
  xvfb xdotool desktop-file-utils appstream man-db hicolor-icon-theme
  dpkg-dev lintian weston qt6-wayland libglib2.0-bin
  clang libclang-rt-14-dev llvm clang-tidy cppcheck
  imagemagick-6.q16
  "$@"
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update -qq
$sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
