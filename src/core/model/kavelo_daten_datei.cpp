// The year data file: saving with the previous version kept as backup, and loading.
#include "core/app/programm_sperre.h"
#include "core/finance/aktien.h"
#include "core/finance/aktienverwaltung.h"
#include "core/finance/waehrungs_daten.h"
#include "core/foundation/allgemeine_text_definitionen.h"
#include "core/foundation/datum.h"
#include "core/foundation/dienstprogramme_datum.h"
#include "core/foundation/dienstprogramme_jahre.h"
#include "core/foundation/dienstprogramme_werkzeuge.h"
#include "core/foundation/felder_dim.h"
#include "core/foundation/fortschritt.h"
#include "core/foundation/konstanten_definitionen.h"
#include "core/foundation/meldungen.h"
#include "core/foundation/transl.h"
#include "core/foundation/zeichensaetze.h"
#include "core/model/daten_wandlung_aktien.h"
#include "core/model/daten_wandlung_buchung.h"
#include "core/model/daten_wandlung_felder.h"
#include "core/model/daten_wandlung_grunddaten.h"
#include "core/model/daten_wandlung_posten.h"
#include "core/model/daten_wandlung_texte.h"
#include "core/model/daten_wandlung_waehrung.h"
#include "core/model/jahresdatei_pruefung.h"
#include "core/model/kavelo_daten.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <exception>
#include <optional>
#include <stdexcept>

namespace {

namespace KD = Konstanten_definitionen;
using daten_wandlung::felder::k_tab;

const QChar k_cr(13);
const QChar k_lf(10);
constexpr qsizetype k_ext_laenge = KD::k_daten_satz_laenge_haus;
constexpr std::int64_t k_kuerzeste_volle_nummer = 100000000000; // twelve digits
constexpr qsizetype k_stueck = 1 << 20;

void spur(const QString& text) {
    Felder_dim::e_protokoll.append(text);
}

int heutiges_jahr() {
    if (Felder_dim::datumf && Felder_dim::datumf->aktuelles_datum.isValid())
        return Felder_dim::datumf->aktuelles_datum.year();
    return Felder_dim::aktuelles_jahr.toInt();
}

// The bar of the save progress window (while it is open): 1000 places, 950 of them spread
// over the lines written.
class Speicherfortschritt {
public:
    explicit Speicherfortschritt(long anzahl) {
        aktiv_ = Felder_dim::speicher_status_anzeige_flag;
        if (!aktiv_) return;
        fortschritt::dienst().speicher_anzeige_maximum(1000);
        weite_ = anzahl > 0 ? 950.0 / static_cast<double>(anzahl) : 950.0;
        naechster_ = std::max(1, static_cast<int>(weite_));
    }
    void schritt() {
        if (!aktiv_) return;
        zaehler_ += weite_;
        if (zaehler_ >= naechster_) {
            fortschritt::dienst().speicher_anzeige_wert(naechster_);
            naechster_ += std::max(1, static_cast<int>(weite_));
        }
    }

private:
    bool aktiv_ = false;
    double weite_ = 0.0;
    double zaehler_ = 0.0;
    int naechster_ = 1;
};

// The loaded year set that stands first in the year list is the working year; a load while
// no other year is loaded counts as the first load.
bool ist_arbeitsjahr(const KAVELO_daten* daten) {
    const auto& liste = Felder_dim::haushalts_daten;
    if (!liste.empty() && liste.front().get() == daten) return true;
    return std::none_of(liste.begin(), liste.end(), [daten](const std::unique_ptr<KAVELO_daten>& d) {
        return d && d.get() != daten && d->gueltiges_jahr >= 1900;
    });
}

// Restores the loading flag however the load ends.
class Ladesperre {
public:
    Ladesperre() { Felder_dim::lade_flag = true; }
    ~Ladesperre() { Felder_dim::lade_flag = false; }
    Ladesperre(const Ladesperre&) = delete;
    Ladesperre& operator=(const Ladesperre&) = delete;
};

} // namespace

// Whether the file at pfad may be replaced, asking the user where this run did not load it
// cleanly or write it; true when it may also become the backup. Throws Speicherfehler when
// the user declines.
bool KAVELO_daten::darf_ueberschreiben(const QString& pfad) {
    namespace T = KAVELO_daten_texte;
    const QString jahr = QString::number(gueltiges_jahr);
    bool sicherung = false;
    const bool bekannt = datei_stand.pfad == pfad;
    if (bekannt && dateizugriff::unveraendert(pfad, datei_stand.stand)) {
        sicherung = datei_stand.sicherung_erlaubt;
    } else if (bekannt || QFileInfo::exists(pfad)) {
        meldungen::Dialog frage;
        frage.art = meldungen::Dialog::Art::Warnung;
        frage.text = T::k_txt_aussen_geaendert_frage().arg(pfad);
        frage.erklaerung = T::k_txt_aussen_geaendert_erklaerung();
        frage.knopf_ok = T::k_txt_ueberschreiben();
        frage.knopf_abbruch = T::k_txt_abbrechen();
        if (meldungen::frage(frage) != meldungen::Antwort::Ok)
            throw Speicherfehler(T::k_txt_nicht_gespeichert().arg(jahr, pfad).toStdString());
    }
    if (!nicht_gelesene_zeilen.empty() && QFileInfo::exists(pfad)) {
        meldungen::Dialog frage;
        frage.art = meldungen::Dialog::Art::Warnung;
        QStringList zeilen;
        for (std::size_t i = 0; i < nicht_gelesene_zeilen.size() && i < 20; ++i)
            zeilen << QString::number(nicht_gelesene_zeilen[i]);
        frage.text = T::k_txt_teilweise_speichern_frage().arg(jahr, zeilen.join(QStringLiteral(", ")), pfad);
        frage.erklaerung = T::k_txt_teilweise_speichern_erklaerung();
        frage.knopf_ok = T::k_txt_speichern();
        frage.knopf_abbruch = T::k_txt_abbrechen();
        if (meldungen::frage(frage) != meldungen::Antwort::Ok)
            throw Speicherfehler(T::k_txt_nicht_gespeichert().arg(jahr, pfad).toStdString());
        sicherung = false;
    }
    return sicherung;
}

void KAVELO_daten::speichern(const QString& name) {
    if (speicher_flag || dauer_speicher_flag) {
        if (laden_fehlgeschlagen)
            throw Speicherfehler(KAVELO_daten_texte::k_txt_unvollstaendig_geladen().toStdString());

        const auto obergrenze = [](auto n) { return static_cast<long>(n) - 1; };
        // One step per line that advances the bar, so that it ends at 950.
        Speicherfortschritt fortschritt(static_cast<long>(index_feld.size() + dauerauftraegen.size() +
                                                          haushaltn.size() + aktien_depot_daten.size() +
                                                          Felder_dim::aktien_daten.size()) +
                                        obergrenze(ext_konto.size()) + obergrenze(konton.size()));

        const QString basis = name.isEmpty() ? datei_name : name;
        spur(QStringLiteral("speichern:  dateiname: ") + basis);
        // Without a data folder the file would land in whatever folder the program runs in.
        if (basis.isEmpty() || QFileInfo(basis).isRelative())
            throw Speicherfehler(QStringLiteral("Kein Datenordner für die Jahresdatei: \"%1\"").arg(basis).toStdString());
        const QString pfad = basis + QStringLiteral(".kvd");
        const bool mit_sicherung = darf_ueberschreiben(pfad);

        // The complete text is built first; a line that cannot be written ends the save here.
        // A locked (read-only) data or backup file is unlocked first, as the rotation always did.
        for (const QString& p : {pfad, basis + QStringLiteral(".kvb")}) {
            const QFileInfo info(p);
            if (info.isFile() && !info.isWritable())
                QFile::setPermissions(p, QFile::permissions(p) | QFileDevice::WriteOwner);
        }
        spur(QStringLiteral("speichern: datei oeffnen"));
        Dienstprogramme::Sichere_datei datei(pfad);
        jahresdatei_pruefung::Summe summe;
        QByteArray bytes;
        // The booking being written, for the trace of a failed save.
        std::optional<std::size_t> buchung_bis;
        const auto buchungen_nachtragen = [this, &buchung_bis] {
            if (!buchung_bis) return;
            for (std::size_t p = 0; p <= *buchung_bis && p < index_feld.size(); ++p)
                if (const auto& b = index_feld[p])
                    spur(QStringLiteral("speichern: buchung nr : ") + QString::number(p) +
                         QStringLiteral(" datum : ") + QString::number(b->datum));
        };
        try {
            // Each line is built as text and appended in MacRoman at once: the file is never
            // held as one UTF-16 text.
            QString text;
            text.reserve(4096);
            bytes.reserve(k_stueck + 64 * 1024);
            bytes = jahresdatei_pruefung::kopfzeile();

            const auto zeile_fertig = [&text, &bytes, &summe, &datei] {
                text += k_cr;
                zeichensaetze::haenge_macroman_an(bytes, text);
                text.truncate(0); // keeps its capacity for the next line
                if (bytes.size() >= k_stueck) {
                    summe.zeilen(bytes);
                    datei.schreibe(bytes);
                    bytes.truncate(0);
                }
            };

            spur(QStringLiteral("speichern: grunddaten uebernehmen"));
            grunddaten_satz = uebernehme_grunddaten();
            text += grunddaten_satz;
            zeile_fertig();

            for (const auto& w : Felder_dim::waehrungen) {
                if (!w) continue;
                spur(QStringLiteral("speichern: waehrung :  ") + w->wkn);
                daten_wandlung::haenge_waehrung_an(text, *w, gueltiges_jahr);
                zeile_fertig();
            }

            spur(QStringLiteral("speichern: Haushaltsposten Anzahl : ") +
                 QString::number(obergrenze(haushaltn.size())));
            for (const auto& h : haushaltn) {
                if (h) {
                    spur(QStringLiteral("speichern: Haushaltsposten : ") + h->namen.value(0));
                    daten_wandlung::haenge_haushalt_an(text, *h);
                }
                zeile_fertig();
                fortschritt.schritt();
            }

            // One external account per line, so that every entry loads back as its own.
            const long ext_anzahl = obergrenze(ext_konto.size());
            spur(QStringLiteral("speichern: externe konten Anzahl : ") + QString::number(ext_anzahl));
            for (long p = 1; p <= ext_anzahl; ++p) {
                spur(QStringLiteral("speichern: externes konto nr : ") + QString::number(p - 1));
                const QString& eintrag = ext_konto.at(p);
                const qsizetype anfang = text.size();
                daten_wandlung::felder::text(text, eintrag);
                if (text.size() - anfang < k_ext_laenge)
                    text += QString(k_ext_laenge - (text.size() - anfang), QLatin1Char('0'));
                zeile_fertig();
                fortschritt.schritt();
            }

            spur(QStringLiteral("speichern: interne konten Anzahl : ") +
                 QString::number(obergrenze(konton.size())));
            for (std::size_t p = 1; p < konton.size(); ++p) {
                if (!konton[p]) throw Speicherfehler("speichern: leerer Kontoplatz " + std::to_string(p));
                spur(QStringLiteral("speichern: konto : ") + konton[p]->namen.value(0));
                datiere_tages_kontostand_auf(static_cast<int>(p), -1, 360);
                datiere_monatskontostaende_auf(static_cast<int>(p), 1, aktueller_monat);
                daten_wandlung::haenge_konto_an(text, *konton[p]);
                zeile_fertig();
                fortschritt.schritt();
            }

            spur(QStringLiteral("speichern: aktien_depots Anzahl : ") +
                 QString::number(aktien_depot_daten.size()));
            for (std::size_t p = 0; p < aktien_depot_daten.size(); ++p) {
                if (!aktien_depot_daten[p]) continue;
                spur(QStringLiteral("speichern: depot_aktie nr : ") + QString::number(p));
                daten_wandlung::haenge_depot_aktie_an(text, *aktien_depot_daten[p]);
                zeile_fertig();
                fortschritt.schritt();
            }

            spur(QStringLiteral("speichern: aktien Anzahl : ") +
                 QString::number(Felder_dim::aktien_daten.size()));
            for (const auto& a : Felder_dim::aktien_daten) {
                if (!a) continue;
                spur(QStringLiteral("speichern: depot_aktie  : ") + a->name);
                daten_wandlung::haenge_aktie_an(text, *a, gueltiges_jahr);
                zeile_fertig();
                fortschritt.schritt();
            }

            // The standing orders live in the working year's file, also after the calendar year has turned.
            const bool mit_dauerauftraegen =
                gueltiges_jahr == Felder_dim::aktuelles_jahr.toInt() ||
                (!Felder_dim::haushalts_daten.empty() && Felder_dim::haushalts_daten.front().get() == this);
            if (mit_dauerauftraegen) {
                spur(QStringLiteral("speichern: dauerautraege Anzahl : ") +
                     QString::number(dauerauftraegen.size()));
                for (std::size_t p = 0; p < dauerauftraegen.size(); ++p) {
                    const auto& d = dauerauftraegen[p];
                    if (!d) continue;
                    spur(QStringLiteral("speichern: dauerauftrag nr : ") + QString::number(p) +
                         QStringLiteral(" datum : ") + QString::number(d->datum));
                    text += QLatin1Char('D');
                    text += k_tab;
                    daten_wandlung::haenge_postendaten_an(text, *d);
                    zeile_fertig();
                    fortschritt.schritt();
                }
            }

            spur(QStringLiteral("speichern: buchungen Anzahl : ") + QString::number(index_feld.size()));
            // The trace line of each booking is built only when the save fails (see below).
            for (std::size_t p = 0; p < index_feld.size(); ++p) {
                const auto& b = index_feld[p];
                if (!b) continue;
                buchung_bis = p;
                b->dauer_auftrags_flag = false;
                text += QLatin1Char('B');
                text += k_tab;
                daten_wandlung::haenge_postendaten_an(text, *b);
                zeile_fertig();
                fortschritt.schritt();
            }

            summe.zeilen(bytes);
            bytes += summe.zeile();
            datei.schreibe(bytes);
        } catch (const Speicherfehler&) {
            buchungen_nachtragen();
            throw;
        } catch (const std::exception& e) {
            buchungen_nachtragen();
            throw Speicherfehler(std::string("speichern: ") + e.what());
        }

        // Only once the new file is complete does the old one become the backup.
        QString fehler;
        bool ersetzt = false;
        const bool gut =
            datei.abschliessen(mit_sicherung ? basis + QStringLiteral(".kvb") : QString(), &fehler, &ersetzt);
        if (ersetzt) {
            // The file now holds what this run wrote, whatever failed after the replacement.
            datei_stand = {pfad, dateizugriff::stand_ohne_pruefsumme(pfad), true};
            datei_stand.stand.pruefsumme = summe.pruefsumme_mit(summe.zeile());
            nicht_gelesene_zeilen.clear();
        }
        if (!gut) throw Speicherfehler(fehler.toStdString());
        spur(QStringLiteral("speichern: speichern abgeschlossen"));

        eingabenn.assign(1, nullptr);
        anzahl_eingaben = 0;
    }
    speicher_flag = false;
    dauer_speicher_flag = false;
    Felder_dim::e_protokoll.clear();
}

namespace {

namespace T = KAVELO_daten_texte;
namespace P = jahresdatei_pruefung;

// The outcome of reading one year file into a set.
struct Lesung {
    enum class Art { Fehlt, Gut, Teilweise, Fehler };
    Art art = Art::Fehlt;
    QString grund;           // why it failed (German)
    bool lesefehler = false; // a reader or a step after the last line failed
    qsizetype zeile = 0;     // line of the failure; 0: none or after the last line
    std::vector<qsizetype> nicht_gelesen;
    dateizugriff::Dateistand stand;
};

// The year that the base name ends with; 0 for the template or a name without one.
int jahr_des_namens(const QString& basis) {
    const QStringView ende = QStringView(basis).right(4);
    if (ende.size() != 4) return 0;
    for (const QChar c : ende)
        if (!c.isDigit()) return 0;
    return ende.toInt();
}

// Temporary files of an interrupted save beside the year's files hold whole copies of the
// data; they are removed while this program holds the data folder's lock.
void entferne_reste(const QString& basis) {
    const QFileInfo info(basis);
    if (!Programm_sperre::haelt(info.absolutePath())) return;
    const QRegularExpression muster(QStringLiteral("^%1\\.kv[db]\\.[A-Za-z0-9]{6}$")
                                        .arg(QRegularExpression::escape(info.fileName())));
    QDir ordner(info.absolutePath());
    const QStringList namen = ordner.entryList({info.fileName() + QStringLiteral(".kv?.*")}, QDir::Files | QDir::Hidden);
    for (const QString& name : namen)
        if (muster.match(name).hasMatch()) ordner.remove(name);
}

// A date YYYYMMDD with a possible month and day, in the year when one is given.
bool datum_im_jahr(int datum, int jahr) {
    const int monat = datum / 100 % 100;
    const int tag = datum % 100;
    return datum >= 10000101 && datum <= 99991231 && (jahr <= 0 || datum / 10000 == jahr) && monat >= 1 &&
           monat <= 12 && tag >= 1 && tag <= 31;
}

QString zeilenliste(const std::vector<qsizetype>& zeilen) {
    QStringList t;
    for (std::size_t i = 0; i < zeilen.size() && i < 20; ++i)
        t << QString::number(zeilen[i]);
    if (zeilen.size() > 20) t << QStringLiteral("…");
    return t.join(QStringLiteral(", "));
}

} // namespace

namespace {

// Reads the file at pfad into the set. Before the lines are taken nothing of the set changes:
// a missing file, a folder, a file of NUL bytes, a cut file or one whose check line does not
// match leave it as it was.
Lesung lies_jahresdatei(KAVELO_daten& d, const QString& pfad, const QString& basis) {
    Lesung l;
    const QFileInfo info(pfad);
    if (info.isDir()) {
        l.art = Lesung::Art::Fehler;
        l.grund = T::k_txt_ordner_statt_datei();
        return l;
    }
    if (!info.exists()) return l;
    l.art = Lesung::Art::Fehler;
    QByteArray roh;
    {
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly)) {
            l.grund = datei.errorString();
            return l;
        }
        roh = datei.readAll();
        if (datei.error() != QFileDevice::NoError) {
            l.grund = datei.errorString();
            return l;
        }
    }
    l.stand = dateizugriff::stand_ohne_pruefsumme(pfad);
    if (!roh.isEmpty() && roh.at(0) == '\0') {
        l.stand.pruefsumme = dateizugriff::crc32(roh);
        l.grund = T::k_txt_nullbytes();
        return l;
    }
    const P::Zeilen zeilen = P::zerlege(roh);
    const P::Ergebnis pruefung = P::pruefe(zeilen);
    // The checksum of the whole file goes on from that of the check, where there was one.
    if (pruefung.befund == P::Befund::Gueltig && zeilen.nur_cr) {
        const char* summe = zeilen.zeilen.back().bytes.data();
        l.stand.pruefsumme = dateizugriff::crc32(QByteArrayView(summe, roh.constData() + roh.size() - summe),
                                                 pruefung.crc_davor);
    } else {
        l.stand.pruefsumme = dateizugriff::crc32(roh);
    }
    if (pruefung.befund == P::Befund::Ungueltig) {
        l.grund = pruefung.grund;
        return l;
    }
    // The writer ends every line with its end; an older file without one was cut off.
    if (zeilen.ohne_ende) {
        l.grund = T::k_txt_endet_mitten_in_zeile();
        l.zeile = zeilen.zeilen.back().nummer;
        return l;
    }

    Ladesperre sperre;
    qsizetype zeilennummer = 0;
    try {
        d.haushaltn.clear();
        d.konton.clear();
        d.ext_konto.clear();
        d.dauerauftraegen.clear();
        d.index_feld.clear();
        d.aktien_depot_daten.clear();
        d.geaenderte_daten = QStringList{QString()};
        d.anzahl_geaenderter_daten = 0;
        d.monats_index.assign(13, 0);
        d.dauer_auftrags_nr = 0;
        d.anzahl_dauerauftraege = 0;
        d.konton.push_back(std::make_unique<Konto_haushaltsdaten>());
        d.ext_konto.append(QString());
        d.index_feld.reserve(zeilen.zeilen.size());

        const auto kodierung = zeichensaetze::jahresdatei_kodierung(roh);
        const bool setzt_landeswaehrung = ist_arbeitsjahr(&d);
        const int jahr_name = jahr_des_namens(basis);
        bool mit_grunddaten = false;
        // Share lines take the file's year, which the G line gives; those before it wait for it.
        std::vector<QString> wartende_aktien;
        const auto nimm_aktie = [&d](const QString& zeile) {
            auto aktie = daten_wandlung::wandele_daten_in_aktien(zeile);
            if (!aktie->kurs.empty() && aktie->kurs.front().jahr != d.gueltiges_jahr)
                aktie->kurs.front().jahr = d.gueltiges_jahr;
            aktienverwaltung::uebernehme_aktie(std::move(aktie));
            Felder_dim::kavelo_30_flag = true;
        };

        const qsizetype anzahl = pruefung.inhalt;
        for (qsizetype i = 0; i < anzahl; ++i) {
            const P::Zeile& roh_zeile = zeilen.zeilen[static_cast<std::size_t>(i)];
            zeilennummer = roh_zeile.nummer;
            if (roh_zeile.bytes.isEmpty()) continue;
            const char art = roh_zeile.bytes.front();
            const bool streng = mit_grunddaten && d.daten_version >= KD::k_daten_version;
            // Before the G line the file name gives the year.
            const int jahr = mit_grunddaten ? d.gueltiges_jahr : jahr_name;
            QString grund = P::zeilenfehler(roh_zeile.bytes, jahr, streng);
            if (grund.isEmpty() && mit_grunddaten && (art == 'G' || art == 'I' || art == 'S' || art == 'P' || art == 'F'))
                grund = art == 'G' ? T::k_txt_grund_zweite_grunddaten() : T::k_txt_grund_einstellungen_spaet();
            if (grund.isEmpty() && art == 'C' && i > 0) grund = T::k_txt_grund_unbekannte_art();
            if (!grund.isEmpty()) {
                l.nicht_gelesen.push_back(zeilennummer);
                Felder_dim::e_protokoll.append(QStringLiteral("laden: %1 %2").arg(pfad, T::k_txt_zeile().arg(zeilennummer).arg(grund)));
                // A booking with a readable date is still taken: it stays visible and is not lost.
                if (art != 'B' && art != 'D') continue;
            }
            const QString zeile = zeichensaetze::dekodiere(kodierung, roh_zeile.bytes);
            try {
                switch (art) {
                case 'A':
                    if (mit_grunddaten)
                        nimm_aktie(zeile);
                    else
                        wartende_aktien.push_back(zeile);
                    break;
                case 'B': {
                    auto buchung = daten_wandlung::wandele_daten_postendaten_in(
                        zeile, d.daten_version < KD::k_daten_version);
                    if (!grund.isEmpty() && !datum_im_jahr(buchung->datum, jahr))
                        break;
                    // A number shorter than twelve digits is kept by the reader only beside a
                    // standing-order mark, which the writer clears; the next load would drop it.
                    if (buchung->datensatz_nummer < k_kuerzeste_volle_nummer)
                        buchung->datensatz_nummer = Dienstprogramme::Berechne_neue_buchungs_nr(buchung->datum);
                    if (d.sortiere_daten_satz_ein(buchung, 0) < 0 && grund.isEmpty()) {
                        l.nicht_gelesen.push_back(zeilennummer);
                        Felder_dim::e_protokoll.append(QStringLiteral("laden: %1 %2").arg(
                            pfad, T::k_txt_zeile().arg(zeilennummer).arg(T::k_txt_grund_nicht_eingefuegt())));
                    }
                    break;
                }
                case 'D': {
                    auto auftrag = daten_wandlung::wandele_daten_postendaten_in(QStringView(zeile).mid(2));
                    if (!grund.isEmpty() && !datum_im_jahr(auftrag->datum, 0)) break;
                    auftrag->record_nr = ++d.dauer_auftrags_nr;
                    d.dauerauftraegen.push_back(std::move(auftrag));
                    ++d.anzahl_dauerauftraege;
                    break;
                }
                case 'E':
                    d.ext_konto.append(zeile);
                    break;
                case 'G': {
                    d.grunddaten_satz = zeile;
                    d.hole_grunddaten(d.grunddaten_satz);
                    mit_grunddaten = true;
                    // The year of the line must be the year of the file name.
                    const std::int64_t jahr =
                        daten_wandlung::felder::ganzzahl64(daten_wandlung::felder::stueck(zeile, k_tab, 3));
                    if (jahr_name > 0 && (d.gueltiges_jahr != jahr_name || (jahr >= 1990 && jahr != jahr_name))) {
                        l.grund = T::k_txt_falsches_jahr().arg(jahr).arg(jahr_name);
                        l.zeile = zeilennummer;
                        return l;
                    }
                    for (const QString& aktie : wartende_aktien)
                        nimm_aktie(aktie);
                    wartende_aktien.clear();
                    break;
                }
                case 'H':
                    d.haushaltn.push_back(daten_wandlung::wandele_daten_in_haushalt_neu(zeile));
                    break;
                case 'I':
                    if (Felder_dim::inf_daten_laden_flag && Felder_dim::keine_inf_daten_flag) {
                        daten_wandlung::wandele_inf_daten_in(zeile);
                        Felder_dim::inf_daten_laden_flag = false;
                    }
                    break;
                case 'K':
                    d.konton.push_back(daten_wandlung::wandele_daten_in_konto_neu(zeile));
                    break;
                case 'W':
                    daten_wandlung::wandele_waehrungsdaten_in(zeile, setzt_landeswaehrung);
                    break;
                case 'X':
                    if (auto bestand = daten_wandlung::wandele_daten_in_depot_aktien(zeile))
                        d.aktien_depot_daten.push_back(std::move(bestand));
                    Felder_dim::kavelo_30_flag = true;
                    break;
                default:
                    break;
                }
            } catch (const std::exception& e) {
                if (grund.isEmpty()) {
                    l.nicht_gelesen.push_back(zeilennummer);
                    Felder_dim::e_protokoll.append(QStringLiteral("laden: %1 %2").arg(
                        pfad, T::k_txt_zeile().arg(zeilennummer).arg(T::k_txt_grund_leser().arg(QString::fromLocal8Bit(e.what())))));
                }
            }
        }

        zeilennummer = 0;
        const bool vorlage = d.lade_datei.right(10) == QLatin1String("KAVELOXXXX");
        if (!mit_grunddaten && !vorlage) {
            l.grund = T::k_txt_keine_grunddaten();
            return l;
        }
        // After the last line.
        d.monat_in(KD::k_haus, 1, KD::k_pos_einnahmen, QString(), QStringLiteral("1"));
        if (vorlage && Felder_dim::datumf) {
            while (d.grunddaten.size() < 3)
                d.grunddaten.append(QString());
            d.grunddaten[2] = Felder_dim::datumf->aktuelles_jahr();
            // Today as the base-data line holds a date: hexadecimal.
            d.grunddaten[1] = QString::number(Felder_dim::datumf->ak_datum(true).toInt(), 16).toUpper();
            // The template takes the current year from the updated field list.
            d.hole_grunddaten(QString());
            for (const QString& aktie : wartende_aktien)
                nimm_aktie(aktie);
        }
        d.index_erstellen(KD::k_haus);
        d.index_erstellen(KD::k_konto);
        d.depot_aktien_verteilen();
        const bool heutiges = d.gueltiges_jahr == heutiges_jahr();
        if (!heutiges) d.speicher_flag = false;
        Felder_dim::lade_flag = false;
        if (heutiges && Felder_dim::e_landes_waehrung != d.haushalts_waehrung) {
            d.aendere_waehrung(KD::k_haus, 0, Felder_dim::e_landes_waehrung);
            d.haushalts_waehrung = Felder_dim::e_landes_waehrung;
            while (d.grunddaten.size() < 9)
                d.grunddaten.append(QString());
            d.grunddaten[8] = Felder_dim::e_landes_waehrung;
            meldungen::meldung(allgemeine_text_definitionen::k_txt_waehrung_korrigiert());
        }
    } catch (const std::exception& e) {
        l.lesefehler = true;
        l.zeile = zeilennummer;
        l.grund = QString::fromLocal8Bit(e.what());
        return l;
    }
    l.art = l.nicht_gelesen.empty() ? Lesung::Art::Gut : Lesung::Art::Teilweise;
    return l;
}

void melde_teilweise(const QString& pfad, const std::vector<qsizetype>& zeilen) {
    meldungen::Dialog d;
    d.art = meldungen::Dialog::Art::Warnung;
    d.text = T::k_txt_teilweise_geladen().arg(pfad).arg(zeilen.size());
    d.erklaerung = T::k_txt_teilweise_erklaerung().arg(zeilenliste(zeilen));
    meldungen::frage(d);
}

} // namespace

bool KAVELO_daten::laden(const QString& name) {
    speicher_flag = false;
    const QString basis = name.isEmpty() ? datei_name : name;
    lade_datei = basis;
    entferne_reste(basis);

    const QString pfad = basis + QStringLiteral(".kvd");
    const Lesung l = lies_jahresdatei(*this, pfad, basis);
    if (l.art == Lesung::Art::Fehlt) return false;
    if (l.art != Lesung::Art::Fehler) {
        laden_fehlgeschlagen = false;
        datei_stand = {pfad, l.stand, l.art == Lesung::Art::Gut};
        nicht_gelesene_zeilen = l.nicht_gelesen;
        if (!l.nicht_gelesen.empty()) melde_teilweise(pfad, l.nicht_gelesen);
        return true;
    }

    laden_fehlgeschlagen = true;
    Felder_dim::e_protokoll.append(QStringLiteral("laden: %1 %2: %3")
                                       .arg(pfad,
                                            l.zeile > 0 ? QStringLiteral("Zeile %1").arg(l.zeile)
                                                        : QStringLiteral("nach der letzten Zeile"),
                                            l.grund));
    meldungen::Dialog meldung;
    meldung.art = meldungen::Dialog::Art::Stop;
    meldung.text = l.lesefehler ? Transl::k_txt_fehler_beim_laden_der_daten_in_der_datenbank()
                                : T::k_txt_datei_nicht_geladen().arg(pfad);
    meldung.erklaerung = l.zeile > 0 ? T::k_txt_zeile().arg(l.zeile).arg(l.grund) : l.grund;
    if (l.lesefehler) meldung.erklaerung = pfad + QStringLiteral(": ") + meldung.erklaerung;
    const QString sicherung = basis + QStringLiteral(".kvb");
    if (!QFileInfo(sicherung).isFile()) {
        meldungen::frage(meldung);
        return false;
    }
    // The backup is offered; the damaged file is replaced at the next save, never kept as backup.
    meldung.erklaerung += QStringLiteral("\n\n") + T::k_txt_sicherung_laden_frage().arg(sicherung);
    meldung.knopf_ok = T::k_txt_sicherung_laden();
    meldung.knopf_abbruch = T::k_txt_abbrechen();
    if (meldungen::frage(meldung) != meldungen::Antwort::Ok) return false;
    const Lesung s = lies_jahresdatei(*this, sicherung, basis);
    if (s.art == Lesung::Art::Gut || s.art == Lesung::Art::Teilweise) {
        laden_fehlgeschlagen = false;
        datei_stand = {pfad, l.stand, false};
        nicht_gelesene_zeilen = s.nicht_gelesen;
        speicher_flag = true;
        if (!s.nicht_gelesen.empty()) melde_teilweise(sicherung, s.nicht_gelesen);
        return true;
    }
    meldungen::Dialog zweite;
    zweite.art = meldungen::Dialog::Art::Stop;
    zweite.text = T::k_txt_datei_nicht_geladen().arg(sicherung);
    zweite.erklaerung = s.zeile > 0 ? T::k_txt_zeile().arg(s.zeile).arg(s.grund) : s.grund;
    meldungen::frage(zweite);
    return false;
}
