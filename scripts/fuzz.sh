#!/usr/bin/env bash
# Builds the libFuzzer targets with clang into build-fuzz and runs each for FUZZ_SECONDS (default 60) on a copy of
# its seed corpus in fuzz/corpus, so the repository stays as it is. A crash, a sanitizer report, a failed check or
# an input that runs longer than 10 s stops that fuzzer and leaves the input in build-fuzz/artifacts; the others
# still run, and the script then exits with status 1.
# Extra arguments go to every fuzzer, e.g. -jobs=4 or -only_ascii=1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
"$root/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}" clang-14 libclang-rt-14-dev

seconds="${FUZZ_SECONDS:-60}"
build="${BUILD_DIR:-$root/build-fuzz}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DVELMORA_FUZZERS=ON -DVELMORA_BENCHMARKS=OFF -DVELMORA_WERROR=ON >/dev/null
cmake --build "$build" --target fuzz_settings fuzz_pages fuzz_puz

# A smaller quarantine than the default 256 MB keeps a long run well below libFuzzer's 2 GB memory limit.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1:quarantine_size_mb=64"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$build/artifacts"
failed=()
for fuzzer in settings pages puz; do
    corpus="$build/corpus/$fuzzer"
    rm -rf "$corpus"
    mkdir -p "$corpus"
    cp "$root/fuzz/corpus/$fuzzer"/* "$corpus/"
    echo "== fuzz_$fuzzer for $seconds s"
    "$build/fuzz/fuzz_$fuzzer" "$corpus" -dict="$root/fuzz/$fuzzer.dict" -max_total_time="$seconds" -timeout=10 \
        -max_len=4096 -artifact_prefix="$build/artifacts/fuzz_$fuzzer-" -print_final_stats=1 "$@" \
        || failed+=("fuzz_$fuzzer")
done
if [[ ${#failed[@]} -gt 0 ]]; then
    echo "Failed: ${failed[*]}; the inputs are in $build/artifacts" >&2
    exit 1
fi
