#!/usr/bin/env bash
# Checks the installed program and its Debian package, each in a folder of its own:
#   pruefe_installation.sh <check> <build folder> [<window probe>]
# dateien:         `cmake --install` into a temporary /usr puts every file at its place, and nothing else
# desktopeintrag:  the desktop entry passes desktop-file-validate; its program and icon are installed
# metainfo:        the AppStream file passes `appstreamcli validate-tree` (it names the installed desktop entry)
# dateitypen:      the installed MIME package gives the program's files their kinds
# paket:           `cpack -G DEB` builds the package with its dependencies and files; the program from
#                  it starts offscreen on a fresh HOME and shows its first window with its pictures
# lintian:         lintian finds neither error nor warning in that package; its changelog is of its version
# Skipped where a tool is missing.
set -uo pipefail
aufgabe=$1
bau=$(cd "$2" && pwd)
sonde=${3:-}
ordner=$(mktemp -d)
trap 'rm -rf "$ordner"' EXIT
kennung=de.kavelo.KAVELO

# Every installed file, relative to /usr.
erwartet="bin/kavelo
share/applications/$kennung.desktop
share/doc/kavelo/changelog.gz
share/doc/kavelo/copyright
share/icons/hicolor/128x128/apps/$kennung.png
share/icons/hicolor/256x256/apps/$kennung.png
share/icons/hicolor/48x48/apps/$kennung.png
share/man/man1/kavelo.1.gz
share/metainfo/$kennung.metainfo.xml
share/mime/packages/$kennung.xml"

fehler() {
  echo "FEHLER: $*"
  exit 1
}

braucht() {
  for programm in "$@"; do
    if ! command -v "$programm" >/dev/null 2>&1; then
      echo "[  SKIPPED ] $programm fehlt"
      exit 0
    fi
  done
}

installieren() {
  cmake --install "$bau" --prefix "$ordner/root/usr" >"$ordner/install.log" 2>&1 ||
    { cat "$ordner/install.log"; fehler "cmake --install schlägt fehl"; }
  usr=$ordner/root/usr
}

dateiliste_vergleichen() { # <list found> <what>
  if [ "$1" != "$erwartet" ]; then
    diff <(echo "$erwartet") <(echo "$1")
    fehler "$2 weicht von den erwarteten Dateien ab (< erwartet, > gefunden)"
  fi
}

# `cpack -G DEB` into a folder of its own: $paket, of $version.
paket_bauen() {
  braucht cpack dpkg-deb dpkg-shlibdeps file
  (cd "$bau" && cpack -G DEB -B "$ordner/paket") >"$ordner/cpack.log" 2>&1 ||
    { cat "$ordner/cpack.log"; fehler "cpack -G DEB schlägt fehl"; }
  version=$(sed -n 's/^set(CPACK_PACKAGE_VERSION "\(.*\)")$/\1/p' "$bau/CPackConfig.cmake")
  paket=$ordner/paket/kavelo_${version}_$(dpkg --print-architecture).deb
  [ -f "$paket" ] || fehler "$(basename "$paket") fehlt: $(ls "$ordner/paket")"
}

# The value of a key of the desktop entry's main group.
eintrag() { sed -n "s/^$1=//p" "$usr/share/applications/$kennung.desktop" | head -n 1; }

case $aufgabe in
dateien)
  installieren
  dateiliste_vergleichen "$(cd "$usr" && find . -type f -o -type l | sed 's|^\./||' | sort)" "Der installierte Baum"
  [ -x "$usr/bin/kavelo" ] || fehler "bin/kavelo ist nicht ausführbar"
  for groesse in 48 128 256; do
    datei=$usr/share/icons/hicolor/${groesse}x$groesse/apps/$kennung.png
    # PNG width and height stand big-endian at bytes 16 and 20.
    masse=$(od -An -tu1 -j16 -N8 "$datei" | tr -s ' ' | sed 's/^ //')
    [ "$masse" = "0 0 $((groesse / 256)) $((groesse % 256)) 0 0 $((groesse / 256)) $((groesse % 256))" ] ||
      fehler "$datei ist kein PNG von ${groesse}x$groesse"
  done
  ;;
desktopeintrag)
  braucht desktop-file-validate
  installieren
  desktop-file-validate "$usr/share/applications/$kennung.desktop" || fehler "desktop-file-validate meldet Fehler"
  [ -x "$usr/bin/$(eintrag Exec | cut -d' ' -f1)" ] || fehler "Exec=$(eintrag Exec) ist nicht installiert"
  for groesse in 48 128 256; do
    [ -f "$usr/share/icons/hicolor/${groesse}x$groesse/apps/$(eintrag Icon).png" ] ||
      fehler "Icon=$(eintrag Icon) fehlt in ${groesse}x$groesse"
  done
  [ "$(eintrag Categories)" = "Office;Finance;" ] || fehler "Categories=$(eintrag Categories)"
  ;;
metainfo)
  braucht appstreamcli
  installieren
  appstreamcli validate-tree --no-net "$ordner/root" || fehler "appstreamcli meldet Fehler"
  ;;
dateitypen)
  braucht update-mime-database xdg-mime mimetype
  installieren
  mkdir -p "$ordner/daten/mime/packages" "$ordner/dateien"
  cp "$usr/share/mime/packages/$kennung.xml" "$ordner/daten/mime/packages/"
  update-mime-database "$ordner/daten/mime" || fehler "update-mime-database nimmt das MIME-Paket nicht"
  while read -r datei art; do
    printf 'T\tPRUEFUNG\t1\n' >"$ordner/dateien/$datei"
    # No desktop of its own: xdg-mime asks the shared MIME database, as the desktops do.
    gefunden=$(cd "$ordner/dateien" && env -u XDG_CURRENT_DESKTOP -u KDE_FULL_SESSION -u GNOME_DESKTOP_SESSION_ID \
      -u DESKTOP_SESSION XDG_DATA_HOME="$ordner/daten" XDG_DATA_DIRS=/usr/share xdg-mime query filetype "$datei")
    [ "$gefunden" = "$art" ] || fehler "$datei ist \"$gefunden\" statt $art"
    echo "$datei: $gefunden"
  done <<EOF
KAVELO2026.kvd application/x-kavelo-daten
KAVELO2026.kvb application/x-kavelo-sicherung
Haushaltsplan.kpl application/x-kavelo-plan
Posten.tda application/x-kavelo-posten
EOF
  ;;
paket)
  paket_bauen
  dpkg-deb --contents "$paket" >"$ordner/inhalt" || fehler "dpkg-deb liest das Paket nicht"
  dateiliste_vergleichen "$(awk '$1 !~ /^d/ { print $6 }' "$ordner/inhalt" | sed 's|^\./usr/||' | sort)" "Das Paket"
  for feld in Maintainer Section Description; do
    [ -n "$(dpkg-deb --field "$paket" "$feld")" ] || fehler "Das Paket hat kein Feld $feld"
  done
  abhaengig=$(dpkg-deb --field "$paket" Depends)
  for bibliothek in libqt6widgets6 libqt6keychain1 libsodium23 libdeflate0; do
    [[ $abhaengig == *"$bibliothek ("* ]] || fehler "Depends nennt $bibliothek nicht: $abhaengig"
  done
  dpkg-deb --extract "$paket" "$ordner/root" || fehler "dpkg-deb packt das Paket nicht aus"
  [ -n "$sonde" ] || fehler "keine Fenstersonde angegeben"
  mkdir -p "$ordner/home" "$ordner/laufzeit"
  chmod 700 "$ordner/laufzeit"
  # The sanitizer's runtime comes after the preloaded probe; that is wanted here.
  if ldd "$ordner/root/usr/bin/kavelo" | grep -q libasan; then
    asan="ASAN_OPTIONS=verify_asan_link_order=0:detect_leaks=0"
  else
    asan="ASAN_OPTIONS="
  fi
  env -i PATH=/usr/bin:/bin HOME="$ordner/home" XDG_RUNTIME_DIR="$ordner/laufzeit" LC_ALL="${LC_ALL:-C.UTF-8}" \
    QT_QPA_PLATFORM=offscreen "$asan" \
    timeout 60 env LD_PRELOAD="$sonde" "$ordner/root/usr/bin/kavelo" >"$ordner/lauf.log" 2>&1
  rc=$?
  cat "$ordner/lauf.log"
  [ $rc -eq 0 ] || fehler "Das Programm aus dem Paket endet mit $rc"
  grep -q '^SONDE gut Fenster "KAVELO : Voreinstellungen"' "$ordner/lauf.log" ||
    fehler "Das Programm aus dem Paket zeigt die Voreinstellungen nicht"
  ;;
lintian)
  braucht lintian
  paket_bauen
  # Its own settings of the one who runs it do not count.
  lintian --no-cfg --fail-on error,warning "$paket" >"$ordner/lintian.log" 2>&1
  rc=$?
  cat "$ordner/lintian.log"
  ! grep -q '^[EW]: ' "$ordner/lintian.log" && [ $rc -eq 0 ] || fehler "lintian meldet Fehler oder Warnungen (Status $rc)"
  dpkg-deb --fsys-tarfile "$paket" | tar -xO ./usr/share/doc/kavelo/changelog.gz | gzip -dc | head -n 1 |
    grep -q "^kavelo ($version) " || fehler "Der erste Eintrag von changelog.gz ist nicht der von $version"
  ;;
*)
  fehler "unbekannte Prüfung $aufgabe"
  ;;
esac
echo "$aufgabe: gut"
