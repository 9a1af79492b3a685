# The Debian packages the build and the tests need; sourced by the scripts beside it.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libsimpleini-dev libbenchmark-dev scowl
    fonts-liberation fontconfig libpng-dev)
TEST_PACKAGES=(chromium nodejs xvfb xauth desktop-file-utils shared-mime-info poppler-utils
    default-jre-headless)
