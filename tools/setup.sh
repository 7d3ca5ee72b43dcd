#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when any is missing; packages named
# as arguments are added to them (tools/test-under-load.sh asks for stress-ng).
set -euo pipefail

packages=(g++-mingw-w64-x86-64 mingw-w64-tools wine wine64 fonts-wine xvfb xauth xdotool x11-utils
          cmake ninja-build googletest python3 python3-pyftpdlib imagemagick ccache fp-utils "$@")

missing=()
for p in "${packages[@]}"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -eq 0 ] || sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -q
"${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
