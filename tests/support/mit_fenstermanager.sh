#!/usr/bin/env bash
# Runs a test program on a virtual X screen of 1280x800 (or the size in KAVELO_BILDSCHIRM, such as
# 1440x900) under a window manager (openbox), which places and frames the windows as a desktop
# does; skipped where Xvfb, openbox or xprop is missing.
# The X server picks a free display itself, so that programs started side by side never share one
# screen (or one window manager).
# Under the sanitizer build, leaks inside the system's libraries are not the program's.
[ -n "${LSAN_OPTIONS:-}" ] || export LSAN_OPTIONS="suppressions=$(cd "$(dirname "$0")" && pwd)/lsan.supp"
for programm in Xvfb openbox xprop; do
  if ! command -v "$programm" >/dev/null 2>&1; then
    echo "[  SKIPPED ] ${programm,,} fehlt"
    exit 0
  fi
done
ordner=$(mktemp -d)
x= wm=
# A window manager a test held back (stopped) is let go first, or it never ends.
trap 'kill -CONT $wm 2>/dev/null; kill $wm $x 2>/dev/null; wait 2>/dev/null; rm -rf "$ordner"' EXIT
Xvfb -displayfd 3 -screen 0 "${KAVELO_BILDSCHIRM:-1280x800}x24" -nolisten tcp 3>"$ordner/anzeige" 2>"$ordner/xvfb.log" &
x=$!
for i in $(seq 100); do
  [ -s "$ordner/anzeige" ] && break
  sleep 0.1
done
if ! [ -s "$ordner/anzeige" ]; then
  echo "Xvfb startet nicht:"
  cat "$ordner/xvfb.log"
  exit 2
fi
export DISPLAY=":$(tr -d '\n' <"$ordner/anzeige")"
# Its cache and settings in the temporary folder: the tests never touch the real home.
HOME="$ordner" XDG_CACHE_HOME="$ordner/cache" XDG_CONFIG_HOME="$ordner/config" openbox >"$ordner/openbox.log" 2>&1 &
wm=$!
# The windows are shown once the window manager manages windows: it names itself on the root
# window before it takes the first one, and a window mapped in between is never managed. A probe
# beside the test program maps windows until the window manager frames and lists one.
probe="$(dirname "$1")/kavelo_fenstermanager_probe"
if ! [ -x "$probe" ]; then
  echo "$probe fehlt (cmake --build … --target kavelo_fenstermanager_probe)"
  exit 2
fi
if ! "$probe" bereit; then
  echo "openbox verwaltet keine Fenster:"
  cat "$ordner/openbox.log"
  exit 2
fi
# Its process, for a test that holds it back to frame a window late.
KAVELO_FENSTERMANAGER_PID=$wm QT_QPA_PLATFORM=xcb "$@"
