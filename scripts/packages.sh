# The Debian packages the build and the tests need; sourced by the scripts beside it. The word lists (SCOWL's and
# Debian's lists of German, French, Spanish, Italian, Dutch and Portuguese) are read by the program itself.
# Qt's translation tools (lupdate, lrelease and their CMake functions) build the windows' translations; Qt's own
# translations are its dialogs' texts in the same languages.
BUILD_PACKAGES=(cmake ninja-build g++ pkg-config qt6-base-dev qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libgl-dev libsimpleini-dev libbenchmark-dev scowl
    wngerman wfrench wspanish witalian wdutch wportuguese fonts-liberation fontconfig libpng-dev zlib1g-dev)
TEST_PACKAGES=(chromium nodejs xvfb xauth desktop-file-utils shared-mime-info poppler-utils
    default-jre-headless)
