#!/usr/bin/env bash
# Installs the Debian packages of scripts/deps.txt that are missing: the untagged ones, which
# building and running need, and those tagged with one of the targets given (ensure-deps.sh
# test); for the tests also the German locale they run under. Without root it uses sudo;
# where that cannot be used it says, in German, the one command to run as root, and stops.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
ziele=" $* "

missing=()
while read -r pkg tags; do
  pkg=${pkg%%#*}
  tags=${tags%%#*}
  [ -n "$pkg" ] || continue
  if [ -n "${tags// /}" ]; then
    gebraucht=
    for t in $tags; do
      [[ $ziele == *" $t "* ]] && gebraucht=1
    done
    [ -n "$gebraucht" ] || continue
  fi
  if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$pkg")
  fi
done <"$here/deps.txt"

# The tests run under a German locale as well; it is generated when missing (with the locales
# package, which the list brings for them).
locale_fehlt=
if [[ $ziele == *" test "* ]] && ! locale -a 2>/dev/null | grep -qix 'de_DE\.utf-\?8'; then
  locale_fehlt=1
fi
[ ${#missing[@]} -gt 0 ] || [ -n "$locale_fehlt" ] || exit 0

# How this user becomes root, or why not.
als_root=() grund=
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null 2>&1; then
    grund="sudo ist auf diesem Rechner nicht installiert"
  elif ! sudo -n true 2>/dev/null && ! id -nG 2>/dev/null | tr ' ' '\n' | grep -qx -e sudo -e admin -e wheel; then
    grund="der Benutzer $(id -un 2>/dev/null) darf sudo nicht benutzen (er ist nicht in der Gruppe sudo)"
  else
    als_root=(sudo)
  fi
fi

locale_befehl="localedef -i de_DE -c -f UTF-8 -A /usr/share/locale/locale.alias de_DE.UTF-8"
root_befehl() {
  local b=()
  [ ${#missing[@]} -eq 0 ] || b+=("apt-get install -y ${missing[*]}")
  [ -z "$locale_fehlt" ] || b+=("$locale_befehl")
  local s=${b[0]}
  [ ${#b[@]} -lt 2 ] || s+=" && ${b[1]}"
  printf '%s' "$s"
}
abbrechen() {
  {
    echo "$1"
    echo "Bitte einmal als root ausführen (etwa nach \"su -\"):"
    echo "  $(root_befehl)"
    echo "und danach denselben make-Befehl noch einmal starten."
  } >&2
  exit 1
}
was_fehlt() {
  [ ${#missing[@]} -eq 0 ] || echo "Es fehlen Debian-Pakete: ${missing[*]}."
  [ -z "$locale_fehlt" ] || echo "Es fehlt die Locale de_DE.UTF-8, unter der die Tests laufen."
}
if [ -n "$grund" ]; then
  abbrechen "$(was_fehlt)
Zum Installieren braucht es Administratorrechte, aber $grund."
fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installiere fehlende Pakete: ${missing[*]}"
  export DEBIAN_FRONTEND=noninteractive
  if ! "${als_root[@]}" apt-get install -y "${missing[@]}"; then
    "${als_root[@]}" apt-get update &&
      "${als_root[@]}" apt-get install -y "${missing[@]}" ||
      abbrechen "Die Pakete ${missing[*]} konnten nicht installiert werden."
  fi
fi

if [ -n "$locale_fehlt" ]; then
  echo "Erzeuge die Locale de_DE.UTF-8"
  if [ -f /etc/locale.gen ] && command -v locale-gen >/dev/null 2>&1; then
    grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen ||
      "${als_root[@]}" sed -i 's/^# *\(de_DE\.UTF-8 UTF-8\)$/\1/' /etc/locale.gen
    grep -qx 'de_DE.UTF-8 UTF-8' /etc/locale.gen ||
      echo 'de_DE.UTF-8 UTF-8' | "${als_root[@]}" tee -a /etc/locale.gen >/dev/null
    "${als_root[@]}" locale-gen || abbrechen "Die Locale de_DE.UTF-8 konnte nicht erzeugt werden."
  else
    "${als_root[@]}" $locale_befehl || abbrechen "Die Locale de_DE.UTF-8 konnte nicht erzeugt werden."
  fi
fi
exit 0
