#include "core/app/datenordner_wechsel.h"

#include "core/app/app_texte.h"
#include "core/app/programmstart.h"
#include "core/base/datum.h"
#include "core/base/dateizugriff.h"
#include "core/base/dienstprogramme_werkzeuge.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/meldungen.h"
#include "core/base/programm_sperre.h"
#include "core/base/startvermerk.h"
#include "core/model/aktien.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/model/kavelo_daten.h"
#include "core/model/kavelo_daten_texte.h"
#include "core/model/hauptfenster_verbindung.h"
#include "core/model/jahresdatei_pruefung.h"
#include "core/model/waehrungs_daten.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/model/daten_wandlung_zustand.h"
#include "core/program/arbeitsjahr_wechsel.h"
#include "core/program/dienstprogramme_speichern.h"
#include "core/program/einstellungsjahr.h"
#include "core/settings/daten_wandlung_grunddaten.h"
#include "core/settings/dienstprogramme_auto_speichern.h"
#include "core/settings/einstellungen_datei.h"
#include "core/settings/grunddaten_block.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include <algorithm>
#include <cerrno>
#include <optional>
#include <utility>
#include <vector>

namespace F = Felder_dim;
namespace K = Konstanten_definitionen;

namespace datenordner_wechsel {

namespace {

constexpr qint64 k_min_dateigroesse = 50;
constexpr int k_kopfzeilen = 12;

// A year's save state before a move, put back when the move fails: it is still marked as
// changed where it was, and its next save goes to its old file without a question.
struct Alter_stand {
    KAVELO_daten* jahr;
    QString ordner;
    bool speicher_flag;
    bool dauer_speicher_flag;
    int anzahl_eingaben;
    std::vector<buchungs_zeiger> eingabenn;
    KAVELO_daten::Jahresdatei_stand datei_stand;
    std::vector<qsizetype> nicht_gelesene_zeilen;

    static Alter_stand von(KAVELO_daten& j);
    void zurueck() const {
        jahr->erstelle_dateinamen(QString::number(jahr->gueltiges_jahr), ordner);
        jahr->speicher_flag = speicher_flag;
        jahr->dauer_speicher_flag = dauer_speicher_flag;
        jahr->anzahl_eingaben = anzahl_eingaben;
        jahr->eingabenn = eingabenn;
        jahr->datei_stand = datei_stand;
        jahr->nicht_gelesene_zeilen = nicht_gelesene_zeilen;
    }
};

// The folder of a year's files: its file name without "KAVELO" and the year.
QString ordner_von(const KAVELO_daten& d) {
    const qsizetype name = K::k_dateiname_KAVELO.size() + QString::number(d.gueltiges_jahr).size();
    return d.datei_name.left(std::max<qsizetype>(0, d.datei_name.size() - name));
}

Alter_stand Alter_stand::von(KAVELO_daten& j) {
    return {&j, ordner_von(j), j.speicher_flag, j.dauer_speicher_flag, j.anzahl_eingaben, j.eingabenn, j.datei_stand,
            j.nicht_gelesene_zeilen};
}

// What the load of a new folder's working year replaces, put back when that year is refused:
// the folder, the settings and basic data of the old folder's year and the program-wide
// currency and share tables. The old year itself is never touched by that load.
struct Stand_vor_dem_laden {
    QString grunddatei_name, grunddatei_pfad, landeswaehrung;
    QStringList inf_daten, steuer_texte, vorgefertigte_texte, fenster, formate;
    bool inf_daten_vorhanden, euro, euro_start, kavelo_30;
    std::vector<std::unique_ptr<waehrungs_daten>> waehrungen;
    std::vector<std::unique_ptr<Aktien>> aktien;

    // The tables are taken out of the program later, by tabellen_nehmen.
    static Stand_vor_dem_laden von() {
        return {K::grunddatei_name, F::grunddatei_pfad, F::e_landes_waehrung, F::inf_daten, F::steuer_texte,
                F::vorgefertigte_eingabe_texte, F::fenster_grunddaten, K::import_beschreibung,
                F::inf_daten_vorhanden_flag, K::euro_flag, F::euro_start_flag2, F::kavelo_30_flag, {}, {}};
    }
    // The load fills emptied tables.
    void tabellen_nehmen() {
        waehrungen = std::exchange(F::waehrungen, {});
        aktien = std::exchange(F::aktien_daten, {});
    }
    // The old folder's state comes back as it was; the tables its year refers to with it.
    void zurueck() {
        K::grunddatei_name = grunddatei_name;
        F::grunddatei_pfad = grunddatei_pfad;
        F::grunddaten_zuruecksetzen();
        daten_wandlung::umlade_flag = false;
        F::inf_daten = inf_daten;
        F::werte_inf_daten_aus();
        F::e_landes_waehrung = landeswaehrung;
        F::inf_daten_vorhanden_flag = inf_daten_vorhanden;
        F::steuer_texte = steuer_texte;
        F::vorgefertigte_eingabe_texte = vorgefertigte_texte;
        F::fenster_grunddaten = fenster;
        K::import_beschreibung = formate;
        K::initialisiere_export_menue();
        K::euro_flag = euro;
        F::euro_start_flag2 = euro_start;
        F::kavelo_30_flag = kavelo_30;
        F::waehrungen = std::move(waehrungen);
        F::aktien_daten = std::move(aktien);
        waehrungsverwaltung::waehrungen_checken();
    }
};

// The new folder's lock beside the one held (none needed when it is the folder already
// locked); false, with the user told why, when another program holds it or it cannot be made
// (no room, no write access): as at the start, no road works in a folder without its lock.
bool neue_sperre_nehmen(const QString& ordner, Programm_sperre& neu)
{
    if (sperre().ist_ordner(ordner)) return true;
    switch (neu.nehmen(ordner)) {
    case Programm_sperre::Ergebnis::Genommen:
        return true;
    case Programm_sperre::Ergebnis::Laeuft_schon:
        meldungen::meldung(App_texte::k_txt_ordner_gesperrt().arg(ordner));
        return false;
    case Programm_sperre::Ergebnis::Fehler:
        break;
    }
    meldungen::meldung(App_texte::k_txt_ordner_nicht_reserviert().arg(ordner), neu.grund());
    return false;
}

// The program works in the new folder: its lock (if any) replaces the old one.
void sperre_wechseln(const QString& ordner, Programm_sperre& neu)
{
    if (neu.gehalten())
        sperre().uebernehmen(neu);
    else if (!sperre().ist_ordner(ordner))
        sperre().freigeben();
}

} // namespace

Programm_sperre& sperre()
{
    static Programm_sperre daten_sperre;
    return daten_sperre;
}

bool sperre_nehmen(const QString& ordner)
{
    Programm_sperre neu;
    if (!neue_sperre_nehmen(ordner, neu)) return false;
    sperre_wechseln(ordner, neu);
    return true;
}

namespace {

// The lowest of a new folder's later years' files, refused, that the user chose to leave beside
// at this folder change (empty: none), and its year.
QString daneben;
int daneben_jahr = 0;

QString datei_des_jahres(const QString& ordner, int jahr) {
    return ordner + K::k_dateiname_KAVELO + QString::number(jahr) + QStringLiteral(".kvd");
}

// The working year's, also while the clock lies before it; a later year the folder holds instead,
// the newest before the one left beside.
int jahr_im_ordner(const QString& ordner) {
    const int laufend = Dienstprogramme::laufendes_jahr();
    const bool mit_daneben = !daneben.isEmpty() && QFileInfo(daneben) == QFileInfo(datei_des_jahres(ordner, daneben_jahr));
    return F::jahr_vor_abgelehntem(ordner, mit_daneben ? daneben_jahr : 0, laufend);
}

// Files of later years the new folder holds that hold no year: said once, left as they are.
void leere_jahre_melden(const QString& ordner, int jahr) {
    const QStringList leer = F::leere_datenjahre_nach(ordner, std::max(jahr, F::aktuelles_jahr.toInt()));
    if (leer.isEmpty()) return;
    meldungen::meldung(App_texte::k_txt_leere_jahresdatei_uebergangen().arg(
        QStringLiteral("\"%1\"").arg(leer.join(QStringLiteral("\", \""))), QString::number(jahr)));
}

} // namespace

bool spaeteres_jahr_im_ordner(const QString& ordner) { return jahr_im_ordner(ordner) > Dienstprogramme::laufendes_jahr(); }

bool spaeteres_jahr_daneben_lassen(const QString& ordner) {
    if (!spaeteres_jahr_im_ordner(ordner)) return false;
    const int jahr = jahr_im_ordner(ordner);
    const QString datei = datendatei(ordner);
    // The newest year of the folder before it, the working year's at the least.
    const int darunter = F::jahr_vor_abgelehntem(ordner, jahr, Dienstprogramme::laufendes_jahr());
    if (!programmstart::neben_abgelehntem_jahr_weiter(datei, darunter, KAVELO_daten_texte::k_txt_abbrechen()))
        return false;
    daneben = datei;
    daneben_jahr = jahr;
    return true;
}

void daneben_vergessen() {
    daneben.clear();
    daneben_jahr = 0;
}

QString datendatei(const QString& ordner) {
    return ordner + K::k_dateiname_KAVELO + QString::number(jahr_im_ordner(ordner)) + QStringLiteral(".kvd");
}

bool gueltige_daten(const QString& datei) {
    const QFileInfo info(datei);
    if (!info.isFile() || info.size() < k_min_dateigroesse) return false;
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return false;
    // The basic-data lines stand at the head of the file, the year's record "G" among them.
    const QByteArrayList zeilen = f.read(256 * 1024).split('\r');
    for (qsizetype i = 0; i < zeilen.size() && i < k_kopfzeilen; ++i) {
        QByteArray z = zeilen[i];
        if (z.startsWith('\n')) z.remove(0, 1);
        if (!z.startsWith("G\t")) continue;
        const QByteArrayList felder = z.split('\t');
        bool zahl = false;
        const int version = felder.value(9).trimmed().toInt(&zahl);
        return zahl && version > 0;
    }
    return false;
}

void ordner_setzen(const QString& ordner) {
    K::grunddatei_name = datendatei(ordner);
    F::grunddatei_pfad = ordner;
    while (F::inf_daten.size() <= K::k_pfad)
        F::inf_daten.append(QString());
    F::inf_daten[K::k_pfad] = QStringLiteral("PFAD:") + ordner;
}

bool vor_dem_wechsel_speichern() {
    // A year whose save would write its file's data again (its window places and the day it
    // reached aside) is left as its file holds it: the rewrite would only rotate its backup.
    struct Ungeaendert {
        KAVELO_daten* jahr;
        bool speicher_flag, dauer_speicher_flag;
    };
    std::vector<Ungeaendert> ungeaendert;
    for (KAVELO_daten* jahr : Dienstprogramme::zu_speichernde_jahre()) {
        if (jahr->speichern_aendert_daten()) continue;
        ungeaendert.push_back({jahr, jahr->speicher_flag, jahr->dauer_speicher_flag});
        jahr->speicher_flag = jahr->dauer_speicher_flag = false;
    }
    const bool ok = Dienstprogramme::speichern_und_melden(
        {.fehlgeschlagen = App_texte::k_txt_ordnerwechsel_abgebrochen().arg(F::grunddatei_pfad),
         .abgelehnt = App_texte::k_txt_ordnerwechsel_nicht_gespeichert().arg(F::grunddatei_pfad)});
    for (const Ungeaendert& u : ungeaendert) {
        u.jahr->speicher_flag = u.speicher_flag;
        u.jahr->dauer_speicher_flag = u.dauer_speicher_flag;
    }
    return ok;
}

namespace {

// One load of the new folder's year; nochmal when its later year was refused and the user chose
// the working year's instead.
bool einmal_umladen(const QString& ordner, const std::function<bool()>& fenster_schliessen, bool& nochmal) {
    nochmal = false;
    auto& liste = F::haushalts_daten;
    // An open editor holds the old working year: the switch waits until it is closed.
    if (!F::neuer_start && !F::Eingabe_flag) {
        meldungen::meldung(App_texte::k_txt_ordnerwechsel_fenster_offen().arg(F::grunddatei_pfad));
        return false;
    }
    Programm_sperre neue_sperre;
    if (!neue_sperre_nehmen(ordner, neue_sperre)) return false;
    // Every changed year goes into the file it came from before anything changes (at a first
    // start nothing is loaded yet).
    if (!F::neuer_start && !vor_dem_wechsel_speichern()) return false;
    // No window keeps a search slot or a record of the years that leave.
    if (fenster_schliessen && !fenster_schliessen()) return false;
    F::e_protokoll.clear();
    if (liste.empty() || !liste.front()) liste.insert(liste.begin(), std::make_unique<KAVELO_daten>());
    KAVELO_daten* alt = liste.front().get();
    const QString alter_ordner = F::grunddatei_pfad;
    const int bisher = Dienstprogramme::laufendes_jahr();
    const int neues_jahr = jahr_im_ordner(ordner);
    Stand_vor_dem_laden vorher = Stand_vor_dem_laden::von();
    ordner_setzen(ordner);
    Buchungs_bearbeitung::init();
    // The new year is read beside the one the main window shows: while the load's questions
    // stand, the window and its date check keep the old year, whole and busy, and nothing is
    // saved automatically.
    auto neu = std::make_unique<KAVELO_daten>();
    neu->anzahl_nutzer = alt->anzahl_nutzer;
    neu->erstelle_dateinamen(QString::number(neues_jahr), ordner);
    bool geladen = false;
    {
        Beschaeftigt_sperre beschaeftigt(*alt);
        Dienstprogramme::Auto_speichern_pause pause;
        // The settings, tax categories, predefined texts and record formats of the data found.
        daten_wandlung::umlade_flag = true;
        F::hole_grunddaten();
        vorher.tabellen_nehmen();
        if (F::aktuelles_jahr.isEmpty()) F::aktuelles_jahr = F::datumf->aktuelles_jahr();
        geladen = neu->laden(QString()) && !neu->laden_fehlgeschlagen;
    }
    // A running program whose new year is refused stays in the old folder, on its year, with
    // its lock; the settings keep that folder. (A first start ends over a refused year.)
    if (!geladen && !F::neuer_start) {
        const QString datei = neu->datei_name + QStringLiteral(".kvd");
        neu.reset();
        vorher.zurueck();
        // A later year refused: the working year's file of that folder where the user chooses it.
        if (neues_jahr > bisher) {
            nochmal = spaeteres_jahr_daneben_lassen(ordner);
            return false;
        }
        programmstart::jahresdatei_abgelehnt_melden(
            App_texte::k_txt_ordnerwechsel_jahr_abgelehnt().arg(datei, F::grunddatei_pfad), datei);
        return false;
    }
    // The main window goes over to the new year; the old one leaves with the list. Every
    // changed year was written before the load, whose basic data and tables are the new folder's.
    Arbeitsjahr_wechsel::Schritt schritt;
    schritt.neu = std::move(neu);
    schritt.gelesen = geladen;
    schritt.umschalten = [&](std::unique_ptr<KAVELO_daten> jahr) {
        liste.front() = std::move(jahr);
        sperre_wechseln(ordner, neue_sperre);
        liste.resize(1);
        liste.push_back(std::make_unique<KAVELO_daten>());
        // The settings name the year the program works in from now on.
        F::bearbeitetes_jahr = QString::number(neues_jahr);
        F::inf_daten[0] = QStringLiteral("JAHR:") + F::bearbeitetes_jahr;
        F::inf_speicher_flag = true;
        // A note for the next start beside the old folder's years goes where that start reads.
        startvermerk::mitnehmen(alter_ordner);
    };
    Arbeitsjahr_wechsel::ausfuehren(std::move(schritt), QString());
    KAVELO_daten* arbeitsjahr = liste.front().get();
    waehrungsverwaltung::waehrungen_checken();
    arbeitsjahr->erstelle_bilanzsumme();
    arbeitsjahr->initiere_fenster_neu();
    K::datensatz_vorhanden_flag = false;
    arbeitsjahr->dauersuch(0);
    liste[1]->gueltiges_jahr = -(neues_jahr - 1);
    // A later year the folder holds: its year before's later bookings reach it.
    if (neues_jahr > bisher) Arbeitsjahr_wechsel::vortrag_uebernehmen(*arbeitsjahr);
    if (neues_jahr > bisher)
        meldungen::meldung(programmstart::neueres_jahr_text(neues_jahr, bisher),
                           neues_jahr > F::aktuelles_jahr.toInt() ? App_texte::k_txt_jahr_in_der_zukunft() : QString());
    leere_jahre_melden(ordner, neues_jahr);
    return true;
}

} // namespace

bool umladen(const QString& ordner, const std::function<bool()>& fenster_schliessen, bool* ohne_daten) {
    if (ohne_daten) *ohne_daten = false;
    bool nochmal = false;
    bool ok = einmal_umladen(ordner, fenster_schliessen, nochmal);
    // The new folder's lock of each try is given back before the next; each goes to an earlier
    // year, the working year's last.
    while (nochmal) {
        // The year to go on in beside the refused one has no data there: nothing to load (its
        // load would ask the start's question for a missing file).
        if (!gueltige_daten(datendatei(ordner))) {
            if (ohne_daten) {
                *ohne_daten = true;
                return false;
            }
            ok = false;
            break;
        }
        ok = einmal_umladen(ordner, fenster_schliessen, nochmal);
    }
    daneben_vergessen();
    return ok;
}

bool ohne_daten_nehmen(const QString& ordner) {
    // A running program moves its years into the new folder, so settings and files agree.
    if (!F::neuer_start) return jahre_umziehen(ordner);
    if (!sperre_nehmen(ordner)) return false;
    while (F::inf_daten.size() <= K::k_pfad)
        F::inf_daten.append(QString());
    F::inf_daten[K::k_pfad] = QStringLiteral("PFAD:") + ordner;
    return true;
}

namespace {

// A file a move takes along from the old folder: a year's file, backup or plan, or a copy the
// program keeps beside a year's file or backup (numbered or not). The rests of an interrupted
// save (new and second names) stay for that folder's next load to clear.
bool geht_mit(const QString& name) {
    const auto e = [](QLatin1StringView endung) { return QRegularExpression::escape(QString(endung)); };
    static const QRegularExpression muster(
        QStringLiteral("^%1[0-9]{4}\\.(kvd|kvb|kpl|kvd(%2|%3|%4|%5|%6)(-[0-9]+)?|kvb%5)$")
            .arg(QRegularExpression::escape(K::k_dateiname_KAVELO), e(QLatin1StringView(startvermerk::k_endung_teilweise_geladen)),
                 e(QLatin1StringView(startvermerk::k_endung_aussen_geaendert)),
                 e(QLatin1StringView(startvermerk::k_endung_dieser_lauf)), e(jahresdatei_pruefung::k_endung_vor_umstellung),
                 e(jahresdatei_pruefung::k_endung_abgelehnt)));
    return muster.match(name).hasMatch();
}

// A file copied as it is; empty, or why not in the save's own words: a name taken, the file
// unreadable, or what the write met.
QString kopieren(const QString& von, const QString& nach) {
    QFile quelle(von);
    QString grund;
    if (QFileInfo::exists(nach))
        grund = dateizugriff::fehlertext(EEXIST, nach);
    else if (!quelle.open(QIODevice::ReadOnly))
        grund = App_texte::k_txt_mitnahme_nicht_lesbar().arg(von);
    else
        Dienstprogramme::sicher_speichern(nach, quelle.readAll(), QString(), &grund);
    return grund;
}

} // namespace

bool jahre_umziehen(const QString& ordner) {
    struct Vergessen {
        ~Vergessen() { daneben_vergessen(); }
    } vergessen;
    Programm_sperre neue_sperre;
    if (!neue_sperre_nehmen(ordner, neue_sperre)) return false;
    std::vector<Alter_stand> alt;
    for (const auto& j : F::haushalts_daten)
        if (j && j->gueltiges_jahr > 1900 && !j->fixe_kosten_flag && !j->kontovorschau_flag)
            alt.push_back(Alter_stand::von(*j));
    // A year file already in the new folder (one the program could not take as data) is the
    // user's: the move writes over none and leaves the old folder in force. Nor does the program
    // go on there in an older year than such a file's.
    QStringList ziele;
    for (const Alter_stand& a : alt)
        ziele << ordner + K::k_dateiname_KAVELO + QString::number(a.jahr->gueltiges_jahr) + QStringLiteral(".kvd");
    if (spaeteres_jahr_im_ordner(ordner))
        ziele << datendatei(ordner);
    for (const QString& ziel : ziele) {
        if (!QFileInfo(ziel).isFile()) continue;
        programmstart::jahresdatei_abgelehnt_melden(
            App_texte::k_txt_ordnerwechsel_jahr_abgelehnt().arg(ziel, F::grunddatei_pfad), ziel);
        return false;
    }
    // The household's other files go along: the years not loaded, the backups, the plans and the
    // copies kept beside a year.
    QStringList geschrieben;
    for (const Alter_stand& a : alt)
        geschrieben << K::k_dateiname_KAVELO + QString::number(a.jahr->gueltiges_jahr) + QStringLiteral(".kvd");
    const QDir alter_ordner(F::grunddatei_pfad);
    const bool gleicher_ordner =
        !F::grunddatei_pfad.isEmpty() && QFileInfo(alter_ordner.absolutePath()) == QFileInfo(QDir(ordner).absolutePath());
    const bool anderer_ordner = !F::grunddatei_pfad.isEmpty() && !gleicher_ordner;
    QStringList mitnehmen;
    if (anderer_ordner)
        for (const QString& name : alter_ordner.entryList({K::k_dateiname_KAVELO + QStringLiteral("*")}, QDir::Files))
            if (geht_mit(name) && !geschrieben.contains(name)) mitnehmen << name;
    // Nor over any other file of the household's kinds that the move, the years' next saves (their
    // backups) or the plan taken over into next year would write there: a folder that holds one
    // is refused before anything is written, the file named.
    if (!gleicher_ordner) {
        QStringList ziele = mitnehmen;
        int arbeitsjahr = 0;
        for (const Alter_stand& a : alt) {
            ziele << K::k_dateiname_KAVELO + QString::number(a.jahr->gueltiges_jahr) + QStringLiteral(".kvb");
            arbeitsjahr = std::max(arbeitsjahr, a.jahr->gueltiges_jahr);
        }
        if (arbeitsjahr > 0) ziele << K::k_dateiname_KAVELO + QString::number(arbeitsjahr + 1) + QStringLiteral(".kpl");
        for (const QString& name : ziele) {
            const QFileInfo ziel(ordner + name);
            if (!ziel.exists() && !ziel.isSymLink()) continue;
            meldungen::Dialog d;
            d.art = meldungen::Dialog::Art::Stop;
            d.text = App_texte::k_txt_ordner_datei_vorhanden().arg(ziel.filePath(), F::grunddatei_pfad);
            d.erklaerung = App_texte::k_txt_ordner_datei_vorhanden_erklaerung();
            meldungen::hinweis(d);
            return false;
        }
    }
    // While a save's question stands, nothing else writes the years and the date check waits.
    Dienstprogramme::Auto_speichern_pause pause;
    std::optional<Beschaeftigt_sperre> beschaeftigt;
    if (!F::haushalts_daten.empty() && F::haushalts_daten.front()) beschaeftigt.emplace(*F::haushalts_daten.front());
    // A failed move takes out every file of the household's names that it put into the new folder
    // (a kept copy a year's save made there among them), and every year goes back to its files.
    const QDir neuer_ordner(ordner);
    const auto dateien_im_neuen_ordner = [&neuer_ordner] {
        return neuer_ordner.entryList({K::k_dateiname_KAVELO + QStringLiteral("*")}, QDir::Files | QDir::Hidden | QDir::System);
    };
    const QStringList schon_da = dateien_im_neuen_ordner();
    const auto zuruecknehmen = [&] {
        for (const QString& name : dateien_im_neuen_ordner())
            if (!schon_da.contains(name)) QFile::remove(neuer_ordner.filePath(name));
        for (const Alter_stand& a : alt) a.zurueck();
    };
    // The message names the file and why, in the save's own words.
    const auto fehlgeschlagen = [&](const QString& grund) {
        zuruecknehmen();
        meldungen::meldung(App_texte::k_txt_ordner_nicht_beschrieben().arg(ordner, F::grunddatei_pfad), grund);
        return false;
    };
    // The other files first: a year's save there then finds the copies taken along in place.
    for (const QString& name : mitnehmen) {
        const QString grund = kopieren(alter_ordner.filePath(name), ordner + name);
        if (!grund.isEmpty())
            return fehlgeschlagen(App_texte::k_txt_datei_nicht_kopiert().arg(alter_ordner.filePath(name), ordner + name, grund));
        geschrieben << name;
    }
    for (const Alter_stand& a : alt) {
        const QString jahr = QString::number(a.jahr->gueltiges_jahr);
        const QString ziel = ordner + K::k_dateiname_KAVELO + jahr + QStringLiteral(".kvd");
        // A partly read year goes over as its file stands and is saved over that copy as over its
        // file: the question names what the save drops, and the file as it stood stays beside it.
        const QString quelle = a.jahr->datei_stand.pfad;
        if (!a.jahr->nicht_gelesene_zeilen.empty() && QFileInfo(quelle).isFile()) {
            const QString grund = kopieren(quelle, ziel);
            if (!grund.isEmpty()) return fehlgeschlagen(App_texte::k_txt_datei_nicht_kopiert().arg(quelle, ziel, grund));
            a.jahr->datei_stand.pfad = ziel;
        }
        a.jahr->erstelle_dateinamen(jahr, ordner);
        a.jahr->speicher_flag = true;
        try {
            a.jahr->speichern(QString());
        } catch (const KAVELO_daten::Speichern_abgelehnt&) {
            // Declined: nothing is written, and the year stays on its file in the old folder.
            zuruecknehmen();
            meldungen::meldung(KAVELO_daten_texte::k_txt_nicht_gespeichert().arg(jahr, a.jahr->datei_name + QStringLiteral(".kvd")),
                               App_texte::k_txt_ordnerwechsel_nicht_gespeichert().arg(F::grunddatei_pfad));
            return false;
        } catch (const std::exception& e) {
            return fehlgeschlagen(QString::fromUtf8(e.what()));
        }
    }
    // Every year stands in its file: a hold of the settings at the year before whose questions
    // were answered ends here, so the settings written with the new folder name the working year.
    Einstellungsjahr::gespeichert();
    // What went over is said, and that the old folder keeps its copies as they were.
    if (anderer_ordner)
        meldungen::meldung(App_texte::k_txt_ordner_umgezogen().arg(ordner, geschrieben.join(QStringLiteral(", "))),
                           App_texte::k_txt_ordner_umgezogen_erklaerung().arg(F::grunddatei_pfad));
    const QString alter_pfad = F::grunddatei_pfad;
    ordner_setzen(ordner);
    sperre_wechseln(ordner, neue_sperre);
    startvermerk::mitnehmen(alter_pfad);
    return true;
}

} // namespace datenordner_wechsel
