#!/usr/bin/env bash
# Runs a test program on a virtual X screen of 1280x800 under a window manager (openbox), which
# places and frames the windows as a desktop does; skipped where Xvfb, openbox or xprop is missing.
for programm in xvfb-run openbox xprop; do
  if ! command -v "$programm" >/dev/null 2>&1; then
    echo "[  SKIPPED ] $programm fehlt"
    exit 0
  fi
done
exec xvfb-run -a -s "-screen 0 1280x800x24" bash -c '
  openbox >/dev/null 2>&1 &
  wm=$!
  # The windows are shown once the window manager has taken the screen.
  for i in $(seq 100); do
    xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id" && break
    sleep 0.1
  done
  QT_QPA_PLATFORM=xcb "$@"
  rc=$?
  kill "$wm"
  exit "$rc"' bash "$@"
