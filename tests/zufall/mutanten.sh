#!/usr/bin/env bash
# Takes mends of the program back one at a time in a copy of the sources and runs the random
# test (tests/zufall/zufall_laeufe.sh, as `make zufall` does) on each: a mutant that the runs
# do not fail is not caught. First the copy without any mutant (the control: its failures say
# what the runs find anyway). Each mutant is a change inside the body of a function named by
# its (qualified) name, found wherever in src/ it is defined, so that it survives moves.
# Prints per mutant: caught or not, the actions done, the time, the first failure.
#
# Usage: tests/zufall/mutanten.sh [AKTIONEN [NAME...]]   (AKTIONEN 2000; NAME: the mutants, all)
# Environment: LAEUFE (4), SAAT (9001), PARALLEL (2), ZUFALL_OPTIONEN (further options of every
# run, e.g. "--ohne sperre"), MUTANTEN_ORDNER (build/mutanten), MUTANTEN_OHNE_SCHWERPUNKT=1
# (every kind at its usual weight instead of each mutant's kinds weighted up), JOBS,
# MUTANTEN_KONTROLLE (the log folder of a control already run on the same seeds and actions).
# The default mix (MUTANTEN_OHNE_SCHWERPUNKT=1, no ZUFALL_OPTIONEN) is not the weights alone: in a
# run given no steering, three of four starts drawn take the focal variant that has waited longest
# (a kind with the switches of its own for that start only: another computer's year at midnight,
# a consented save over a partly read year, the plan window over midnight, a move with a kept
# copy, the kills at the old year's first write and in a folder change, a day change onto
# bookings, a first start by each road, ...; kavelo_zufall --help lists them), each with the
# actions its situation needs (60 to 100, the other starts --je-start's 150), so that a run of
# 2,000 actions meets most variants once; each seed's first turn a fourth of the list further
# on (the kill at the old year's first write, which needs the first start's year, before it),
# so that the four runs of a series share it out. Some take their road every time they are
# drawn: the day change onto a day with bookings (from a month's end after the day the year
# reached into the next month, where an item holds month sums that no standing order due on the
# new day books: a booking typed ahead is such an order, and the date check fills the rows of
# the orders it books itself; else it waits for a year that allows it; the main window alone,
# its rows checked right after the date check), the signal over the file written
# from outside (early in the start, after a booking), the Ctrl+S after "Programmende" (after a
# booking in the main window), another computer's year with the clock behind its day (it comes
# while the program runs, and the old year has an order due on its last day, typed after that
# start, which only bringing the old year to its end books before the balances are compared), the
# plan window over midnight (in the start's first half, opened with the main window alone, its
# entry panel closed, a sum typed into it, not taken over, as the last action in it before the
# jump; the date check, at once then, writes over a year file changed from outside). A
# mutant's own options (or any ZUFALL_OPTIONEN) switch the turns
# off: they mean what they say.
# tests/zufall/mutanten.sh --liste names the mutants.
# Among the focal variants, each bringing its situation every time it is drawn: a later year
# refused beside the settings' year, a later file without a year, a working year refused without
# backup, a line run on into the last one that the file's end cuts, an end signal over the file
# changed from outside under a full settings folder (its note beside the year; as the signal over
# that file, after a booking of the start's own stored in the main window, the other windows
# closed first: a save that puts the run's work beside the year leaves that booking out of the
# year file, and a copy .beim-ende-gespeichert under a writable data folder fails the run). The
# changes of folder of the kind ordner come first in their start (to a refused year without a
# backup beside it, the data found taken); the kill in a change of folder comes after a booking,
# just after the change's first write of the working year's file or of the settings (or at its end);
# a move into an empty folder at once after a start that took a later year beside the settings'
# year (the settings held at the year before; checked right after the move).
set -u
wurzel=$(cd "$(dirname "$0")/../.." && pwd)

# name @ function @ change @ weights of the kinds that reach it, and what steers its runs further
# (kavelo_zufall --help: --schaden, --kaputt-signal, --ohne-sicherung, --ordner-abgelehnt,
# --signal-aussen, --schnitt-spaet, --schnitt-ende, --einfuegen-ohne-text, --mitten-beenden, --nachtfenster, --voller-vermerk,
# --abbruch-altes-jahr, --abbruch-ordnerwechsel, --spaeter-ganz, --spaeter-ohne-jahr, --spaeter-fremd, --spaeter-mitternacht, --tag-mit-buchung, --verweis-zeile,
# --schwerpunkt, --speichern-nach-ende, --kaputt-frage, --zwei-niemand, --zwei-uhr-zurueck, --ordner-mitnahme, --erststart-einrichtung, --ordner-teilweise,
# --spaeter-umzug) @ the failures that are its own @ what is taken back
# change: "s/REGEX/ERSATZ/" (Python regex, inside the body; must match) or "anfang:TEXT" (TEXT
# put first in the body).
mutanten=(
  "mitternacht@datum_ueberpruefung@s/im_alten_jahr_bleiben\(\*jahr\);//@--gewicht mitternacht=150 --gewicht sperre=60@ZUFALL-UHR|ZUFALL-JAHR|ZUFALL-AUSSAGE@die Weigerung des Jahreswechsels an Mitternacht: das Programm bleibt nicht auf dem alten Jahr"
  "einschritt@ausfuehren@s/return Ergebnis::Nicht_gespeichert;//@--gewicht sperre=150@ZUFALL-AUSSAGE|ZUFALL-UHR@der Halt des einen Schritts in ein Arbeitsjahr nach einem gescheiterten Speichern (O1)"
  "behalten@KAVELO_daten::darf_ueberschreiben@s/u\.behalten = startvermerk::Art::Teilweise;/static_cast<void>(0);/@--gewicht kaputt=400 --kaputt-signal 100 --kaputt-frage@ZUFALL-BEHALTEN@die Kopie .teilweise-geladen eines nur teilweise gelesenen Jahres, das ohne Rückfrage gespeichert wird (O3)"
  "aussen@KAVELO_daten::darf_ueberschreiben@s/u\.behalten = startvermerk::Art::Aussen;//@--gewicht signal=150 --signal-aussen@ZUFALL-AUSSEN@die Kopie einer von außen geänderten Jahresdatei, die ein Endesignal überschreibt"
  "einfuegen@nur_text@s/if \(text\.isEmpty\(\) && html\.isEmpty\(\)\)\s*return nullptr;//@--gewicht gewoehnlich=120 --einfuegen-ohne-text@ZUFALL-ABSTURZ@der Schutz der Textbereiche vor einem Einfügen aus einer Zwischenablage ohne Text"
  "niemand@niemand_antwortet@anfang:niemand = true; return false;@--gewicht signal=300 --signal-aussen --gewicht kaputt=60 --kaputt-signal 100@ZUFALL-SIGNAL@die Antwort für niemanden: ein Endesignal schließt die stehende Frage oder Meldung"
  "aufteilen@ganze_buchungsfelder@s/bool traegt = !mehr && !hat_satzanfang\(zeile\) &&/bool traegt =/@--gewicht kaputt=400 --schaden weiterlaufend=20 --schnitt-spaet --schnitt-ende --ohne signal@ZUFALL-ZEILEN|ZUFALL-BUCHUNG-UNVOLLSTAENDIG@die Teilung einer Zeile, die in die nächste läuft: kein Satz nimmt Felder einer anderen Zeile"
  "zaehlung@kavelo_daten_intern::teilweise_geladen@s/z\.behalten\.size\(\) - in_teilen\.size\(\)/z.behalten.size()/@--gewicht kaputt=400 --schaden weiterlaufend=20 --ohne signal@ZUFALL-AUSSAGE@die Zählung des Starts: eine Zeile, die ein Speichern nur in Teilen schreibt, zählt nicht unter den ganz wieder geschriebenen"
  "ganzer_satz@verbundene_zeilen@s/if \(anfaenge\.empty\(\)\) return teile;/if (true) return teile;/@--gewicht kaputt=400 --schaden weiterlaufend=20 --ohne signal@ZUFALL-ZEILEN@die Teilung einer Zeile, die in die nächste läuft: ihr ganzer Satz hinter dem abgeschnittenen wird gelesen"
  "tagesanzeige@datum_ueberpruefung@s/jahr->initiere_fenster_neu\(\);//@--gewicht mitternacht=300 --schwerpunkt tag-mit-buchung@ZUFALL-ANZEIGE@die Zeilen des Hauptfensters nach einem Tageswechsel, der Buchungen des neuen Tages in den Kontostand bringt"
  "spaeteres@einstellungen_auswerten@s/neuestes > jahr\.toInt\(\)/false/@--schwerpunkt spaeter-umzug@ZUFALL-JAHR@die Regel des Starts: die neueste Jahresdatei des Ordners neben dem Jahr der Einstellungen ist das Arbeitsjahr, und er sagt es"
  "verweise@Zeilenlauf::verweise_pruefen@anfang:return;@--gewicht kaputt=300 --verweis-zeile --kaputt-signal 0@ZUFALL-VERWEIS|ZUFALL-ZEILEN@der Bericht des Ladens über Buchungen, deren Posten oder Konto nicht gelesen wurde"
  "signal@auf_signal@anfang:if (prog_ende_flag && !signal_laeuft && !Dienstprogramme::speichern_laeuft() && !Felder_dim::programm_start && !Felder_dim::neuer_start) { ende_beschlossen(); return true; }@--gewicht signal=200@ZUFALL-SIGNAL|ZUFALL-VERLOREN@das Speichern auf dem Weg eines Endesignals (auch das nach der Schleife)"
  "ordner@einmal_umladen@s/neu->laden\(QString\(\)\)\s*&&\s*!neu->laden_fehlgeschlagen/(neu->laden(QString()) || true)/@--gewicht ordner=200 --ordner-abgelehnt@ZUFALL-ORDNER|ZUFALL-ABGELEHNT|ZUFALL-JAHR@die Weigerung des Ordnerwechsels zu einem Ordner, dessen Jahr nicht lädt"
  "start@abgelehntes_arbeitsjahr_melden@anfang:return false;@--gewicht kaputt=60 --schaden abgeschnitten=4 --schaden nullbytes=4 --ohne-sicherung 100@ZUFALL-ABGELEHNT|ZUFALL-JAHR|ZUFALL-INTERNER-FEHLER@die Weigerung des Starts über einem beschädigten Jahr"
  "ordnerwechsel@vor_dem_wechsel_speichern@anfang:return true;@--gewicht abbruch=300 --abbruch-ordnerwechsel@ZUFALL-ABBRUCH-VERLOREN@das Speichern jedes geänderten Jahres in den alten Ordner vor dem Ordnerwechsel: keine Buchung, die vor ihm getippt wurde, geht mit dem alten Jahr verloren"
  "ordner_einstellungen@einmal_umladen@s/if \(!F::neuer_start && !vor_dem_wechsel_speichern\(\)\) return false;/if (!F::neuer_start) { const QString vorher = F::grunddatei_pfad; F::grunddatei_pfad = ordner; F::speichere_inf_daten(); F::grunddatei_pfad = vorher; } if (!F::neuer_start && !vor_dem_wechsel_speichern()) return false;/@--gewicht abbruch=300 --abbruch-ordnerwechsel@ZUFALL-ABBRUCH-ORDNER@die Reihenfolge des Ordnerwechsels: die Einstellungen nennen den neuen Ordner erst, wenn das alte Jahr in den alten geschrieben ist und das Programm im neuen arbeitet"
  "abbruch@jahres_wechsel@s/alt->speichern\(\);/als_vorjahr_speichern(*alt, true);/@--gewicht abbruch=300 --abbruch-altes-jahr@ZUFALL-ABBRUCH-VERLOREN@die Reihenfolge der Schreibvorgänge des Jahreswechsels: das alte Jahr zuerst ganz, mit seinen Daueraufträgen"
  "ohne_jahr@neuestes_datenjahr@s/if \(datenjahr_vorhanden\(datei\)\) neuestes = jahr;/neuestes = jahr;/@--gewicht spaeter=300 --spaeter-ohne-jahr@ZUFALL-SPAETER@das Übergehen einer späteren Jahresdatei, die kein Jahr enthält (leer, zu kurz)"
  "aussperren@arbeitsjahr_laden@s/!Felder_dim::uebergangenes_jahr\.isEmpty\(\) && arbeitsjahr_abgelehnt\(jahr\)/false/@--gewicht spaeter=300@ZUFALL-SPAETER@die Wahl, neben einer abgelehnten späteren Jahresdatei im Jahr der Einstellungen weiterzuarbeiten, statt den Start auszusperren"
  "vortrag@arbeitsjahr_einrichten@s/Arbeitsjahr_wechsel::vortrag_uebernehmen\(\*arbeitsjahr\(\)\);/static_cast<void>(0);/@--gewicht spaeter=300 --spaeter-ganz@ZUFALL-SPAETER@der Vortrag der Endbestände des alten Jahres in die Anfangsbestände eines späteren Jahres aus dem Datenordner"
  "fremdvortrag@vortrag_uebernehmen@s/neu\.vortrag_tragen\(unsicher\);/static_cast<void>(0);/@--gewicht spaeter=300 --spaeter-fremd@ZUFALL-SPAETER@das Übertragen des Unterschieds nach \"Übertragen\" über einem späteren Jahr, in dessen Anfangsbestände ein anderer Computer schon Buchungen des alten Jahres übertrug"
  "vermerk@notieren@s/ \|\| in_datei\(datei_neben\(vermerk\.datei\), vermerk\)//@--gewicht kaputt=300 --kaputt-signal 100 --gewicht signal=150 --signal-aussen --voller-vermerk 100@ZUFALL-VERMERK|ZUFALL-BEHALTEN|ZUFALL-AUSSEN|ZUFALL-VERLOREN@der Vermerk des Starts neben dem Jahr, wenn der Einstellungsordner keinen Platz hat"
  "frage@KAVELO_daten::darf_ueberschreiben@s/if \(nicht_gelesene_zeilen\.empty\(\)\)\s*return u;/return u;/@--gewicht kaputt=300 --kaputt-signal 100 --kaputt-frage@ZUFALL-FRAGE|ZUFALL-BEHALTEN@die Frage vor dem Speichern über einem nur teilweise gelesenen Jahr"
  "nachtposten@Haushaltsposteneingabe::speicher@anfang:static QObject* fuer = nullptr; static KAVELO_daten* jahr = nullptr; if (fuer != offenes.data() || !jahr) { fuer = offenes.data(); jahr = Felder_dim::arbeitsjahr(); } return jahr;@--gewicht mitternacht=400 --nachtfenster posten@ZUFALL-NACHTFENSTER@das Arbeitsjahr, das der Haushaltsposteneditor bei jeder Tat fragt, statt des Jahres seiner Öffnung"
  "nachtunberuehrt@Haushaltsposteneingabe::closeEvent@s/jahr && geaendert_\\)/jahr)/@--gewicht mitternacht=400 --nachtfenster posten:zu@ZUFALL-NACHTFENSTER@der Haushaltsposteneditor, unberührt geschlossen, lässt das Jahr ungeändert"
  "zwei_nummer@KAVELO_daten::auftrags_unterschiede@s/return gleiche_art\(\*a, \*alt\);/return a->record_nr == alt->record_nr;/@--gewicht spaeter=300 --spaeter-fremd@ZUFALL-ZWEI-AUFTRAG@die Paarung der Daueraufträge zweier Computer nach ihrer Art statt nach ihrer Nummer: \"(dort anders)\" nur, wo das spätere Jahr denselben Auftrag geändert hält, und \"Übernehmen\" entfernt keinen anderen"
  "zwei_tag@KAVELO_daten::aktuelles_datum_festlegen@s/neues_datum = std::max\(neues_datum, letztes_datum\);/static_cast<void>(0);/@--gewicht spaeter=300 --spaeter-fremd --zwei-uhr-zurueck@ZUFALL-ZWEI-TAG|ZUFALL-ZWEI-BESTAND|ZUFALL-ANZEIGE|ZUFALL-UHR@der Tag, den die Datei eines Jahres erreichte, gilt am Start, auch wenn die Uhr davor liegt"
  "zwei_abschluss@vorjahr_abschliessen@anfang:return false;@--gewicht spaeter=300 --spaeter-fremd@ZUFALL-ZWEI-BESTAND|ZUFALL-SPAETER@das alte Jahr, zu seinem Ende gebracht (seine bis zum 31.12. fälligen Daueraufträge, seine Zinsen), bevor seine Endbestände mit den Anfangsbeständen eines späteren Jahres verglichen werden"
  "zwei_vorgabe@vortrag_uebernehmen@s/meldungen::frage\(d, meldungen::Antwort::Ok\) == meldungen::Antwort::Alternativ/meldungen::frage(d, meldungen::Antwort::Ok) != meldungen::Antwort::Abbruch/@--schwerpunkt zwei-mitternacht@ZUFALL-SPAETER|ZUFALL-ZWEI-BESTAND@die Vorgabe der Frage nach abweichenden Anfangsbeständen: \"Nicht übertragen\" lässt das spätere Jahr, wie seine Datei es enthält"
  "zwei_niemand_bestand@vortrag_uebernehmen@s/&&\s*!meldungen::antwortet_niemand\(\)/|| meldungen::antwortet_niemand()/@--gewicht spaeter=300 --spaeter-fremd --zwei-niemand --spaeter-mitternacht@ZUFALL-SPAETER|ZUFALL-ZWEI-BESTAND|ZUFALL-ZWEI-NACHFRAGE@die Antwort für niemanden auf die Frage nach abweichenden Anfangsbeständen: sie überträgt nichts (erreichbar, wo die Frage steht, während das Programm läuft, wie an Mitternacht: ein Endesignal im Start speichert nichts)"
  "zwei_halt@vortrag_uebernehmen@s/const Einstellungsjahr::Nachfrage nachfrage\(neu\);/static_cast<void>(0);/@--gewicht spaeter=300 --spaeter-fremd --spaeter-mitternacht@ZUFALL-EINSTELLUNGSJAHR|ZUFALL-ZWEI-NACHFRAGE|ZUFALL-ZWEI-AUFTRAG|ZUFALL-ZWEI-BESTAND|ZUFALL-SPAETER|ZUFALL-JAHR@die Einstellungen beim Jahr davor gehalten, bis die Fragen über ein späteres Jahr beantwortet sind: eine Frage, die niemand beantwortete, stellt der nächste Start wieder"
  "tausender@eingabe_test@s/betrags_test\(text, dezimalen, 3\)/betrags_test(text, dezimalen, 0)/@--gewicht gewoehnlich=120@ZUFALL-EINGABE@das Lesen eines Betrags mit Tausenderpunkt: \"2.345,67\" ist 2345,67"
  "auftragsdatum@Datum::datum_zu_hexdatum@s/dauerauftrag \? 31 :/dauerauftrag ? 32 :/@--gewicht gewoehnlich=120@ZUFALL-EINGABE@der erste Tag eines Dauerauftrags, wie ihn die Dauerauftragseingabe liest: bis zum 31., ein \"32.05.\" wird abgelehnt"
  "wiederholung@wiederholungs_feld@s/monate \? QStringLiteral\(\"\+\"\) : QStringLiteral\(\"-\"\)/QStringLiteral(\"+\")/@--gewicht gewoehnlich=120@ZUFALL-EINGABE@die Wiederholung eines Dauerauftrags, wie sie die Dauerauftragseingabe liest: \"alle 14 Tage\" ist nicht alle 14 Monate"
  "summen@KAVELO_daten::darf_ueberschreiben@s/if \(datei_stand\.buchung_entfallen\)/if (false && datei_stand.buchung_entfallen)/@--gewicht kaputt=400 --kaputt-signal 100 --kaputt-frage@ZUFALL-SUMMEN@die Summen eines nur teilweise gelesenen Jahres, über das nach der Frage gespeichert wird: aus den Buchungen, die es schreibt"
  "erste_schreibung@KAVELO_daten::uebernehme_grunddaten@s/if \(schreibt_als_arbeitsjahr\(\)\)\s*return daten_wandlung/if (gueltiges_jahr == Dienstprogramme::laufendes_jahr()) return daten_wandlung/@--gewicht abbruch=300 --abbruch-altes-jahr@ZUFALL-ABBRUCH-VERLOREN@die Texte, Steuerkategorien und Formate des Haushalts in der ersten Schreibung des alten Jahres eines Jahreswechsels: was ein Jahr schreibt, folgt seiner Rolle, nicht dem laufenden Jahr"
  "erststart@App::erster_start@s/programmstart::erstes_hauptfenster_zeigen\(\);/{ KAVELO_daten& j = *Felder_dim::haushalts_daten.front(); j.oeffne_fenster(QString(), 0); j.oeffne_fenster(QString(), 1); }/@--gewicht erststart=300@ZUFALL-ERSTSTART|ZUFALL-UHR|ZUFALL-ANZEIGE|ZUFALL-JAHR|ZUFALL-AUSSAGE@die Datumsprüfung nach dem ersten Start über \"gültige Daten gefunden\": das Hauptfenster folgt dem Datum wie nach jedem Start"
  "einrichtung@Einrichtungs_window::Weiter_Action@s/programmstart::erstes_hauptfenster_zeigen\(\);/{ KAVELO_daten& j = *Felder_dim::haushalts_daten.front(); j.oeffne_fenster(QString(), 0); j.oeffne_fenster(QString(), 1); }/@--gewicht erststart=300 --erststart-einrichtung@ZUFALL-ERSTSTART|ZUFALL-UHR|ZUFALL-ANZEIGE|ZUFALL-JAHR|ZUFALL-AUSSAGE@die Datumsprüfung nach dem ersten Start durch die Einrichtung (\"Fertig mit Einrichten\"): das Hauptfenster folgt dem Datum über ein Monatsende, der Tag \"1\" bucht am Ersten des neuen Monats"
  "sperrgrund@Programm_sperre::nehmen@s/ \&\& !verlassen\(\*neu, datei\)//@--gewicht sperrevoll=300@ZUFALL-SPERRE@der Grund einer verlassenen Sperre, die auf vollem Datenordner nicht ersetzt werden kann: kein \"läuft bereits\""
  "planhinweis@haushaltsplanung::eingaben_offen@anfang:return false;@--gewicht mitternacht=400 --nachtfenster plan@ZUFALL-NACHTHINWEIS@der Hinweis des Planungsfensters, das der Jahreswechsel mit getippten, nicht übernommenen Summen schliesst"
  "mitnahme@geht_mit@s/%2\|%3\|%4\|//@--gewicht ordner=300 --ordner-mitnahme@ZUFALL-MITNAHME@die Kopien neben einem Jahr (.teilweise-geladen, .aussen-geaendert, .beim-ende-gespeichert), die der Umzug in einen leeren Ordner mitnimmt"
  "umzug_teilweise@jahre_umziehen@s/if \(!a\.jahr->nicht_gelesene_zeilen\.empty\(\) && QFileInfo\(quelle\)\.isFile\(\)\)/if (false)/@--gewicht ordner=300 --ordner-teilweise@ZUFALL-MITNAHME@der Umzug eines nur teilweise gelesenen Jahres in einen leeren Ordner: seine Datei geht, wie sie steht, mit, und das Speichern nach der Frage lässt sie als .teilweise-geladen daneben (auch für niemanden)"
  "nachgeholt@dauerauftraege_buchen@s/jahr->dauersuch\(0\);/{ for (auto a : std::vector(jahr->dauerauftraegen)) if (a && a->datum < jahr->aktuelles_datum) { jahr->entferne_dauerauftrag(*a); a->datum = jahr->aktuelles_datum; jahr->uebernehme_dauerauftrag(a); } jahr->dauersuch(0); }/@--gewicht gewoehnlich=120 --gewicht uhr=100@ZUFALL-EINGABE-FOLGE@die Daueraufträge, die fällig wurden, während das Programm nicht lief: der Start bucht jeden ihrer Tage, nicht einmal am Tag des Starts"
  "umzug_halt@jahre_umziehen@s/Einstellungsjahr::gespeichert\(\);/static_cast<void>(0);/@--gewicht ordner=300 --spaeter-umzug@ZUFALL-EINSTELLUNGSJAHR|ZUFALL-JAHR@das Ende des Halts der Einstellungen beim Jahr davor, wenn ein Umzug in einen leeren Ordner jedes Jahr gespeichert hat: die Einstellungen mit dem neuen Ordner nennen das Arbeitsjahr"
  "nach_ende@alles_speichern@anfang:return Dienstprogramme::speichern_und_melden({.fehlgeschlagen = App_texte::k_txt_nicht_alles_gespeichert()});@--gewicht gewoehnlich=300 --speichern-nach-ende@ZUFALL-VERLOREN@das Speichern, das nach \"Programmende\" in einem noch offenen Fenster gewählt wird: es speichert, sagt, wo es scheitert, und das Ende wartet auf es"
  "loeschen@aenderung_bearbeiten@s/const bool summen_raus = neu \|\| !optionen\.summen_behalten;/const bool summen_raus = static_cast<bool>(neu);/@--gewicht gewoehnlich=300@ZUFALL-SUMMEN|ZUFALL-ANZEIGE@die Rücknahme einer gelöschten Buchung aus den Summen der Posten und den Kontoständen (Löschen im Fenster \"Buchungen bearbeiten\" und im Hauptfenster)"
)

if [ "${1:-}" = --liste ]; then
  for m in "${mutanten[@]}"; do IFS='@' read -r name funktion _ _ _ was <<<"$m"; echo "$name ($funktion): $was"; done
  exit 0
fi
aktionen=${1:-2000}
[ $# -gt 0 ] && shift
gewaehlt=("$@")

ordner=${MUTANTEN_ORDNER:-$wurzel/build/mutanten}
laeufe=${LAEUFE:-4} saat=${SAAT:-9001} parallel=${PARALLEL:-2} jobs=${JOBS:-$(nproc)}
read -ra optionen <<<"${ZUFALL_OPTIONEN:-}"
quelle=$ordner/quelle
mkdir -p "$ordner"

# The change inside the function's body; status 1 when the function or the pattern is not found.
mutieren() {
  python3 - "$quelle" "$1" "$2" <<'PY'
import os, re, sys
quelle, funktion, aenderung = sys.argv[1:4]
kopf = re.compile(r'(?<![\w:])' + re.escape(funktion) + r'\s*\(')
for verz, _, dateien in os.walk(os.path.join(quelle, 'src')):
    for d in sorted(dateien):
        if not d.endswith('.cpp'):
            continue
        pfad = os.path.join(verz, d)
        text = open(pfad, encoding='utf-8').read()
        for m in kopf.finditer(text):
            # the parameters, then the body's brace (a declaration or a call ends earlier)
            i, tiefe = m.end(), 1
            while i < len(text) and tiefe:
                tiefe += {'(': 1, ')': -1}.get(text[i], 0)
                i += 1
            rest = re.match(r'[^;{}()]*\{', text[i:])
            if not rest or re.match(r'\s*(->|[-+*/=<>!&|,?])', text[i:]):
                continue
            anfang = i + rest.end()
            j, tiefe = anfang, 1
            while j < len(text) and tiefe:
                tiefe += {'{': 1, '}': -1}.get(text[j], 0)
                j += 1
            rumpf = text[anfang:j - 1]
            if aenderung.startswith('anfang:'):
                neu = ' ' + aenderung[len('anfang:'):] + rumpf
            else:
                teile = re.match(r'^s/((?:\\.|[^/])*)/((?:\\.|[^/])*)/$', aenderung)
                neu, n = re.subn(teile.group(1), teile.group(2), rumpf)
                if n == 0:
                    continue
            open(pfad, 'w', encoding='utf-8').write(text[:anfang] + neu + text[j - 1:])
            print(os.path.relpath(pfad, quelle))
            sys.exit(0)
sys.exit(1)
PY
}

# The copy of the sources as they stand in the checkout (tracked files).
kopieren() {
  rm -rf "$quelle.neu"
  mkdir -p "$quelle.neu"
  (cd "$wurzel" && git ls-files -z | xargs -0 tar cf -) | tar xf - -C "$quelle.neu"
  if [ -d "$quelle" ]; then
    # Files that did not change keep their times: the build does only what a mutant touched.
    python3 - "$quelle.neu" "$quelle" <<'PY'
import filecmp, os, shutil, sys
neu, alt = sys.argv[1:3]
for verz, _, dateien in os.walk(neu):
    for d in dateien:
        q = os.path.join(verz, d)
        z = os.path.join(alt, os.path.relpath(q, neu))
        if not os.path.isfile(z) or not filecmp.cmp(q, z, shallow=False):
            os.makedirs(os.path.dirname(z), exist_ok=True)
            shutil.copyfile(q, z)
for verz, unter, dateien in os.walk(alt):
    if os.path.relpath(verz, alt) == '.':
        unter[:] = [u for u in unter if u != 'build']
    for d in dateien:
        z = os.path.join(verz, d)
        if not os.path.exists(os.path.join(neu, os.path.relpath(z, alt))):
            os.remove(z)
PY
    rm -rf "$quelle.neu"
  else
    mv "$quelle.neu" "$quelle"
  fi
}

bauen() {
  (cd "$quelle" && { [ -f build/dev/build.ninja ] || cmake --preset dev >/dev/null; } &&
    cmake --build build/dev -j "$jobs" --target kavelo_zufall >"$ordner/bau.txt" 2>&1)
}

# One series of runs; prints the summary line of the outcome. Caught: a run failed with one of
# the mutant's own failures, or failed where the control's run of its seed ended well (another
# failure, which the control shows too, is named apart).
laufen() {
  local name=$1 schwerpunkt=$2 eigen=${3:-.}
  local protokolle=$ordner/laeufe-$name
  rm -rf "$protokolle"
  local extra=()
  [ "${MUTANTEN_OHNE_SCHWERPUNKT:-0}" = 1 ] || read -ra extra <<<"$schwerpunkt"
  local beginn=$(date +%s)
  "$wurzel/tests/zufall/zufall_laeufe.sh" "$quelle/build/dev/tests/kavelo_zufall" "$aktionen" "$laeufe" "$saat" \
    "$protokolle" "$parallel" "${extra[@]}" "${optionen[@]}" >"$protokolle.txt" 2>&1
  local rc=$? dauer=$(( $(date +%s) - beginn ))
  local getan=$(grep -o 'Aktionen: [0-9]*' "$protokolle.txt" | head -1 | grep -o '[0-9]*')
  local erster=$(grep -m1 '^  Saat' "$protokolle.txt" | sed 's/^  //' | cut -c1-220)
  local gefangen=0 fang="" log s
  for log in "$protokolle"/lauf-*.txt; do
    [ -f "$log" ] || continue
    s=${log##*/}
    local zeile=$(grep -a -m1 -E "^($eigen)" "$log" | cut -c1-200)
    if [ -z "$zeile" ] && [ "$(cat "${log%.txt}.rc" 2>/dev/null)" != 0 ] &&
      [ "$(cat "$ordner/laeufe-kontrolle/${s%.txt}.rc" 2>/dev/null)" = 0 ]; then
      zeile="${s%.txt} (die Kontrolle gut): $(grep -a -E '^ZUFALL-[A-Z-]*:' "$log" |
        grep -v -E '^ZUFALL-(START|MELDUNG|PROGRAMMENDE|DATEI|HINWEIS|AKTIONEN|ARTEN|ERGEBNIS|HEIM):' | head -1 | cut -c1-180)"
    fi
    [ -n "$zeile" ] || continue
    gefangen=$((gefangen + 1))
    [ -n "$fang" ] || fang=$zeile
  done
  if [ "$name" = kontrolle ]; then
    [ $rc -eq 0 ] && echo "$name: gut, ${getan:-0} Aktionen, $dauer s" || echo "$name: FEHLER, ${getan:-0} Aktionen, $dauer s; $erster"
    return $rc
  fi
  if [ "$gefangen" -gt 0 ]; then
    echo "$name: GEFANGEN in $gefangen von $laeufe Läufen, ${getan:-0} Aktionen, $dauer s; $fang"
    return 1
  fi
  if [ $rc -ne 0 ]; then
    echo "$name: nicht gefangen (nur andere Fehler), ${getan:-0} Aktionen, $dauer s; $erster"
  else
    echo "$name: nicht gefangen, ${getan:-0} Aktionen, $dauer s"
  fi
  return 0
}

kopieren
echo "Kontrolle ohne Mutante, dann je Mutante $aktionen Aktionen in $laeufe Läufen ab Saat $saat:"
bauen || { echo "Die Kopie baut nicht (siehe $ordner/bau.txt)"; exit 2; }
if [ -n "${MUTANTEN_KONTROLLE:-}" ]; then
  # The control of another series on the same seeds and actions (a measurement split over several
  # folders side by side runs it once).
  rm -rf "$ordner/laeufe-kontrolle" && cp -r "$MUTANTEN_KONTROLLE" "$ordner/laeufe-kontrolle"
  echo "kontrolle: die aus $MUTANTEN_KONTROLLE"
else
  laufen kontrolle "" || echo "  (die Kontrolle scheitert schon: die Fehlschläge der Mutanten sind mit ihr zu vergleichen)"
fi
entgangen=0
for m in "${mutanten[@]}"; do
  IFS='@' read -r name funktion aenderung schwerpunkt eigen was <<<"$m"
  if [ ${#gewaehlt[@]} -gt 0 ] && [[ ! " ${gewaehlt[*]} " =~ " $name " ]]; then continue; fi
  kopieren
  if ! datei=$(mutieren "$funktion" "$aenderung"); then
    echo "$name: das Muster ist nicht mehr da ($funktion: $aenderung), bitte anpassen"
    entgangen=$((entgangen + 1))
    continue
  fi
  if ! bauen; then
    echo "$name: die Mutante baut nicht ($datei, siehe $ordner/bau.txt)"
    entgangen=$((entgangen + 1))
    continue
  fi
  laufen "$name" "$schwerpunkt" "$eigen" || continue
  entgangen=$((entgangen + 1))
done
# The copy back without a mutant.
kopieren
[ $entgangen -eq 0 ]
