#include "core/app/datenordner_wechsel.h"

#include "core/app/app_texte.h"
#include "core/app/programm_ende.h"
#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/meldungen.h"
#include "core/model/aktien.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/fensterbearbeitung.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungs_daten.h"
#include "core/settings/daten_wandlung_grunddaten.h"
#include "core/settings/grunddaten_block.h"

#include <QByteArrayList>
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

struct Alte_namen {
    KAVELO_daten* jahr;
    QString ordner;
};

// The folder of a year's files: its file name without "KAVELO" and the year.
QString ordner_von(const KAVELO_daten& d) {
    const qsizetype name = K::k_dateiname_KAVELO.size() + QString::number(d.gueltiges_jahr).size();
    return d.datei_name.left(std::max<qsizetype>(0, d.datei_name.size() - name));
}

} // namespace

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

bool umladen(const QString& ordner) {
    auto& liste = F::haushalts_daten;
    // Every changed year goes into the file it came from before anything changes.
    if (!Programm_ende::alles_speichern()) {
        meldungen::meldung(App_texte::k_txt_ordnerwechsel_abgebrochen().arg(F::grunddatei_pfad));
        return false;
    }
    F::e_protokoll.clear();
    ordner_setzen(ordner);
    KAVELO_daten* arbeitsjahr = liste.empty() ? nullptr : liste.front().get();
    if (!arbeitsjahr) return false;
    // The working year keeps no link into the years that leave the list.
    arbeitsjahr->voriges_jahr = nullptr;
    arbeitsjahr->voriges_jahr_geladen = false;
    Buchungs_bearbeitung::init();
    liste.resize(1);
    daten_wandlung::umlade_flag = true;
    F::hole_grunddaten();
    F::waehrungen.clear();
    F::aktien_daten.clear();
    liste.push_back(std::make_unique<KAVELO_daten>());
    arbeitsjahr->erstelle_dateinamen(F::aktuelles_jahr, ordner);
    arbeitsjahr->laden(QString());
    arbeitsjahr->erstelle_bilanzsumme();
    arbeitsjahr->initiere_fenster_neu();
    // Open listings gave up their search slots with the old years: they list afresh.
    for (Fensterbearbeitung::Auflistungs_fenster* f : F::alle_auflistungs_fenster)
        if (f) f->mache_auflistung();
    K::datensatz_vorhanden_flag = false;
    arbeitsjahr->dauersuch(0);
    liste[1]->gueltiges_jahr = -(F::aktuelles_jahr.toInt() - 1);
    return true;
}

bool jahre_umziehen(const QString& ordner) {
    std::vector<Alte_namen> alt;
    for (const auto& j : F::haushalts_daten)
        if (j && j->gueltiges_jahr > 1900 && !j->fixe_kosten_flag && !j->kontovorschau_flag)
            alt.push_back({j.get(), ordner_von(*j)});
    for (const Alte_namen& a : alt) {
        const QString jahr = QString::number(a.jahr->gueltiges_jahr);
        const bool war_geaendert = a.jahr->speicher_flag;
        a.jahr->erstelle_dateinamen(jahr, ordner);
        a.jahr->speicher_flag = true;
        try {
            a.jahr->speichern(QString());
        } catch (const std::exception&) {
            a.jahr->speicher_flag = war_geaendert;
            for (const Alte_namen& b : alt)
                b.jahr->erstelle_dateinamen(QString::number(b.jahr->gueltiges_jahr), b.ordner);
            a.jahr->speicher_flag = true;
            meldungen::meldung(App_texte::k_txt_ordner_nicht_beschrieben().arg(ordner, F::grunddatei_pfad));
            return false;
        }
    }
    ordner_setzen(ordner);
    return true;
}

} // namespace datenordner_wechsel
