#!/usr/bin/env bash
# Builds Velmora and runs every test (installing what is missing).
# Extra arguments go to CMake's configure step, e.g. -DVELMORA_SANITIZE=ON; BUILD_DIR picks the build folder,
# TEST_JOBS how many tests run at once (default one a core; CMAKE_BUILD_PARALLEL_LEVEL does the same for the build).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
"$root/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
if ! command -v npm >/dev/null; then
    "$root/scripts/ensure-packages.sh" npm
fi

# The browser tests' driver, the readers of .ipuz and .puz files and the page checkers (axe-core, vnu-jar), exactly
# as the lock file names them. No install script runs: vnu-jar's would fetch a Java runtime, and Debian's
# (default-jre-headless) is used instead.
browser="$root/tests/browser"
if [[ ! -d "$browser/node_modules/playwright-core" ]] || [[ "$browser/package-lock.json" -nt "$browser/node_modules" ]]; then
    (cd "$browser" && npm ci --ignore-scripts --no-audit --no-fund --loglevel=error)
fi

build="${BUILD_DIR:-$root/build}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo "$@" >/dev/null
cmake --build "$build"
ctest --test-dir "$build" --output-on-failure -j "${TEST_JOBS:-$(nproc)}"
