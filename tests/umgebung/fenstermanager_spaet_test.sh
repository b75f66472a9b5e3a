#!/usr/bin/env bash
# The window-manager harness against a window manager that names itself on the root window and
# only manages windows a moment later: the test program's first window, mapped at once, must be
# managed and exposed. Arguments: the probe, the harness script.
set -u
probe=$1 harness=$2
echt=$(command -v openbox) || { echo "[  SKIPPED ] openbox fehlt"; exit 0; }
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
# Found first on the path: openbox, held back for 1.5 s after it took the screen.
cat >"$ordner/openbox" <<SKRIPT
#!/bin/sh
exec "$probe" zoegernd 1500 "$echt" "\$@"
SKRIPT
chmod +x "$ordner/openbox"
PATH="$ordner:$PATH" "$harness" "$probe" sofort
