#include "core/app/datenordner_wechsel.h"

#include "core/app/app_texte.h"
#include "core/app/programm_ende.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/meldungen.h"
#include "core/base/programm_sperre.h"
#include "core/model/aktien.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungs_daten.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/settings/daten_wandlung_grunddaten.h"
#include "core/settings/grunddaten_block.h"

#include <QByteArrayList>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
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

// The new folder's lock beside the one held (none needed when it is the folder already
// locked); false, with the user told, when another program holds it. A lock that cannot be
// made at all (a folder without write access) leaves the program without one, as at the start.
bool neue_sperre_nehmen(const QString& ordner, Programm_sperre& neu)
{
    if (sperre().ist_ordner(ordner)) return true;
    if (neu.nehmen(ordner) != Programm_sperre::Ergebnis::Laeuft_schon) return true;
    meldungen::meldung(App_texte::k_txt_ordner_gesperrt().arg(ordner));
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

QString datendatei(const QString& ordner) {
    return ordner + K::k_dateiname_KAVELO + F::datumf->aktuelles_jahr() + QStringLiteral(".kvd");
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

bool umladen(const QString& ordner, const std::function<bool()>& fenster_schliessen) {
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
    if (!F::neuer_start && !Programm_ende::alles_speichern()) {
        meldungen::meldung(App_texte::k_txt_ordnerwechsel_abgebrochen().arg(F::grunddatei_pfad));
        return false;
    }
    // No window keeps a search slot or a record of the years that leave.
    if (fenster_schliessen && !fenster_schliessen()) return false;
    F::e_protokoll.clear();
    ordner_setzen(ordner);
    sperre_wechseln(ordner, neue_sperre);
    if (liste.empty() || !liste.front()) liste.insert(liste.begin(), std::make_unique<KAVELO_daten>());
    KAVELO_daten* arbeitsjahr = liste.front().get();
    // The working year keeps no link into the years that leave the list.
    arbeitsjahr->voriges_jahr = nullptr;
    arbeitsjahr->voriges_jahr_geladen = false;
    Buchungs_bearbeitung::init();
    liste.resize(1);
    // The settings, tax categories, predefined texts and record formats of the data found.
    daten_wandlung::umlade_flag = true;
    F::hole_grunddaten();
    F::waehrungen.clear();
    F::aktien_daten.clear();
    liste.push_back(std::make_unique<KAVELO_daten>());
    if (F::aktuelles_jahr.isEmpty()) F::aktuelles_jahr = F::datumf->aktuelles_jahr();
    arbeitsjahr->erstelle_dateinamen(F::aktuelles_jahr, ordner);
    const bool geladen = arbeitsjahr->laden(QString()) && !arbeitsjahr->laden_fehlgeschlagen;
    // The main window stays open on the working year and shows what was loaded.
    const bool mit_fenster = arbeitsjahr->fenster_flag && arbeitsjahr->haupt_window;
    const bool mit_eingabe = arbeitsjahr->eingabe_fenster_flag;
    if (geladen && arbeitsjahr->gueltiges_jahr == F::aktuelles_jahr.toInt()) arbeitsjahr->als_arbeitsjahr_beginnen();
    arbeitsjahr->fenster_flag = mit_fenster;
    arbeitsjahr->eingabe_fenster_flag = mit_eingabe && mit_fenster;
    waehrungsverwaltung::waehrungen_checken();
    arbeitsjahr->erstelle_bilanzsumme();
    arbeitsjahr->initiere_fenster_neu();
    K::datensatz_vorhanden_flag = false;
    arbeitsjahr->dauersuch(0);
    liste[1]->gueltiges_jahr = -(F::aktuelles_jahr.toInt() - 1);
    return true;
}

bool jahre_umziehen(const QString& ordner) {
    Programm_sperre neue_sperre;
    if (!neue_sperre_nehmen(ordner, neue_sperre)) return false;
    std::vector<Alter_stand> alt;
    for (const auto& j : F::haushalts_daten)
        if (j && j->gueltiges_jahr > 1900 && !j->fixe_kosten_flag && !j->kontovorschau_flag)
            alt.push_back(Alter_stand::von(*j));
    // What this move put into the new folder, removed again when it fails.
    QStringList angelegt;
    const auto zuruecknehmen = [&] {
        for (const QString& datei : angelegt) QFile::remove(datei);
        for (const Alter_stand& a : alt) a.zurueck();
        meldungen::meldung(App_texte::k_txt_ordner_nicht_beschrieben().arg(ordner, F::grunddatei_pfad));
        return false;
    };
    for (const Alter_stand& a : alt) {
        const QString jahr = QString::number(a.jahr->gueltiges_jahr);
        const QString ziel = ordner + K::k_dateiname_KAVELO + jahr + QStringLiteral(".kvd");
        const bool war_da = QFileInfo::exists(ziel);
        a.jahr->erstelle_dateinamen(jahr, ordner);
        a.jahr->speicher_flag = true;
        try {
            a.jahr->speichern(QString());
        } catch (const std::exception&) {
            return zuruecknehmen();
        }
        if (!war_da) angelegt << ziel;
    }
    // The household's other files go along: the years not loaded, the backups and the plans.
    QStringList geschrieben;
    for (const Alter_stand& a : alt) geschrieben << QFileInfo(a.jahr->datei_name + QStringLiteral(".kvd")).fileName();
    const QStringList muster{K::k_dateiname_KAVELO + QStringLiteral("????.kvd"),
                             K::k_dateiname_KAVELO + QStringLiteral("????.kvb"),
                             K::k_dateiname_KAVELO + QStringLiteral("????.kpl")};
    const QDir alter_ordner(F::grunddatei_pfad);
    const bool anderer_ordner =
        !F::grunddatei_pfad.isEmpty() && QFileInfo(alter_ordner.absolutePath()) != QFileInfo(QDir(ordner).absolutePath());
    if (anderer_ordner)
        for (const QString& name : alter_ordner.entryList(muster, QDir::Files)) {
            if (geschrieben.contains(name)) continue;
            const QString ziel = ordner + name;
            if (QFileInfo::exists(ziel) || !QFile::copy(alter_ordner.filePath(name), ziel)) return zuruecknehmen();
            angelegt << ziel;
            geschrieben << name;
        }
    // What went over is said, and that the old folder keeps its copies as they were.
    if (anderer_ordner)
        meldungen::meldung(App_texte::k_txt_ordner_umgezogen().arg(ordner, geschrieben.join(QStringLiteral(", "))),
                           App_texte::k_txt_ordner_umgezogen_erklaerung().arg(F::grunddatei_pfad));
    ordner_setzen(ordner);
    sperre_wechseln(ordner, neue_sperre);
    return true;
}

} // namespace datenordner_wechsel
