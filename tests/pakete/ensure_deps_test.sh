#!/usr/bin/env bash
# The package step of make with stand-ins for dpkg-query, apt-get, sudo, id, locale and cmake on a
# PATH of their own: root, a user with sudo, a user without sudo or without the right to use it, a
# package missing, the locale missing; what each installs, says and answers; the same through make
# itself, whose first message names all a target needs.
set -u
skript=$(cd "$(dirname "$0")/../.." && pwd)/scripts/ensure-deps.sh
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
fehler=0

# The real tools the script and make's recipes need, and nothing else of the system.
mkdir -p "$ordner/bin"
for t in bash grep tr dirname sed tee cat mkdir touch; do
  ln -s "$(command -v "$t")" "$ordner/bin/$t"
done
schreibe() { printf '#!%s\n%s\n' "$(command -v bash)" "$2" >"$ordner/bin/$1"; chmod +x "$ordner/bin/$1"; }
schreibe dpkg-query 'grep -qx "${@: -1}" "$FAKE/installiert" && echo "install ok installed"; exit 0'
schreibe apt-get 'echo "apt-get $*" >>"$FAKE/aufrufe"; [ "$1" != install ] || printf "%s\n" "${@:3}" >>"$FAKE/installiert"'
schreibe localedef 'echo "localedef $*" >>"$FAKE/aufrufe"; echo de_DE.utf8 >>"$FAKE/locales"'
schreibe locale 'cat "$FAKE/locales"'
schreibe id 'case "$1" in -u) echo "$FAKE_UID";; -un) echo anna;; -nG) echo "$FAKE_GRUPPEN";; esac'
# The build that follows the package step: make stops there.
schreibe cmake 'echo "cmake $*" >>"$FAKE/aufrufe"; exit 1'
sudo_stellvertreter='if [ "$1" = -n ]; then exit "$FAKE_SUDO_N"; fi; echo "sudo" >>"$FAKE/aufrufe"; "$@"'

# make with a copy of its files.
baum=$ordner/baum
mkdir -p "$baum/scripts"
cp "$(dirname "$skript")/../Makefile" "$baum/"
cp "$skript" "$(dirname "$skript")/deps.txt" "$baum/scripts/"
touch "$baum/CMakeLists.txt" "$baum/CMakePresets.json"

# Fall: name | uid | groups | sudo (ja/nein) | sudo -n answer | missing packages | locale present | target | status | calls | text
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
# Through make: a package of the build, one of the target and, for the tests, the locale missing
# together; the first message names them all, and with sudo or as root one apt-get brings them
# before the build starts.
localedef_aufruf="localedef -i de_DE -c -f UTF-8 -A /usr/share/locale/locale.alias de_DE.UTF-8"
make_faelle=(
  "make test ohne sudo|1000|anna|nein|1|cmake lintian|nein|test|2||apt-get install -y cmake lintian && localedef -i de_DE"
  "make test mit sudo|1000|anna sudo|ja|1|cmake lintian|nein|test|2|sudo apt-get install -y cmake lintian sudo $localedef_aufruf cmake --preset dev|"
  "make test als root|0|root|nein|1|cmake lintian|nein|test|2|apt-get install -y cmake lintian $localedef_aufruf cmake --preset dev|"
  "make run ohne sudo|1000|anna|nein|1|cmake xvfb|nein|run|2||apt-get install -y cmake xvfb"
  "make deb ohne sudo|1000|anna|nein|1|cmake dpkg-dev|ja|deb|2||apt-get install -y cmake dpkg-dev"
  "make bench ohne sudo|1000|anna|nein|1|cmake libbenchmark-dev|ja|bench|2||apt-get install -y cmake libbenchmark-dev"
  "make zufall ohne sudo|1000|anna|nein|1|cmake openbox|ja|zufall|2||apt-get install -y cmake openbox"
  "make format ohne sudo|1000|anna|nein|1|clang-format|ja|format|2||apt-get install -y clang-format"
)

pruefe() { # <fall> <command before the target...>
  IFS='|' read -r name uid gruppen mit_sudo sudo_n fehlt locale_da ziel status aufrufe text <<<"$1"
  shift
  export FAKE="$ordner/fall" FAKE_UID=$uid FAKE_GRUPPEN=$gruppen FAKE_SUDO_N=$sudo_n
  rm -rf "$FAKE" "$baum/build" && mkdir -p "$FAKE"
  muster=(-e '#')
  for p in $fehlt; do muster+=(-e "$p"); done
  sed -e 's/#.*//' -e 's/[[:space:]].*//' -e '/^$/d' "$(dirname "$skript")/deps.txt" |
    grep -vxF "${muster[@]}" >"$FAKE/installiert"
  if [ "$locale_da" = ja ]; then printf 'C\nC.utf8\nde_DE.utf8\n' >"$FAKE/locales"; else printf 'C\nPOSIX\n' >"$FAKE/locales"; fi
  rm -f "$ordner/bin/sudo"
  [ "$mit_sudo" = nein ] || schreibe sudo "$sudo_stellvertreter"
  ausgabe=$(env -i PATH="$ordner/bin" FAKE="$FAKE" FAKE_UID="$uid" FAKE_GRUPPEN="$gruppen" FAKE_SUDO_N="$sudo_n" \
    "$@" $ziel 2>&1)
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
}
for fall in "${faelle[@]}"; do
  pruefe "$fall" bash "$skript"
done
for fall in "${make_faelle[@]}"; do
  pruefe "$fall" "$(command -v make)" -s -C "$baum" JOBS=1
done
exit $fehler
