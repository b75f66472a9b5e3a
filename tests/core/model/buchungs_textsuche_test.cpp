// The text and amount search finds exactly the bookings whose display record (mode 1 of the
// booking split) the search description matches: a varied year, every field filled in many
// ways, both sign displays and several display currencies, many terms.
#include "buchungs_fixture.h"
#include "core/model/buchungs_bearbeitung.h"

#include <QTemporaryDir>

namespace {

namespace BB = Buchungs_bearbeitung;
using namespace buchungs_fixture;

class Wahl {
public:
    explicit Wahl(std::uint32_t start) : zustand_(start) {}
    template <typename T>
    const T& aus(const std::vector<T>& liste)
    {
        zustand_ = zustand_ * 1664525u + 1013904223u;
        return liste[(zustand_ >> 8) % liste.size()];
    }

private:
    std::uint32_t zustand_;
};

struct Textsuche : buchungs_fixture::Test {
    std::vector<buchungs_zeiger> buchungen;

    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        BB::zuruecksetzen();
        KAVELO_daten& j = d();
        const int zaehl = j.neues_daten_item(KD::k_konto);
        j.b_typ_in(KD::k_konto, zaehl, 0, QStringLiteral("Zähler Strom"));
        j.konton[static_cast<std::size_t>(zaehl)]->kontohaus_art = KD::k_zaehl_konto;
        j.b_typ_in(2, 0, 0, QStringLiteral("Allgemein"));
        j.b_typ_in(3, 0, 0, QStringLiteral("Sonstiges"));
        j.b_typ_in(4, miete, 0, QStringLiteral("Nebenkosten 5.00"));
        Felder_dim::steuer_texte = QStringList(Felder_dim::k_anzahl_steuer_texte, QString());
        Felder_dim::steuer_texte[1] = QStringLiteral("1;Werbungskosten");
        Felder_dim::steuer_texte[2] = QStringLiteral("0F;Spenden 12.50");
        Felder_dim::steuer_texte[3] = QStringLiteral(";Ohne Nummer");

        const std::vector<int> konten = {0, nr(giro), nr(kasse), nr(dollar), nr(depot),
                                         j.konton[static_cast<std::size_t>(zaehl)]->nr, 99};
        const std::vector<int> posten = {0, haus_nr(miete), haus_nr(gehalt), haus_nr(auto_item), 77};
        const std::vector<int> unter = {0, 1, 2, 3, 4, 5, 9};
        const std::vector<QString> texte = {
            QString(), QStringLiteral("Miete April"), QStringLiteral("  Bäckerei MÜLLER  "),
            QStringLiteral("Rückzahlung -5.00 erhalten"), QStringLiteral("12.50EUR Kasse"),
            QStringLiteral("Straße 1/+5.00"), QStringLiteral("SEPA DE12500105170648489890 BIC INGDDEFFXXX"),
            QStringLiteral("x"), QStringLiteral("k.A.")};
        const std::vector<double> betraege = {0.0, 5.0, -5.0, 12.5, 1234.567, 0.004, 99.995, 49.9, 2024.0, 0.01};
        const std::vector<QString> codes = {QStringLiteral("EUR"), QStringLiteral("USD"), QStringLiteral("CHF"),
                                            QStringLiteral("eur"), QString()};
        const std::vector<int> kleine = {0, 1, 2, 3};
        const std::vector<int> nutzer = {0, 1, 26, -1};
        const std::vector<QString> steuer = {QString(), QString(), QStringLiteral("1"), QStringLiteral("0F"),
                                             QStringLiteral("zz")};
        const std::vector<QString> belege = {QString(), QStringLiteral("R-12"), QStringLiteral("5.00")};
        const std::vector<QString> aktien = {QString(), QStringLiteral("M1\x07" "3\x07" "12.50")};
        const std::vector<int> tage = {101, 229, 315, 316, 701, 1231};

        Wahl w(4711);
        for (int i = 0; i < 400; ++i) {
            auto b = neue_buchung();
            b->datum = 2024 * 10000 + w.aus(tage);
            b->datensatz_nummer = 2024001000000LL + i * 37;
            b->q_konto = w.aus(konten);
            b->z_konto = w.aus(konten);
            b->haushaltstyp = w.aus(posten);
            b->unter_typ = w.aus(unter);
            b->e_text = w.aus(texte);
            for (std::size_t k = 0; k < 4; ++k) {
                b->betraege[k] = k == 0 || i % 3 == 0 ? w.aus(betraege) : 0.0;
                b->waehrung[k] = k == 0 ? w.aus(codes) : (i % 2 ? w.aus(codes) : QString());
            }
            b->vorzeichen = w.aus(kleine);
            b->zinsbuchungsflag = w.aus(kleine) / 2;
            b->kontroll_flag = w.aus(kleine);
            b->nutzer = w.aus(nutzer);
            b->steuer_index = w.aus(steuer);
            b->belgeg_nr = w.aus(belege);
            b->e_aktien_daten = w.aus(aktien);
            if (i % 50 == 7)
                b->e_auto_daten = QStringLiteral("12000\x07" "0\x07" "45.5\x07" "0");
            if (i % 60 == 11) {
                b->dauer_auftrags_flag = true;
                b->dauerauftrags_wiederholung = i % 120 == 11 ? 3 : 0;
            }
            buchungen.push_back(b);
        }
        std::stable_sort(buchungen.begin(), buchungen.end(),
                         [](const auto& a, const auto& b) { return a->datum < b->datum; });
        j.index_feld = buchungen;
    }
};

TEST_F(Textsuche, FindsWhatTheDisplayRecordShows)
{
    const std::vector<QString> texte = {
        QString(), QStringLiteral("miete"), QStringLiteral("müller"), QStringLiteral("MÜLLER"), QStringLiteral("ü"),
        QStringLiteral("k.a."), QStringLiteral("giro"), QStringLiteral("15.03"), QStringLiteral(".2024"),
        QStringLiteral("5.00"), QStringLiteral("-5"), QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("1a"),
        QStringLiteral("ff"), QStringLiteral("€"), QStringLiteral(" €"), QStringLiteral("$"), QStringLiteral("usd"),
        QStringLiteral("EUR"), QStringLiteral("/+"), QStringLiteral("-/+5"), QStringLiteral("+/-"), QStringLiteral(" "),
        QStringLiteral("spenden"), QStringLiteral("12.50"), QStringLiteral("R-12"), QStringLiteral(" x"),
        QStringLiteral("x "), QStringLiteral("zähler"), QStringLiteral("nebenkosten"), QStringLiteral("benzin"),
        QStringLiteral("km"), QStringLiteral("unbefristet"), QStringLiteral(" - "), QStringLiteral("3M"),
        QStringLiteral("\n1\n"), QStringLiteral("ohne"), QStringLiteral("2024001"), QStringLiteral("0.00 "), QStringLiteral("-0.0"),
        QStringLiteral("e\n"), QStringLiteral("straße"), QStringLiteral("STRASSE"), QStringLiteral("sepa de"),
        QStringLiteral("ingddeffxxx"), QStringLiteral("ck"), QStringLiteral("er  ")};
    const std::vector<QString> betraege = {
        QString(), QStringLiteral("5.00"), QStringLiteral("12.50"), QStringLiteral("0.00"), QStringLiteral("-5.00"),
        QStringLiteral("1234.57"), QStringLiteral("100.00"), QStringLiteral("0.01"), QStringLiteral("5"),
        QStringLiteral("2024"), QStringLiteral("1"), QStringLiteral("/+5.00"), QStringLiteral("49.90"),
        QStringLiteral("6.25"), QStringLiteral("0"), QStringLiteral("3"), QStringLiteral("1A"),
        QStringLiteral("12.50\n")};
    const std::vector<QString> waehrungen = {QString(), QStringLiteral("EUR"), QStringLiteral("usd"),
                                             QStringLiteral("CHF")};

    // Each term alone, and pairs joined by OR and by AND.
    std::vector<std::tuple<QString, QString, int>> faelle;
    for (const QString& t : texte)
        faelle.emplace_back(t, QString(), 0);
    for (const QString& b : betraege)
        faelle.emplace_back(QString(), b, 0);
    for (std::size_t i = 1; i < texte.size(); i += 5)
        for (std::size_t k = 1; k < betraege.size(); k += 3)
            for (const int verknuepfung : {0, 1})
                faelle.emplace_back(texte[i], betraege[k], verknuepfung);

    int suchen = 0;
    int gefunden = 0;
    for (const int anzeige : {0, 1}) {
        Felder_dim::vorzeichen_anzeige_flag = anzeige;
        for (const QString& wahl : waehrungen) {
            // The display records once: the terms do not change them.
            std::vector<QString> anzeigen;
            for (const auto& b : buchungen)
                anzeigen.push_back(d().zerlege_datensatz(*b, 1, wahl).ein);
            for (const auto& [t, b, verknuepfung] : faelle) {
                const int slot = BB::fuer_ergebnis_anmelden();
                such_ergebnisse& r = *BB::ergebnis(slot);
                r.such_art = -1000;
                r.such_typ = t;
                r.such_betrag = b;
                r.verknuepfungs_art = verknuepfung;
                r.waehrungs_wahl = wahl;
                r.start_jahr = r.end_jahr = 2024;
                r.start_datum = QStringLiteral("20240000");
                r.end_datum = QStringLiteral("20241232");
                ASSERT_EQ(BB::daten_suche(slot), QString());
                std::vector<qint64> neu;
                for (const auto& f : r.gefundene_daten)
                    if (f)
                        neu.push_back(f->datensatz_nummer);
                std::vector<qint64> alt;
                for (std::size_t i = 0; i < buchungen.size(); ++i)
                    if (r.text_suche_passt(anzeigen[i]))
                        alt.push_back(buchungen[i]->datensatz_nummer);
                BB::fuer_ergebnis_abmelden(slot);
                ASSERT_EQ(neu, alt) << "Text \"" << t.toStdString() << "\" Betrag \"" << b.toStdString()
                                    << "\" Verknüpfung " << verknuepfung << " Währung \""
                                    << wahl.toStdString() << "\" Vorzeichenanzeige " << anzeige;
                ++suchen;
                gefunden += static_cast<int>(neu.size());
            }
        }
    }
    // The terms reach many bookings, not only a few.
    EXPECT_GT(gefunden, suchen * 10);
}

} // namespace
