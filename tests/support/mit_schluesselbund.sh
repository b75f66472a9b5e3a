#!/bin/sh
# Runs a test program in its own D-Bus session with its own Secret Service: a
# gnome-keyring-daemon whose keyrings live in a temporary home and whose login keyring is
# unlocked with a fixed test password. The user's own keychain is never touched. Without
# dbus-run-session or gnome-keyring-daemon the program runs without a keychain and its
# keychain tests skip.
set -u
if ! command -v dbus-run-session >/dev/null 2>&1 || ! command -v gnome-keyring-daemon >/dev/null 2>&1; then
    DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/kavelo-bus "$@"
    exit $?
fi
heim=$(mktemp -d)
trap 'rm -rf "$heim"' EXIT
mkdir -p "$heim/daten" "$heim/konfig" "$heim/laufzeit"
chmod 700 "$heim/laufzeit"
HOME="$heim" XDG_DATA_HOME="$heim/daten" XDG_CONFIG_HOME="$heim/konfig" XDG_RUNTIME_DIR="$heim/laufzeit" \
    dbus-run-session -- sh -c '
        printf "kavelo-test" | gnome-keyring-daemon --unlock --components=secrets >/dev/null 2>&1
        "$@"
        code=$?
        # The daemon of this session ends with it.
        exit $code
    ' mit_schluesselbund "$@"
