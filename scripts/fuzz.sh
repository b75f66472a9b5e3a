#!/usr/bin/env bash
# Builds a libFuzzer target with clang and runs it for FUZZ_SECONDS (default 60): with
# FUZZ_ZIEL=jahresdatei (default) the year-file reader from the golden year files, with
# FUZZ_ZIEL=import the import of bank statements from the statements of the tests.
set -euo pipefail
cd "$(dirname "$0")/.."
sekunden=${FUZZ_SECONDS:-60}
ziel=${FUZZ_ZIEL:-jahresdatei}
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
cmake --build "$build" -j "${JOBS:-4}" --target "kavelo_fuzz_$ziel"
korpus="$build/korpus_$ziel"
mkdir -p "$korpus"
if [ "$ziel" = import ]; then
  # The first byte of an input chooses the format.
  for f in tests/data/import/*.csv tests/data/import/*.txt; do
    [ -f "$f" ] && { printf '\000'; cat "$f"; } > "$korpus/$(basename "$f")"
  done
else
  cp -n tests/data/jahresdateien/*.kvd "$korpus/" 2>/dev/null || true
fi
cd "$build"
echo "Fuzzing ${sekunden} s"
mkdir -p funde
"fuzz/kavelo_fuzz_$ziel" -artifact_prefix=funde/ -max_total_time="$sekunden" -max_len=200000 -timeout=20 -rss_limit_mb=4096 "korpus_$ziel"
