#!/usr/bin/env bash
# Builds the libFuzzer target of the year-file reader with clang and runs it for
# FUZZ_SECONDS (default 60), starting from the golden year files.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${FUZZ_SECONDS:-60}
probe='extern "C" int LLVMFuzzerTestOneInput(const char*, unsigned long) { return 0; }'
if ! command -v clang++ >/dev/null || ! echo "$probe" | clang++ -x c++ -fsanitize=fuzzer -o /dev/null - 2>/dev/null; then
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo=sudo
  echo "Installiere clang und die libFuzzer-Laufzeit"
  export DEBIAN_FRONTEND=noninteractive
  $sudo apt-get update
  $sudo apt-get install -y clang "libclang-rt-$(clang++ -dumpversion 2>/dev/null | cut -d. -f1)-dev" 2>/dev/null ||
    $sudo apt-get install -y clang libclang-rt-dev 2>/dev/null || $sudo apt-get install -y clang
fi
build=build/fuzz
if [ ! -f "$build/build.ninja" ]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ -DKAVELO_FUZZ=ON
fi
cmake --build "$build" -j "${JOBS:-4}" --target kavelo_fuzz_jahresdatei
mkdir -p "$build/korpus"
cp -n tests/data/jahresdateien/*.kvd "$build/korpus/" 2>/dev/null || true
cd "$build"
echo "Fuzzing ${sekunden} s"
mkdir -p funde
fuzz/kavelo_fuzz_jahresdatei -artifact_prefix=funde/ -max_total_time="$sekunden" -max_len=200000 -timeout=20 -rss_limit_mb=4096 korpus
