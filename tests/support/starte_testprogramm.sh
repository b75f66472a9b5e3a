#!/usr/bin/env bash
# Starts a test program. Right after a link the kernel can still refuse to run the new file
# ("Text file busy", exit 126); then it waits and tries again, for a few seconds at most.
# Under the sanitizer build, leaks inside the system's libraries are not the program's.
[ -n "${LSAN_OPTIONS:-}" ] || export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp"
for versuch in 1 2 3 4 5 6 7 8 9 10; do
  "$@"
  rc=$?
  [ "$rc" -eq 126 ] || exit "$rc"
  [ "$versuch" -eq 10 ] || sleep 0.5
done
exit "$rc"
