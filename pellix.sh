#!/usr/bin/env bash
# Sets up a Debian 12 machine for Pellix, builds it and plays or tests it.
#   ./pellix.sh play       install what is missing, build (Release), start the game
#   ./pellix.sh test       install what is missing, build (Release), run every test
#   ./pellix.sh sanitize   build everything with ASan, UBSan and LSan, run every test
#   ./pellix.sh package    build (Release) and check the Debian package pellix_<version>_<arch>.deb
#   ./pellix.sh package-trial  install that package with dpkg, start it, remove it (root only)
set -euo pipefail
cd "$(dirname "$0")"

PACKAGES=(g++ make cmake pkg-config clang-format libgtest-dev libbenchmark-dev
          qt6-base-dev qt6-base-private-dev libgl-dev libqrencode-dev libzbar-dev fonts-wqy-zenhei fonts-liberation
          librsvg2-bin desktop-file-utils appstream dpkg-dev lintian man-db devscripts
          qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
          xvfb dbus at-spi2-core python3-pyatspi orca openbox xdotool)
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
    # The build runs the test programs too (to list their tests), so the
    # sanitizers' settings hold for it as well as for the tests.
    export ASAN_OPTIONS=detect_leaks=1:detect_stack_use_after_return=1
    export LSAN_OPTIONS="suppressions=$PWD/tests/lsan-system-libraries.supp:print_suppressions=0"
    export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
    BUILD_DIR=build-sanitize build -DPELLIX_ENGINE_ONLY=OFF -DPELLIX_BUILD_BENCH=ON \
        -DCMAKE_BUILD_TYPE=Debug \
        -DCMAKE_CXX_FLAGS="-fsanitize=address,undefined -fno-sanitize-recover=all -fno-omit-frame-pointer"
    (cd build-sanitize && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j "$JOBS")
    ;;
package)
    install_missing
    build # the Release build of the test command, when it is there
    (cd "$BUILD_DIR" && cpack -G DEB)
    "$BUILD_DIR/dist/check-package.sh"
    ;;
package-trial)
    "$BUILD_DIR/dist/try-package-install.sh"
    ;;
*)
    sed -n '2,7p' "$0" | sed 's/^# \{0,1\}//'
    exit 2
    ;;
esac
