#!/usr/bin/env bash
# Usage: tools/setup.sh [--help]
#
# Installs every Debian package the build, the tests, the benchmarks, the fuzzers and the
# format check need (Debian 12), configures and builds the library, then runs the game's whole
# start on the loopback servers (tools/demo.sh). Run it as the user who builds: as root it
# installs the packages itself, otherwise it calls sudo for the package step only (or, without
# sudo, says what to run as root). A second run only rebuilds what changed.
#
# KESRA_BUILD_DIR names the build folder (default: build), KESRA_CMAKE_ARGS adds arguments to
# its configuration (a new folder only), KESRA_JOBS the build's jobs (default: every core).
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/lib.sh
kesra_no_arguments setup "$@"
kesra_jobs setup

packages=(
  build-essential cmake ninja-build pkg-config python3 python3-numpy git
  zlib1g-dev libxml2-dev libtinyxml2-dev libcurl4-openssl-dev
  libprotobuf-dev protobuf-compiler nlohmann-json3-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  clang-14 libclang-rt-14-dev clang-format-14 lld
  libssl-dev openssl
  libegl-dev libgles-dev libegl-mesa0 libgl1-mesa-dri
  libpng-dev libjpeg62-turbo-dev libwebp-dev libfreetype-dev
  libsdl2-dev xvfb x11-apps
  fonts-wqy-microhei
  openjdk-17-jdk-headless
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    as_root=(env DEBIAN_FRONTEND=noninteractive)
  elif command -v sudo >/dev/null 2>&1; then
    as_root=(sudo env DEBIAN_FRONTEND=noninteractive)
  else
    echo "setup: these packages are missing and installing them needs root: ${missing[*]}" >&2
    echo "setup: as root, run: apt-get update && apt-get install -y --no-install-recommends ${missing[*]}" >&2
    echo "setup: then run tools/setup.sh again" >&2
    exit 1
  fi
  "${as_root[@]}" apt-get update
  "${as_root[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
fi

build_dir=${KESRA_BUILD_DIR:-build}
if [ ! -f "$build_dir/build.ninja" ]; then
  cmake -S . -B "$build_dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo ${KESRA_CMAKE_ARGS:-}
fi
cmake --build "$build_dir" --parallel "$jobs"
status=0
KESRA_BUILD_DIR="$build_dir" tools/demo.sh || status=$?
# Run whole under sudo, the build folder still goes to the caller, who then runs tools/test.sh
# without root.
if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_UID:-}" ]; then
  chown -R "$SUDO_UID:${SUDO_GID:-$SUDO_UID}" "$build_dir"
fi
exit "$status"
