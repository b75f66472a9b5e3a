#pragma once
// The settings file and the year of the calendar year as the first start and some work leave
// them, for a start of the program on them: the euro, the settings lines for the data folder,
// a year last saved today with accounts Giro and Kasse and items Miete and Lebensmittel.
#include "core/base/datum.h"
#include "core/base/dienstprogramme_datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/model/jahr_fixture.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungs_daten.h"
#include "core/settings/daten_wandlung_grunddaten.h"
#include "core/settings/einstellungen_datei.h"

#include <QStringList>

#include <memory>

namespace start_dateien {

// Writes the settings file for the data folder (ending with '/'); Felder_dim::datumf is set.
// linien: the stored grid-line choice; fensterlagen: stored window places, when given.
inline void einstellungen_schreiben(const QString& ordner, int linien = 0,
                                    const QStringList& fensterlagen = {}, int autospeichern = 0) {
    namespace KD = Konstanten_definitionen;
    const int jahr = Felder_dim::datumf->jahr();
    KD::Definitionen();
    Felder_dim::aktuelles_jahr = Felder_dim::datumf->aktuelles_jahr();
    Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
    Felder_dim::grunddatei_pfad = ordner;
    Felder_dim::e_first_date = daten_wandlung::normierte_hexzahl(jahr * 10000 + 101, 8);
    auto euro = std::make_unique<waehrungs_daten>();
    euro->wkn = QStringLiteral("EUR");
    euro->anzeige_text = QString::fromUtf8("€");
    euro->landeswaehrung = 1;
    euro->aktueller_umrechnungskurs = 1.0;
    euro->erstes_einrichtungsdatum = jahr * 10000 + 101;
    Felder_dim::waehrungen.push_back(std::move(euro));

    auto& z = Felder_dim::inf_daten;
    z = QStringList(Felder_dim::k_anzahl_inf_zeilen, QString());
    z[0] = QStringLiteral("JAHR:%1").arg(jahr);
    z[1] = QStringLiteral("PFAD:") + ordner;
    z[3] = QStringLiteral("ANZEIGEART:0");
    z[4] = QStringLiteral("ANZEIGESUMMENUEBERSCHREITUNG:0");
    z[5] = QStringLiteral("AUTOSPEICHERN:%1").arg(autospeichern);
    z[6] = QStringLiteral("FREI:");
    z[7] = QStringLiteral("ABRAGE_NACH_JEDERBUCHUNG:0");
    z[8] = QStringLiteral("ZEIGE_LINIEN:%1").arg(linien);
    z[11] = QStringLiteral("ZEILEN_PER_SEITE:0");
    z[12] = QStringLiteral("ANZEIGEFONT:Monaco");
    z[13] = QStringLiteral("FONTGROESSE_ANZEIGE:11");
    z[14] = QStringLiteral("FONTGROESSE_AUSWAHL:11");
    z[15] = QStringLiteral("EUROZONE:1");
    z[17] = QStringLiteral("ABFRAGE:");
    z[24] = QStringLiteral("AUTODATEN_ANZEIGE:0");
    z[25] = QStringLiteral("AUTODATEN_EINGABE:0");
    z[26] = QStringLiteral("FEHLER_PROTOKOLL:1");
    if (!fensterlagen.isEmpty()) {
        Felder_dim::fenster_grunddaten = fensterlagen;
        z[9] =
            QStringLiteral("FENSTERPOSITIONEN:") + fensterlagen.join(QLatin1Char('\t')) + QLatin1Char('\t');
    }
    Felder_dim::checke_inf_pfad();
    Felder_dim::speichere_inf_daten();
}

// The working year at position 0 of the year list, with haus items and two accounts, last
// saved today: the start has no day to carry the balances over.
inline KAVELO_daten& arbeitsjahr_anlegen(int haus = 2, const QString& zweites_konto = QStringLiteral("Kasse")) {
    namespace KD = Konstanten_definitionen;
    Felder_dim::haushalts_daten.push_back(jahr_fixture::neues_jahr(haus, 2, Felder_dim::datumf->jahr()));
    KAVELO_daten& d = *Felder_dim::haushalts_daten.front();
    d.daten_version = KD::k_daten_version;
    const QDate heute = Felder_dim::datumf->aktuelles_datum;
    d.aktuelles_datum = Felder_dim::datumf->ak_datum(true).toInt();
    d.aktueller_monat = d.letzter_monat = heute.month();
    d.aktuelles_jul_datum = d.letztes_jul_datum = Dienstprogramme::berechne_jul_zinsdatum(d.aktuelles_datum);
    d.b_typ_in(KD::k_konto, 1, 0, QStringLiteral("Giro"));
    d.b_typ_in(KD::k_konto, 2, 0, zweites_konto);
    d.b_typ_in(KD::k_haus, 2, 0, QStringLiteral("Miete"));
    d.b_typ_in(KD::k_haus, 3, 0, QStringLiteral("Lebensmittel"));
    return d;
}

// A booking in euro of the year d: date YYYYMMDD, account and item by their positions.
inline buchungs_zeiger buchung(const KAVELO_daten& d, int datum, int konto, int posten,
                                            double betrag, const QString& text) {
    auto b = neue_buchung();
    b->datum = datum;
    b->q_konto = d.konton[static_cast<std::size_t>(konto)]->nr;
    b->haushaltstyp = d.haushaltn[static_cast<std::size_t>(posten)]->nr;
    b->unter_typ = 2;
    b->e_text = text;
    b->betraege[0] = betrag;
    b->waehrung[0] = QStringLiteral("EUR");
    b->vorzeichen = 1;
    b->nutzer = 1;
    return b;
}

// A monthly standing order of the year d in euro, next due on datum (YYYYMMDD), taken into its list.
inline buchungs_zeiger monatlicher_auftrag(KAVELO_daten& d, int datum, int konto, int posten, double betrag,
                                           const QString& text) {
    auto auftrag = buchung(d, datum, konto, posten, betrag, text);
    auftrag->dauerauftrags_wiederholung = 1;
    d.uebernehme_dauerauftrag(auftrag);
    return auftrag;
}

} // namespace start_dateien
