// The year data file: saving with the previous version kept as backup, and loading.
#include "core/model/aktien.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/waehrungs_daten.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/datum.h"
#include "core/base/dienstprogramme_datum.h"
#include "core/model/dienstprogramme_buchungsnummer.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/base/dienstprogramme_werkzeuge.h"
#include "core/base/felder_dim.h"
#include "core/base/fortschritt.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/meldungen.h"
#include "core/base/transl.h"
#include "core/base/zeichensaetze.h"
#include "core/model/daten_wandlung_aktien.h"
#include "core/model/daten_wandlung_buchung.h"
#include "core/model/daten_wandlung_felder.h"
#include "core/settings/daten_wandlung_grunddaten.h"
#include "core/model/daten_wandlung_posten.h"
#include "core/model/daten_wandlung_texte.h"
#include "core/model/daten_wandlung_waehrung.h"
#include "core/model/kavelo_daten.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <exception>
#include <stdexcept>

namespace {

namespace KD = Konstanten_definitionen;
using daten_wandlung::felder::k_tab;

const QChar k_cr(13);
const QChar k_lf(10);
constexpr qsizetype k_ext_laenge = KD::k_daten_satz_laenge_haus;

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

// Text of the whole file, decoded as its encoding line says (MacRoman without one).
QString dekodiere(const QByteArray& roh) {
    return zeichensaetze::dekodiere(zeichensaetze::jahresdatei_kodierung(roh), roh);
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

        // The complete text is built first; a line that cannot be written ends the save here.
        QByteArray bytes;
        try {
            QString text;
            text.reserve(static_cast<qsizetype>(index_feld.size() + dauerauftraegen.size()) * 180 +
                         static_cast<qsizetype>(konton.size()) * 4200 +
                         static_cast<qsizetype>(haushaltn.size()) * 1200 +
                         static_cast<qsizetype>(ext_konto.size()) * (k_ext_laenge + 1) +
                         static_cast<qsizetype>(Felder_dim::waehrungen.size()) * 4000 +
                         static_cast<qsizetype>(Felder_dim::aktien_daten.size()) * 2600 +
                         static_cast<qsizetype>(aktien_depot_daten.size()) * 2600 + 4096);

            spur(QStringLiteral("speichern: grunddaten uebernehmen"));
            grunddaten_satz = uebernehme_grunddaten();
            text += grunddaten_satz;
            text += k_cr;

            for (const auto& w : Felder_dim::waehrungen) {
                if (!w) continue;
                spur(QStringLiteral("speichern: waehrung :  ") + w->wkn);
                daten_wandlung::haenge_waehrung_an(text, *w, gueltiges_jahr);
                text += k_cr;
            }

            spur(QStringLiteral("speichern: Haushaltsposten Anzahl : ") +
                 QString::number(obergrenze(haushaltn.size())));
            for (const auto& h : haushaltn) {
                if (h) {
                    spur(QStringLiteral("speichern: Haushaltsposten : ") + h->namen.value(0));
                    daten_wandlung::haenge_haushalt_an(text, *h);
                }
                text += k_cr;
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
                text += k_cr;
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
                text += k_cr;
                fortschritt.schritt();
            }

            spur(QStringLiteral("speichern: aktien_depots Anzahl : ") +
                 QString::number(aktien_depot_daten.size()));
            for (std::size_t p = 0; p < aktien_depot_daten.size(); ++p) {
                if (!aktien_depot_daten[p]) continue;
                spur(QStringLiteral("speichern: depot_aktie nr : ") + QString::number(p));
                daten_wandlung::haenge_depot_aktie_an(text, *aktien_depot_daten[p]);
                text += k_cr;
                fortschritt.schritt();
            }

            spur(QStringLiteral("speichern: aktien Anzahl : ") +
                 QString::number(Felder_dim::aktien_daten.size()));
            for (const auto& a : Felder_dim::aktien_daten) {
                if (!a) continue;
                spur(QStringLiteral("speichern: depot_aktie  : ") + a->name);
                daten_wandlung::haenge_aktie_an(text, *a, gueltiges_jahr);
                text += k_cr;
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
                    text += k_cr;
                    fortschritt.schritt();
                }
            }

            spur(QStringLiteral("speichern: buchungen Anzahl : ") + QString::number(index_feld.size()));
            for (std::size_t p = 0; p < index_feld.size(); ++p) {
                const auto& b = index_feld[p];
                if (!b) continue;
                spur(QStringLiteral("speichern: buchung nr : ") + QString::number(p) +
                     QStringLiteral(" datum : ") + QString::number(b->datum));
                b->dauer_auftrags_flag = false;
                text += QLatin1Char('B');
                text += k_tab;
                daten_wandlung::haenge_postendaten_an(text, *b);
                text += k_cr;
                fortschritt.schritt();
            }

            bytes = zeichensaetze::nach_macroman(text);
        } catch (const Speicherfehler&) {
            throw;
        } catch (const std::exception& e) {
            throw Speicherfehler(std::string("speichern: ") + e.what());
        }

        // Only once the new file is complete does the old one become the backup.
        spur(QStringLiteral("speichern: datei oeffnen"));
        // A locked (read-only) data or backup file is unlocked first, as the rotation always did.
        for (const QString& pfad : {basis + QStringLiteral(".kvd"), basis + QStringLiteral(".kvb")}) {
            const QFileInfo info(pfad);
            if (info.isFile() && !info.isWritable())
                QFile::setPermissions(pfad, QFile::permissions(pfad) | QFileDevice::WriteOwner);
        }
        QString fehler;
        if (!Dienstprogramme::sicher_speichern(basis + QStringLiteral(".kvd"), bytes,
                                               basis + QStringLiteral(".kvb"), &fehler))
            throw Speicherfehler(("speichern: " + fehler).toStdString());
        spur(QStringLiteral("speichern: speichern abgeschlossen"));

        eingabenn.assign(1, nullptr);
        anzahl_eingaben = 0;
    }
    speicher_flag = false;
    dauer_speicher_flag = false;
    Felder_dim::e_protokoll.clear();
}

bool KAVELO_daten::laden(const QString& name) {
    speicher_flag = false;
    const QString basis = name.isEmpty() ? datei_name : name;
    lade_datei = basis;

    QByteArray roh;
    try {
        roh = Dienstprogramme::lade_gesamtdaten(basis + QStringLiteral(".kvd"));
    } catch (const std::exception&) {
        laden_fehlgeschlagen = true;
        meldungen::meldung(Transl::k_txt_fehler_beim_laden_der_daten_in_der_datenbank());
        return false;
    }
    if (!roh.isEmpty() && roh.at(0) == '\0') return false;
    // The writer ends every file with a line end; a file without one was cut off.
    const bool abgeschnitten = !roh.isEmpty() && roh.back() != '\r' && roh.back() != '\n';

    Ladesperre sperre;
    laden_fehlgeschlagen = true;
    qsizetype zeilennummer = 0; // line being read, from 1; 0 after the last line
    try {
        const qsizetype cr = roh.count('\r');
        const qsizetype zeilen = (cr > 0 ? cr : roh.count('\n')) + 1;

        haushaltn.clear();
        konton.clear();
        ext_konto.clear();
        dauerauftraegen.clear();
        index_feld.clear();
        aktien_depot_daten.clear();
        geaenderte_daten = QStringList{QString()};
        anzahl_geaenderter_daten = 0;
        monats_index.assign(13, 0);
        dauer_auftrags_nr = 0;
        anzahl_dauerauftraege = 0;
        konton.push_back(std::make_unique<Konto_haushaltsdaten>());
        ext_konto.append(QString());
        index_feld.reserve(static_cast<std::size_t>(zeilen));

        const QString text = dekodiere(roh);
        roh = QByteArray();
        const bool setzt_landeswaehrung = ist_arbeitsjahr(this);

        const QStringView alles(text);
        const qsizetype n = alles.size();
        qsizetype pos = 0;
        qsizetype zeilenanfang = 0;
        while (pos < n) {
            // A CR LF pair ends one line.
            if (alles[pos] == k_lf && pos > 0 && alles[pos - 1] == k_cr && pos == zeilenanfang) {
                zeilenanfang = ++pos;
                continue;
            }
            ++zeilennummer;
            qsizetype ende = pos;
            while (ende < n && alles[ende] != k_cr && alles[ende] != k_lf)
                ++ende;
            const QStringView zeile = alles.mid(pos, ende - pos);
            pos = ende + 1;
            zeilenanfang = pos;
            if (zeile.isEmpty()) continue;

            switch (zeile[0].unicode()) {
            case 'A': {
                auto aktie = daten_wandlung::wandele_daten_in_aktien(zeile);
                if (!aktie->kurs.empty() && aktie->kurs.front().jahr != gueltiges_jahr)
                    aktie->kurs.front().jahr = gueltiges_jahr;
                aktienverwaltung::uebernehme_aktie(std::move(aktie));
                Felder_dim::kavelo_30_flag = true;
                break;
            }
            case 'B': {
                auto buchung = daten_wandlung::wandele_daten_postendaten_in(zeile);
                if (buchung->datensatz_nummer == 0)
                    buchung->datensatz_nummer = Dienstprogramme::Berechne_neue_buchungs_nr(buchung->datum);
                sortiere_daten_satz_ein(buchung, 0);
                break;
            }
            case 'D': {
                auto auftrag = daten_wandlung::wandele_daten_postendaten_in(zeile.mid(2));
                // An undated line is no order (an empty place once saved as one).
                if (auftrag->datum <= KD::k_grund_datum)
                    break;
                auftrag->record_nr = ++dauer_auftrags_nr;
                dauerauftraegen.push_back(std::move(auftrag));
                ++anzahl_dauerauftraege;
                break;
            }
            case 'E':
                ext_konto.append(zeile.toString());
                break;
            case 'G':
                grunddaten_satz = zeile.toString();
                hole_grunddaten(grunddaten_satz);
                break;
            case 'H':
                haushaltn.push_back(daten_wandlung::wandele_daten_in_haushalt_neu(zeile));
                break;
            case 'I':
                if (Felder_dim::inf_daten_laden_flag && Felder_dim::keine_inf_daten_flag) {
                    daten_wandlung::wandele_inf_daten_in(zeile.toString());
                    Felder_dim::inf_daten_laden_flag = false;
                }
                break;
            case 'K':
                konton.push_back(daten_wandlung::wandele_daten_in_konto_neu(zeile));
                break;
            case 'W':
                daten_wandlung::wandele_waehrungsdaten_in(zeile, setzt_landeswaehrung);
                break;
            case 'X':
                if (auto bestand = daten_wandlung::wandele_daten_in_depot_aktien(zeile))
                    aktien_depot_daten.push_back(std::move(bestand));
                Felder_dim::kavelo_30_flag = true;
                break;
            default:
                break;
            }
        }

        // After the last line.
        zeilennummer = 0;
        monat_in(KD::k_haus, 1, KD::k_pos_einnahmen, QString(), QStringLiteral("1"));
        if (lade_datei.right(10) == QLatin1String("KAVELOXXXX") && Felder_dim::datumf) {
            while (grunddaten.size() < 3)
                grunddaten.append(QString());
            grunddaten[2] = Felder_dim::datumf->aktuelles_jahr();
            // Today as the base-data line holds a date: hexadecimal.
            grunddaten[1] = QString::number(Felder_dim::datumf->ak_datum(true).toInt(), 16).toUpper();
            // The template takes the current year from the updated field list.
            hole_grunddaten(QString());
        }
        index_erstellen(KD::k_haus);
        index_erstellen(KD::k_konto);
        depot_aktien_verteilen();
        const bool heutiges = gueltiges_jahr == heutiges_jahr();
        if (!heutiges) speicher_flag = false;
        Felder_dim::lade_flag = false;
        if (heutiges && Felder_dim::e_landes_waehrung != haushalts_waehrung) {
            aendere_waehrung(KD::k_haus, 0, Felder_dim::e_landes_waehrung);
            haushalts_waehrung = Felder_dim::e_landes_waehrung;
            while (grunddaten.size() < 9)
                grunddaten.append(QString());
            grunddaten[8] = Felder_dim::e_landes_waehrung;
            meldungen::meldung(allgemeine_text_definitionen::k_txt_waehrung_korrigiert());
        }
        if (abgeschnitten) {
            zeilennummer = 0;
            throw std::runtime_error("Datei endet mitten in einer Zeile");
        }
    } catch (const std::exception& e) {
        Felder_dim::e_protokoll.append(QStringLiteral("laden: %1.kvd %2: %3")
                                           .arg(basis,
                                                zeilennummer > 0
                                                    ? QStringLiteral("Zeile %1").arg(zeilennummer)
                                                    : QStringLiteral("nach der letzten Zeile"),
                                                QString::fromLocal8Bit(e.what())));
        meldungen::meldung(Transl::k_txt_fehler_beim_laden_der_daten_in_der_datenbank());
        return false;
    }
    laden_fehlgeschlagen = false;
    return true;
}
