/*
 * Sets up one complete booking year in slot 0 of the global year list and gives tests short ways
 * to make bookings and read the resulting totals. SetUp fills the global currency, error and
 * calendar settings first and then stores the year; the static helpers read that slot, so they
 * work only after SetUp. Tests name accounts and items by position, and the helpers translate
 * these into the numbers that bookings carry. The window fake is connected on request and records
 * calls as text for comparison.
 */
#pragma once
// A working year 2024 (today 15 March, day number 75) for the booking engine: accounts Giro
// (EUR, balance account), Kasse (EUR), Dollar (USD) and Depot (share depot, EUR); household
// items Miete (expense), Gehalt (income) and Auto (car, sub-item "Benzin"); home and display
// currency EUR, USD at 1.25; a main window fake with the booking list.
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/buchungsliste_verbindung.h"
#include "core/model/hauptfenster_verbindung.h"
#include "core/model/jahr_fixture.h"
#include "support/aktien_fixture.h"

namespace buchungs_fixture {

namespace KD = Konstanten_definitionen;

// Serves as both window and booking list, so one object sees the calls of both interfaces. Row
// orders and refreshes are logged in call order; the other callbacks do nothing, and the input
// area always counts as closed.
struct Fenster_fake final : Hauptfenster_verbindung, Buchungsliste_verbindung {
    QStringList zeilen;        // booking list rows "anhaengen:", "fuellen 2:" or "entfernen 2:", columns joined by "|"
    QStringList aufrufe;       // row refreshes "art:position"
    int timer_starts = 0;

    void setze_speicher(KAVELO_daten*) override {}
    void posten_ins_fenster(const QString&) override {}
    void alles_loeschen() override {}
    void posten_im_fenster_aendern(int art, int nr, bool) override
    {
        aufrufe << QStringLiteral("%1:%2").arg(art).arg(nr);
    }
    void zeigen() override {}
    void verbergen() override {}
    void schliessen() override {}
    void neu_zeichnen() override {}
    bool eingabe_offen() const override { return false; }
    void eingabe_zuklappen() override {}
    void eingabe_dreieck_sichtbar(bool) override {}
    void eingabe_knopf_aktiv(bool) override {}
    void aendere_haushaltssummen_anzeige(int, bool) override {}
    // Filling row 2 with columns a and b is logged as "fuellen 2:a|b". Appending carries no row
    // number, and every kind other than the first two is logged as a removal.
    void buchungs_zeile(Zeilenauftrag a, const QStringList& spalten) override
    {
        using Z = Zeilenauftrag::Art;
        const QString art = a.art == Z::anhaengen ? QStringLiteral("anhaengen")
                            : a.art == Z::fuellen ? QStringLiteral("fuellen %1").arg(a.zeile)
                                                  : QStringLiteral("entfernen %1").arg(a.zeile);
        zeilen << art + QLatin1Char(':') + spalten.join(QLatin1Char('|'));
    }
    // Only counts the request; no timer runs, so a test that needs the refresh must trigger it
    // itself.
    void auflistung_aufdatieren_starten() override { ++timer_starts; }
    void buchungsliste_leeren() override { zeilen << QStringLiteral("leeren"); }
};

// Account positions 1-4 and household item positions 2-4 of the year.
enum { giro = 1, kasse = 2, dollar = 3, depot = 4 };
// Items start at 2 because positions 0 and 1 are total rows.
enum { miete = 2, gehalt = 3, auto_item = 4 };

inline std::unique_ptr<KAVELO_daten> jahr(int j)
{
    auto d = jahr_fixture::neues_jahr(3, 4, j);
    d->aktuelles_datum = j * 10000 + 315;
    // 31 + 29 + 15 = 75 counts a leap-year February, so this day number fits 15 March 2024 but not
    // a year of 365 days.
    d->aktuelles_jul_datum = 75;
    const char* konten[] = {"", "Giro", "Kasse", "Dollar", "Depot"};
    for (int p = 1; p <= 4; ++p) {
        d->b_typ_in(KD::k_konto, p, 0, konten[p]);
        d->konton[static_cast<std::size_t>(p)]->anzeige_position = p;
    }
    d->konton[giro]->bilanz_konto = 1;
    d->konton[dollar]->waehrung = QStringLiteral("USD");
    d->konton[depot]->kontohaus_art = KD::k_typ_depot_konto;
    const char* posten[] = {"", "", "Miete", "Gehalt", "Auto"};
    for (int p = 2; p <= 4; ++p)
        d->b_typ_in(KD::k_haus, p, 0, posten[p]);
    d->haushaltn[gehalt]->einnahme_posten = 1;
    d->haushaltn[auto_item]->kontohaus_art = 1;
    d->b_typ_in(5, auto_item, 0, QStringLiteral("Benzin"));
    // Cleared after all entries are made, so the year starts with false whatever the set-up did to
    // the flag.
    d->speicher_flag = false;
    return d;
}

struct Test : aktien_fixture::Test {
    Fenster_fake fenster;

    void SetUp() override
    {
        aktien_fixture::Test::SetUp();
        drei_waehrungen();
        Felder_dim::e_landes_waehrung = QStringLiteral("EUR");
        KD::anzeige_waehrung = QStringLiteral("EUR");
        KD::definiere_fehler();
        // Index 0 is a filler so that months count from 1. February has 29 days, matching the year
        // 2024 stored next.
        KD::k_monats_tage = {0, 31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
        Felder_dim::haushalts_daten[0] = jahr(2024);
    }
    static KAVELO_daten& d() { return *Felder_dim::haushalts_daten[0]; }
    static int nr(int konto) { return d().konton[static_cast<std::size_t>(konto)]->nr; }
    static int haus_nr(int posten) { return d().haushaltn[static_cast<std::size_t>(posten)]->nr; }
    // The year receives only the address of a member of this test, so it must not use the window
    // once the test object is gone.
    void fenster_oeffnen()
    {
        d().haupt_window = &fenster;
        d().fenster_flag = true;
    }

    // Position 0 means no account or item and stays 0 in the booking. Only the first of the four
    // amounts is set, and sub-item 2 is entered even without an item. The caller owns the result;
    // it is not entered into the year.
    static buchungs_zeiger buchung(int datum, int quelle, int ziel, int posten, double betrag,
                                                const QString& waehrung = QStringLiteral("EUR"))
    {
        auto b = neue_buchung();
        b->datum = datum;
        b->q_konto = quelle ? nr(quelle) : 0;
        b->z_konto = ziel ? nr(ziel) : 0;
        b->haushaltstyp = posten ? haus_nr(posten) : 0;
        b->unter_typ = 2;
        b->betraege[0] = betrag;
        b->waehrung[0] = waehrung;
        b->vorzeichen = 1;
        b->nutzer = 1;
        return b;
    }
    // Year value of a household item, or of total row 0 / 1.
    static double posten_jahr(int position) { return d().haushaltn[static_cast<std::size_t>(position)]->monats_summen[0]; }
    // Months run from 1 to 12; index 0 of the same array holds the year value.
    static double posten_monat(int position, int monat)
    {
        return d().haushaltn[static_cast<std::size_t>(position)]->monats_summen[static_cast<std::size_t>(monat)];
    }
};

} // namespace buchungs_fixture
