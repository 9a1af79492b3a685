# The Debian packages the build and the tests need; sourced by the scripts beside it. The word lists (SCOWL's and
# Debian's lists of German, French, Spanish, Italian, Dutch and Portuguese) are read by the program itself.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev libgl-dev libsimpleini-dev libbenchmark-dev scowl
    wngerman wfrench wspanish witalian wdutch wportuguese fonts-liberation fontconfig libpng-dev zlib1g-dev)
TEST_PACKAGES=(chromium nodejs xvfb xauth desktop-file-utils shared-mime-info poppler-utils
    default-jre-headless)
