#!/usr/bin/env bash
# Runs the random-input driver of the program (kavelo_zufall) under a window manager for a
# number of actions, split over a number of runs with the seeds SAAT, SAAT+1, ..., PARALLEL of
# them at a time; prints the figures, the count of each kind of action and the seed of every
# failed run. Each run's output is kept in the log folder; further arguments go to each run
# (such as --ohne signal).
# Usage: zufall_laeufe.sh PROGRAMM AKTIONEN LAEUFE SAAT PROTOKOLLORDNER [PARALLEL] [OPTIONEN...]
set -u
programm=$1 aktionen=$2 laeufe=$3 saat=$4 ordner=$5
parallel=${6:-1}
shift 5
[ $# -gt 0 ] && shift
hier=$(cd "$(dirname "$0")" && pwd)
mkdir -p "$ordner"
je_lauf=$(( (aktionen + laeufe - 1) / laeufe ))
beginn=$(date +%s)
# The runs side by side, each on a screen of its own.
for ((i = 0; i < laeufe; ++i)); do
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n; done
  s=$((saat + i))
  (
    "$hier/../support/mit_fenstermanager.sh" "$programm" --saat "$s" --aktionen "$je_lauf" "$@" >"$ordner/lauf-$s.txt" 2>&1
    echo $? >"$ordner/lauf-$s.rc"
  ) &
done
wait
summe=0 abstuerze=0 haenger=0 verloren=0 beschaedigt=0 unvollstaendig=0 jahr=0 signal=0 abgelehnt=0 intern=0 fragen=0 aussagen=0 werte=0 sonstige=0 starts=0
declare -A arten=()
namen=()
fehlgeschlagen=()
for ((i = 0; i < laeufe; ++i)); do
  s=$((saat + i))
  log="$ordner/lauf-$s.txt"
  rc=$(cat "$ordner/lauf-$s.rc" 2>/dev/null || echo 2)
  # The actions done: the run's figure, else the count its failure names.
  n=$(grep -a -o '^ZUFALL-AKTIONEN: [0-9]*' "$log" | grep -o '[0-9]*$')
  [ -n "$n" ] || n=$(grep -a -o 'nach [0-9]* Aktionen)' "$log" | tail -1 | grep -o '[0-9]*')
  summe=$((summe + ${n:-0}))
  st=$(grep -a -o 'in [0-9]* Programmstarts' "$log" | grep -o '[0-9]*')
  starts=$((starts + ${st:-1}))
  zeile=$(grep -a -m1 '^ZUFALL-ARTEN: ' "$log" | sed 's/^ZUFALL-ARTEN: //')
  IFS=',' read -ra teile <<<"$zeile"
  for t in "${teile[@]}"; do
    read -r name anzahl <<<"$t"
    [ -n "${name:-}" ] || continue
    [ -n "${arten[$name]+x}" ] || { arten[$name]=0; namen+=("$name"); }
    arten[$name]=$((arten[$name] + anzahl))
  done
  if grep -aq '^ZUFALL-HAENGER' "$log"; then art=Hänger; haenger=$((haenger + 1))
  elif [ "$rc" -ne 0 ] && grep -aq '^SUMMARY: \(Address\|Leak\|UndefinedBehavior\)Sanitizer' "$log"; then
    art="Sanitizer: $(grep -a -m1 '^SUMMARY: ' "$log" | sed 's/^SUMMARY: //' | cut -c1-200)"; abstuerze=$((abstuerze + 1))
  elif [ "$rc" -gt 128 ] || grep -aq '^ZUFALL-ABSTURZ' "$log"; then
    # The signal the run itself ended with, else the one its crashed start names.
    if [ "$rc" -gt 128 ]; then sig=$((rc - 128))
    else sig=$(grep -a -m1 -o '^ZUFALL-ABSTURZ: .*Signal [0-9]*' "$log" | grep -o '[0-9]*$'); fi
    art="Absturz (Signal ${sig:-?})"; abstuerze=$((abstuerze + 1))
  elif grep -aq '^ZUFALL-INTERNER-FEHLER' "$log"; then
    art="$(grep -a -m1 '^ZUFALL-INTERNER-FEHLER' "$log" | cut -c1-200)"; intern=$((intern + 1))
  elif grep -aq '^ZUFALL-AUSSAGE\|^ZUFALL-JAHRESFORM\|^ZUFALL-BEHALTEN\|^ZUFALL-AUSSEN\|^ZUFALL-VERMERK' "$log"; then
    art="Aussage oder Form: $(grep -a -m1 '^ZUFALL-AUSSAGE\|^ZUFALL-JAHRESFORM\|^ZUFALL-BEHALTEN\|^ZUFALL-AUSSEN\|^ZUFALL-VERMERK' "$log" | cut -c1-220)"
    aussagen=$((aussagen + 1))
  elif grep -aq '^ZUFALL-ZWEI-' "$log"; then
    art="Zwei Computer: $(grep -a -m1 '^ZUFALL-ZWEI-' "$log" | cut -c1-220)"; jahr=$((jahr + 1))
  elif grep -aq '^ZUFALL-JAHR:\|^ZUFALL-FALSCHES-JAHR\|^ZUFALL-ORDNER\|^ZUFALL-UHR\|^ZUFALL-NACHTFENSTER\|^ZUFALL-SPAETER\|^ZUFALL-ABBRUCH-ORDNER' "$log"; then
    art="Jahr: $(grep -a -m1 '^ZUFALL-JAHR:\|^ZUFALL-FALSCHES-JAHR\|^ZUFALL-ORDNER\|^ZUFALL-UHR\|^ZUFALL-NACHTFENSTER\|^ZUFALL-SPAETER\|^ZUFALL-ABBRUCH-ORDNER' "$log" | cut -c1-220)"; jahr=$((jahr + 1))
  elif grep -aq '^ZUFALL-FRAGE\|^ZUFALL-TEILWEISE\|^ZUFALL-VERWEIS\|^ZUFALL-ZEILEN' "$log"; then
    art="Laden und Fragen: $(grep -a -m1 '^ZUFALL-FRAGE\|^ZUFALL-TEILWEISE\|^ZUFALL-VERWEIS\|^ZUFALL-ZEILEN' "$log" | cut -c1-200)"; fragen=$((fragen + 1))
  elif grep -aq '^ZUFALL-EINGABE\|^ZUFALL-SUMMEN' "$log"; then
    art="Werte: $(grep -a -m1 '^ZUFALL-EINGABE\|^ZUFALL-SUMMEN' "$log" | cut -c1-220)"; werte=$((werte + 1))
  elif grep -aq '^ZUFALL-SIGNAL' "$log"; then art="Signal: $(grep -a -m1 '^ZUFALL-SIGNAL' "$log")"; signal=$((signal + 1))
  elif grep -aq '^ZUFALL-ABGELEHNT\|^ZUFALL-SPERRE' "$log"; then
    art="$(grep -a -m1 '^ZUFALL-ABGELEHNT\|^ZUFALL-SPERRE' "$log")"; abgelehnt=$((abgelehnt + 1))
  elif grep -aq '^ZUFALL-VERLOREN\|^ZUFALL-ABBRUCH-VERLOREN' "$log"; then art="verlorene Speicherung$(grep -a -m1 '^ZUFALL-ABBRUCH-VERLOREN' "$log" | sed 's/^/: /' | cut -c1-200)"; verloren=$((verloren + 1))
  elif grep -aq '^ZUFALL-BESCHAEDIGT' "$log"; then art="beschädigte Jahresdatei"; beschaedigt=$((beschaedigt + 1))
  elif grep -aq '^ZUFALL-BUCHUNG-UNVOLLSTAENDIG' "$log"; then art="Buchung ohne Währung, Posten oder Konto"; unvollstaendig=$((unvollstaendig + 1))
  elif [ "$rc" -ne 0 ]; then art="Fehler $rc: $(grep -a -m1 '^ZUFALL-FEHLER' "$log")"; sonstige=$((sonstige + 1))
  else art=gut
  fi
  echo "Saat $s: ${n:-0} Aktionen, ${st:-1} Programmstarts, $art"
  [ "$art" = gut ] || fehlgeschlagen+=("Saat $s: $art ($log)")
done
arten_zeile=""
for name in "${namen[@]}"; do arten_zeile+="${arten_zeile:+, }$name ${arten[$name]}"; done
echo
echo "Läufe: $laeufe ($parallel gleichzeitig), Aktionen: $summe, Programmstarts: $starts, Dauer: $(( $(date +%s) - beginn )) s"
echo "ZUFALL-ARTEN: $arten_zeile"
echo "Abstürze: $abstuerze, Hänger: $haenger, verlorene Speicherungen: $verloren, beschädigte Dateien: $beschaedigt, unvollständige Buchungen: $unvollstaendig, Jahresfehler: $jahr, Signalfehler: $signal, abgelehnte Dateien verändert oder Sperren: $abgelehnt, innere Fehler: $intern, Laden und Fragen: $fragen, Meldungen gegen den Zustand, Jahresform, behaltene Dateien: $aussagen, getippte Werte oder Summen gegen das Gespeicherte: $werte, sonstige Fehler: $sonstige"
for f in "${fehlgeschlagen[@]}"; do echo "  $f"; done
[ ${#fehlgeschlagen[@]} -eq 0 ]
