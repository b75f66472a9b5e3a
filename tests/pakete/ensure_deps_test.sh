#!/usr/bin/env bash
# The package step of make with stand-ins for dpkg-query, apt-get, sudo, id and locale on a PATH of
# their own: root, a user with sudo, a user without sudo or without the right to use it, a package
# missing, the locale missing; what each installs, says and answers.
set -u
skript=$(cd "$(dirname "$0")/../.." && pwd)/scripts/ensure-deps.sh
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
fehler=0

# The real tools the script needs, and nothing else of the system.
mkdir -p "$ordner/bin"
for t in bash grep tr dirname sed tee cat; do
  ln -s "$(command -v "$t")" "$ordner/bin/$t"
done
schreibe() { printf '#!%s\n%s\n' "$(command -v bash)" "$2" >"$ordner/bin/$1"; chmod +x "$ordner/bin/$1"; }
schreibe dpkg-query 'grep -qx "${@: -1}" "$FAKE/installiert" && echo "install ok installed"; exit 0'
schreibe apt-get 'echo "apt-get $*" >>"$FAKE/aufrufe"'
schreibe localedef 'echo "localedef $*" >>"$FAKE/aufrufe"'
schreibe locale 'cat "$FAKE/locales"'
schreibe id 'case "$1" in -u) echo "$FAKE_UID";; -un) echo anna;; -nG) echo "$FAKE_GRUPPEN";; esac'
sudo_stellvertreter='if [ "$1" = -n ]; then exit "$FAKE_SUDO_N"; fi; echo "sudo" >>"$FAKE/aufrufe"; "$@"'

# Fall: name | uid | groups | sudo (ja/nein) | sudo -n answer | missing package | locale present | target | status | calls | text
faelle=(
  "root, ein Paket fehlt|0|root|nein|1|libsodium-dev|ja||0|apt-get install -y libsodium-dev|Installiere fehlende Pakete: libsodium-dev"
  "mit sudo|1000|anna sudo|ja|1|libsodium-dev|ja||0|sudo apt-get install -y libsodium-dev|Installiere fehlende Pakete"
  "ohne sudo|1000|anna|nein|1|libsodium-dev|ja||1||sudo ist auf diesem Rechner nicht installiert"
  "sudo ohne Recht|1000|anna|ja|1|cmake|ja||1||der Benutzer anna darf sudo nicht benutzen"
  "ohne sudo, Root-Befehl|1000|anna|nein|1|cmake|ja||1||  apt-get install -y cmake"
  "Locale fehlt für die Tests|1000|anna|nein|1||nein|test|1||Es fehlt die Locale de_DE.UTF-8"
  "Locale und Paket, ein Befehl|1000|anna|nein|1|openbox|nein|test|1||apt-get install -y openbox && localedef -i de_DE"
  "Locale für make run nicht nötig|1000|anna|nein|1||nein||0||"
  "alles da|1000|anna|nein|1||ja|test|0||"
  "Paket nur für bench|1000|anna|nein|1|libbenchmark-dev|ja||0||"
  "Paket für bench gefragt|0|root|nein|1|libbenchmark-dev|ja|bench|0|apt-get install -y libbenchmark-dev|"
)
for fall in "${faelle[@]}"; do
  IFS='|' read -r name uid gruppen mit_sudo sudo_n fehlt locale_da ziel status aufrufe text <<<"$fall"
  export FAKE="$ordner/fall" FAKE_UID=$uid FAKE_GRUPPEN=$gruppen FAKE_SUDO_N=$sudo_n
  rm -rf "$FAKE" && mkdir -p "$FAKE"
  sed -e 's/#.*//' -e 's/[[:space:]].*//' -e '/^$/d' "$(dirname "$skript")/deps.txt" | grep -vx "$fehlt" >"$FAKE/installiert"
  if [ "$locale_da" = ja ]; then printf 'C\nC.utf8\nde_DE.utf8\n' >"$FAKE/locales"; else printf 'C\nPOSIX\n' >"$FAKE/locales"; fi
  rm -f "$ordner/bin/sudo"
  [ "$mit_sudo" = nein ] || schreibe sudo "$sudo_stellvertreter"
  ausgabe=$(env -i PATH="$ordner/bin" FAKE="$FAKE" FAKE_UID="$uid" FAKE_GRUPPEN="$gruppen" FAKE_SUDO_N="$sudo_n" \
    bash "$skript" $ziel 2>&1)
  echo_status=$?
  gerufen=
  [ ! -f "$FAKE/aufrufe" ] || gerufen=$(tr '\n' ' ' <"$FAKE/aufrufe" | sed 's/ $//')
  ok=1
  [ "$echo_status" = "$status" ] || ok=
  [ "$gerufen" = "$aufrufe" ] || ok=
  [ -z "$text" ] || grep -qF -- "$text" <<<"$ausgabe" || ok=
  if [ -n "$ok" ]; then
    echo "[       OK ] $name"
  else
    echo "[  FAILED  ] $name: Status $echo_status (erwartet $status), Aufrufe \"$gerufen\" (erwartet \"$aufrufe\")"
    echo "$ausgabe" | sed 's/^/    /'
    fehler=1
  fi
done
exit $fehler
