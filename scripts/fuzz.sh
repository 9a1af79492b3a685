#!/usr/bin/env bash
# Builds the libFuzzer targets (fuzz/fuzz_NAME.cpp) with clang into build-fuzz and runs each on a copy of its seed
# corpus in fuzz/corpus/NAME (with fuzz/NAME.dict), so the repository stays as it is. A crash, a sanitizer report,
# a failed check or an input that runs longer than 10 s stops that fuzzer and leaves the input in
# build-fuzz/artifacts; the others still run, and the script then exits with status 1.
# How long: arguments NAME=SECONDS (fuzz_NAME=SECONDS too) run only the fuzzers they name, each for its time;
# without any, every fuzzer runs for FUZZ_SECONDS_fuzz_NAME seconds, else FUZZ_SECONDS, else 60.
#   FUZZ_SECONDS=600 scripts/fuzz.sh          FUZZ_SECONDS_fuzz_options=3600 scripts/fuzz.sh
#   scripts/fuzz.sh wordlist=3600 options=3600
# Other arguments go to every fuzzer, e.g. -jobs=4 or -only_ascii=1.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
source "$root/scripts/packages.sh"
"$root/scripts/ensure-packages.sh" "${BUILD_PACKAGES[@]}" clang-14 libclang-rt-14-dev

declare -A seconds=()
options=()
for argument in "$@"; do
    if [[ $argument =~ ^(fuzz_)?([a-z0-9_]+)=([0-9]+)$ ]]; then
        seconds[${BASH_REMATCH[2]}]=${BASH_REMATCH[3]}
    else
        options+=("$argument")
    fi
done
fuzzers=()
named=${#seconds[@]}
for source in "$root"/fuzz/fuzz_*.cpp; do
    name=$(basename "$source" .cpp)
    name=${name#fuzz_}
    if [[ $named -eq 0 ]]; then
        time_variable="FUZZ_SECONDS_fuzz_$name"
        fuzzers+=("$name=${!time_variable:-${FUZZ_SECONDS:-60}}")
    elif [[ -n ${seconds[$name]:-} ]]; then
        fuzzers+=("$name=${seconds[$name]}")
        unset "seconds[$name]"
    fi
done
if [[ ${#seconds[@]} -gt 0 ]]; then
    echo "No such fuzzer: ${!seconds[*]} (fuzz/fuzz_NAME.cpp)" >&2
    exit 2
fi
build="${BUILD_DIR:-$root/build-fuzz}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++-14 \
    -DVELMORA_FUZZERS=ON -DVELMORA_BENCHMARKS=OFF -DVELMORA_WERROR=ON >/dev/null
targets=("${fuzzers[@]%=*}")
cmake --build "$build" --target "${targets[@]/#/fuzz_}"

# The quarantine, which catches uses after free, is 64 MB instead of ASan's 256 MB, to spare memory. ASan also keeps
# the stack of every allocation and release for its reports and never drops one. Debian's Qt has no frame pointers,
# so past a Qt frame the fast unwinder takes a word of the stack for a return address, often a heap address, which
# changes as blocks cycle through the quarantine: nearly every such block adds a stack. With the default 30 frames
# fuzz_pages grew by about 30 MB a minute, to 794 MB in 20 minutes (of 250 MB, 24 MB were live heap); with two frames,
# the allocator's caller the last, it stays near 160 MB and runs about a third faster. Replaying an artifact with
# ASAN_OPTIONS=fast_unwind_on_malloc=0:malloc_context_size=30 shows its full stacks.
export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:symbolize=1:quarantine_size_mb=64:malloc_context_size=2"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
mkdir -p "$build/artifacts"

# The fuzzers' temporary files (fuzz_settings writes a settings file in a QTemporaryDir on every execution) go to a
# folder of their own on the tmpfs /dev/shm, which about doubles fuzz_settings' executions per second against a
# disk; where /dev/shm is missing or not writable, the folder is made under $TMPDIR (default /tmp) instead. libFuzzer's
# own temporary files (-fork, -merge) go there too. A fuzzer that crashes leaves its QTemporaryDir behind, so the
# folder is removed when the script ends.
shm=/dev/shm
[[ -d $shm && -w $shm ]] || shm="${TMPDIR:-/tmp}"
fuzz_tmp=$(mktemp -d "$shm/velmora-fuzz.XXXXXX")
trap 'rm -rf "$fuzz_tmp"' EXIT
failed=()
for entry in "${fuzzers[@]}"; do
    fuzzer=${entry%=*}
    corpus="$build/corpus/$fuzzer"
    rm -rf "$corpus"
    mkdir -p "$corpus"
    cp "$root/fuzz/corpus/$fuzzer"/* "$corpus/"
    dictionary=()
    [[ -f $root/fuzz/$fuzzer.dict ]] && dictionary=(-dict="$root/fuzz/$fuzzer.dict")
    echo "== fuzz_$fuzzer for ${entry#*=} s"
    TMPDIR="$fuzz_tmp" "$build/fuzz/fuzz_$fuzzer" "$corpus" "${dictionary[@]}" \
        -max_total_time="${entry#*=}" -timeout=10 -max_len=4096 -artifact_prefix="$build/artifacts/fuzz_$fuzzer-" \
        -print_final_stats=1 "${options[@]}" \
        || failed+=("fuzz_$fuzzer")
done
if [[ ${#failed[@]} -gt 0 ]]; then
    echo "Failed: ${failed[*]}; the inputs are in $build/artifacts (replay one with" \
        "ASAN_OPTIONS=fast_unwind_on_malloc=0:malloc_context_size=30 $build/fuzz/<fuzzer> <input> for full stacks)" >&2
    exit 1
fi
