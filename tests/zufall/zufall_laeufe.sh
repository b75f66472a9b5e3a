#!/usr/bin/env bash
# Runs the random-input driver of the program (kavelo_zufall) under a window manager for a
# number of actions, split over a number of runs with the seeds SAAT, SAAT+1, ...; prints the
# figures and the seed of every failed run. Each run's output is kept in the log folder.
# Usage: zufall_laeufe.sh PROGRAMM AKTIONEN LAEUFE SAAT PROTOKOLLORDNER
set -u
programm=$1 aktionen=$2 laeufe=$3 saat=$4 ordner=$5
hier=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$ordner"
je_lauf=$(( (aktionen + laeufe - 1) / laeufe ))
summe=0 abstuerze=0 haenger=0 verloren=0 beschaedigt=0 unvollstaendig=0 sonstige=0 starts=0
fehlgeschlagen=()
for ((i = 0; i < laeufe; ++i)); do
  s=$((saat + i))
  log="$ordner/lauf-$s.txt"
  "$hier/../support/mit_fenstermanager.sh" "$programm" --saat "$s" --aktionen "$je_lauf" >"$log" 2>&1
  rc=$?
  # The actions done: the run's figure, else the count its failure names.
  n=$(grep -a -o '^ZUFALL-AKTIONEN: [0-9]*' "$log" | grep -o '[0-9]*$')
  [ -n "$n" ] || n=$(grep -a -o 'nach [0-9]* Aktionen)' "$log" | tail -1 | grep -o '[0-9]*')
  summe=$((summe + ${n:-0}))
  st=$(grep -a -o 'in [0-9]* Programmstarts' "$log" | grep -o '[0-9]*')
  starts=$((starts + ${st:-1}))
  if grep -aq '^ZUFALL-HAENGER' "$log"; then art=Hänger; haenger=$((haenger + 1))
  elif [ "$rc" -gt 128 ] || grep -aq '^ZUFALL-ABSTURZ' "$log"; then art="Absturz (Signal $((rc - 128)))"; abstuerze=$((abstuerze + 1))
  elif grep -aq '^ZUFALL-VERLOREN' "$log"; then art="verlorene Speicherung"; verloren=$((verloren + 1))
  elif grep -aq '^ZUFALL-BESCHAEDIGT' "$log"; then art="beschädigte Jahresdatei"; beschaedigt=$((beschaedigt + 1))
  elif grep -aq '^ZUFALL-BUCHUNG-UNVOLLSTAENDIG' "$log"; then art="Buchung ohne Währung, Posten oder Konto"; unvollstaendig=$((unvollstaendig + 1))
  elif [ "$rc" -ne 0 ]; then art="Fehler $rc: $(grep -a -m1 '^ZUFALL-FEHLER' "$log")"; sonstige=$((sonstige + 1))
  else art=gut
  fi
  echo "Saat $s: ${n:-0} Aktionen, ${st:-1} Programmstarts, $art"
  [ "$art" = gut ] || fehlgeschlagen+=("Saat $s: $art ($log)")
done
echo
echo "Läufe: $laeufe, Aktionen: $summe, Programmstarts: $starts"
echo "Abstürze: $abstuerze, Hänger: $haenger, verlorene Speicherungen: $verloren, beschädigte Dateien: $beschaedigt, unvollständige Buchungen: $unvollstaendig, sonstige Fehler: $sonstige"
for f in "${fehlgeschlagen[@]}"; do echo "  $f"; done
[ ${#fehlgeschlagen[@]} -eq 0 ]
