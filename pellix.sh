#!/usr/bin/env bash
# Sets up a Debian 12 machine for Pellix, builds it and plays or tests it.
#   ./pellix.sh play       install what is missing, build (Release), start the game
#   ./pellix.sh test       install what is missing, build (Release), run every test
#   ./pellix.sh sanitize   engine tests once more under AddressSanitizer and UBSan
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(g++ make cmake pkg-config libgtest-dev libbenchmark-dev
          qt6-base-dev libgl-dev libqrencode-dev libzbar-dev fonts-wqy-zenhei fonts-liberation)
BUILD_DIR=${BUILD_DIR:-build}
JOBS=$(nproc 2>/dev/null || echo 2)

install_missing() {
    local missing=()
    for pkg in "${PACKAGES[@]}"; do
        dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$pkg")
    done
    [ ${#missing[@]} -eq 0 ] && return
    echo "Installing: ${missing[*]}"
    local sudo=()
    [ "$(id -u)" -ne 0 ] && sudo=(sudo)
    "${sudo[@]}" apt-get update
    DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y --no-install-recommends "${missing[@]}"
}

build() {
    cmake -S . -B "$BUILD_DIR" -DCMAKE_BUILD_TYPE=Release "$@"
    cmake --build "$BUILD_DIR" -j "$JOBS"
}

case "${1:-}" in
play)
    install_missing
    build
    exec "$BUILD_DIR/app/pellix"
    ;;
test)
    install_missing
    build
    (cd "$BUILD_DIR" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$JOBS")
    ;;
sanitize)
    install_missing
    BUILD_DIR=build-sanitize build -DPELLIX_ENGINE_ONLY=ON -DPELLIX_BUILD_BENCH=OFF \
        -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
    (cd build-sanitize && ctest --output-on-failure -j "$JOBS")
    ;;
*)
    sed -n '2,5p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
