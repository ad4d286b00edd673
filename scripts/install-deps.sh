#!/bin/sh
# Installs the Debian packages the game needs to build, run and test.
# Skips what is already installed; as a normal user it prints the command instead.
set -e

PACKAGES="
build-essential cmake pkg-config
libsdl2-dev libsdl2-image-dev libsdl2-ttf-dev libsdl2-mixer-dev libjpeg62-turbo-dev libpng-dev
libsqlite3-dev libcurl4-openssl-dev nlohmann-json3-dev libcairo2-dev libfontconfig-dev
fonts-noto-core fonts-wqy-microhei
libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
libssl-dev zlib1g-dev libbrotli-dev libhiredis-dev redis-server redis-tools
xvfb xauth clang libclang-rt-14-dev
"

missing=""
for p in $PACKAGES; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing="$missing $p"
    fi
done

if [ -z "$missing" ]; then
    exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
    echo "Missing packages:$missing"
    echo "Install them with: sudo apt-get install -y$missing"
    exit 1
fi

echo "Installing:$missing"
export DEBIAN_FRONTEND=noninteractive
apt-get update -qq
# shellcheck disable=SC2086
apt-get install -y -qq --no-install-recommends $missing
