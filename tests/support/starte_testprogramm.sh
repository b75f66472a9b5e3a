#!/bin/sh
# Starts a test program. Right after a link the kernel can still refuse to run the new file
# ("Text file busy", exit 126); then it waits and tries again, for a few seconds at most.
# Under the sanitizer build, leaks inside the system's libraries are not the program's.
# A POSIX shell without subshells: it runs once for every test.
if [ -z "${LSAN_OPTIONS:-}" ]; then
  case $0 in
    /*) ordner=${0%/*} ;;
    */*) ordner=$(cd "${0%/*}" && pwd) ;;
    *) ordner=$PWD ;;
  esac
  export LSAN_OPTIONS="suppressions=$ordner/lsan.supp"
fi
versuch=1
while :; do
  "$@"
  rc=$?
  if [ "$rc" -ne 126 ] || [ "$versuch" -ge 10 ]; then
    exit "$rc"
  fi
  versuch=$((versuch + 1))
  sleep 0.5
done
