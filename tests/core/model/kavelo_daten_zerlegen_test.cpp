// A stored booking as numbered edit and display fields.
#include "buchungs_fixture.h"

namespace {

using namespace buchungs_fixture;
using Z = zerlegter_datensatz;

// The tests split one booking with zerlege_datensatz and compare single fields. The second
// argument picks the form: 0 gives the bare stored values, 1 the texts for display, 5 numbers with
// a decimal comma and no symbol, 6 the same with the symbol.
struct Zerlegen : buchungs_fixture::Test {
    void SetUp() override
    {
        buchungs_fixture::Test::SetUp();
        // An entry is a key, a semicolon and the text. The list is static and outlives a test, so
        // it is set afresh here. Key 9 is absent, which the failed lookup further down relies on.
        Felder_dim::steuer_texte = QStringList({"", "1;Werbungskosten"});
    }
    static std::string feld(const Z& z, int n) { return z.feld(n).toStdString(); }
};

TEST_F(Zerlegen, UmbuchungInEingabeUndAnzeigeform)
{
    auto b = buchung(20240410, giro, kasse, 0, 12.5);
    b->datensatz_nummer = 2024101000001;
    const Z e = d().zerlege_datensatz(*b, 0);
    EXPECT_EQ(e.datensatz_zerlegt.size(), 47);
    EXPECT_EQ(feld(e, Z::f_datum), "20240410");
    EXPECT_EQ(feld(e, Z::f_buchungsnr), "2024101000001");
    EXPECT_EQ(feld(e, Z::f_haushaltstyp), "0");
    EXPECT_EQ(feld(e, Z::f_unter_typ), "0");
    EXPECT_EQ(feld(e, Z::f_quellkonto), "1");
    EXPECT_EQ(feld(e, Z::f_zielkonto), "2");
    EXPECT_EQ(feld(e, Z::f_betrag), "12.50");
    EXPECT_EQ(feld(e, Z::f_leer_17), "0");
    EXPECT_EQ(feld(e, Z::f_nutzer), "1");
    EXPECT_EQ(e.kto_indizes, (std::array<int, 2>{giro, kasse}));
    EXPECT_EQ(e.haus_indizes, (std::array<int, 2>{0, 0}));
    EXPECT_TRUE(e.ein.isEmpty());
    for (int n : {15, 16, 29, 35, 42, 44, 46})
        EXPECT_EQ(feld(e, n), "") << n;

    const Z a = d().zerlege_datensatz(*b, 1);
    EXPECT_EQ(feld(a, Z::f_datum), "10.04.2024");
    EXPECT_EQ(feld(a, Z::f_haushaltstyp), "k.A.");
    EXPECT_EQ(feld(a, Z::f_unter_typ), "k.A.");
    EXPECT_EQ(feld(a, Z::f_quellkonto), "Giro");
    EXPECT_EQ(feld(a, Z::f_zielkonto), "Kasse");
    // The stored 12.5 is positive; the minus comes with the display form. The two trailing blanks
    // are part of the field.
    EXPECT_EQ(feld(a, Z::f_betrag), "-12.50 €  ");
    EXPECT_EQ(a.ein.count(QLatin1Char('\n')), 28);
    EXPECT_TRUE(a.ein.startsWith("10.04.2024\n2024101000001\nk.A.\n"));
}

// A household booking with sub type 0 is split as if it had 2, in the field text and in
// haus_indizes alike. The transfer above keeps its 0.
TEST_F(Zerlegen, UntertypMindestensZwei)
{
    auto b = buchung(20240410, giro, 0, miete, 1.0);
    b->unter_typ = 0;
    const Z z = d().zerlege_datensatz(*b, 0);
    EXPECT_EQ(feld(z, Z::f_haushaltstyp), std::to_string(miete));
    EXPECT_EQ(feld(z, Z::f_unter_typ), "2");
    EXPECT_EQ(z.haus_indizes, (std::array<int, 2>{haus_nr(miete), 2}));
}

// With the flag at 1 a transfer between ordinary accounts shows two signs. The value 1 puts the
// minus first; 0 and -1 both give the reverse mark.
TEST_F(Zerlegen, VorzeichenMarken)
{
    Felder_dim::vorzeichen_anzeige_flag = 1;
    struct Fall {
        int ziel;
        int vorzeichen;
        const char* betrag;
    };
    // As a target, an account of this kind gets a single sign, like a booking without a target
    // account.
    d().konton[dollar]->kontohaus_art = KD::k_zaehl_konto;
    d().konton[dollar]->waehrung = QStringLiteral("EUR");
    const Fall faelle[] = {{kasse, 1, "-/+5.00 €  "}, {kasse, 0, "+/-5.00 €  "}, {kasse, -1, "+/-5.00 €  "},
                           {dollar, 1, "-5.00 €  "},  {dollar, 0, "5.00 €  "},   {0, 1, "-5.00 €  "}};
    for (const Fall& f : faelle) {
        auto b = buchung(20240410, giro, f.ziel, 0, 5.0);
        b->vorzeichen = f.vorzeichen;
        EXPECT_EQ(feld(d().zerlege_datensatz(*b, 1), Z::f_betrag), f.betrag) << f.ziel << " " << f.vorzeichen;
    }
}

TEST_F(Zerlegen, ExportformUndAnzeigewaehrung)
{
    auto b = buchung(20240410, giro, 0, miete, 12.5, "USD");
    b->waehrung = QStringList({"USD", "CHF", "EUR", ""});
    b->betraege = {12.5, 15.0, 10.0, 0.0};
    Z z = d().zerlege_datensatz(*b, 5);
    EXPECT_EQ(feld(z, Z::f_betrag), "-12,50");  // German decimal comma, no symbol
    EXPECT_EQ(feld(z, Z::f_betrag2), "-15,00");
    EXPECT_EQ(feld(z, Z::f_betrag4), "0,00");
    b->betraege[2] = 9.99;  // the slot of the display currency, not converted at today's rate
    // Case and surrounding blanks of the wanted currency do not matter. The stored 9.99 differs
    // from the converted 12.50 / 1.25 = 10.00, so the result tells which way was taken.
    for (const char* anzeige : {"EUR", " eur ", "Eur"}) {
        z = d().zerlege_datensatz(*b, 1, anzeige);
        EXPECT_EQ(feld(z, Z::f_betrag), "-9.99 €  ") << anzeige;
    }
    b->waehrung[2] = QStringLiteral("eur ");
    EXPECT_EQ(feld(d().zerlege_datensatz(*b, 1, "EUR"), Z::f_betrag), "-9.99 €  ");
    b->waehrung[2] = QStringLiteral("EUR");
    // With this name empty no slot is in EUR, so the 9.99 beside it is passed over and the first
    // amount is converted.
    b->waehrung[2].clear();
    z = d().zerlege_datensatz(*b, 5, "EUR");
    EXPECT_EQ(feld(z, Z::f_betrag), "-10,00");  // converted as a number: 12.50 USD at 1.25
    z = d().zerlege_datensatz(*b, 6, "EUR");
    EXPECT_EQ(feld(z, Z::f_betrag), "-10,00 €  ");
}

TEST_F(Zerlegen, SteuerkategorieDaueraufrageUndAutodaten)
{
    auto b = buchung(20240410, giro, 0, miete, 1.0);
    b->steuer_index = QStringLiteral("1");
    EXPECT_EQ(feld(d().zerlege_datensatz(*b, 1), Z::f_steuer_index), "Werbungskosten");
    EXPECT_EQ(feld(d().zerlege_datensatz(*b, 4), Z::f_steuer_index), "1");
    // A key that is not in the list gives an empty text, not the key itself.
    b->steuer_index = QStringLiteral("9");
    EXPECT_EQ(feld(d().zerlege_datensatz(*b, 5), Z::f_steuer_index), "");

    // For a standing order two fields change meaning. The repetition reads as months when positive
    // (3 gives 3M) and as days when negative (-14 gives 14T), and the booking number field shows
    // the end of the order, taken from datensatz_nummer.
    b->dauer_auftrags_flag = true;
    b->dauerauftrags_wiederholung = 3;
    Z z = d().zerlege_datensatz(*b, 1);
    EXPECT_EQ(feld(z, Z::f_wiederholung), "3M");
    EXPECT_EQ(feld(z, Z::f_buchungsnr), "unbefristet");
    b->dauerauftrags_wiederholung = -14;
    b->datensatz_nummer = 20241231;
    z = d().zerlege_datensatz(*b, 1);
    EXPECT_EQ(feld(z, Z::f_wiederholung), "14T");
    EXPECT_EQ(feld(z, Z::f_buchungsnr), "31.12.2024");
    // With repetition 0 the end shown is the booking's own date, although datensatz_nummer still
    // holds 20241231.
    b->dauerauftrags_wiederholung = 0;
    z = d().zerlege_datensatz(*b, 1);
    EXPECT_EQ(feld(z, Z::f_wiederholung), " - ");
    EXPECT_EQ(feld(z, Z::f_buchungsnr), "10.04.2024");

    b->dauer_auftrags_flag = false;
    b->e_text = QStringLiteral("  Tanken ");
    // The literals are split after \x07 because a hex escape takes in the hex digits that follow
    // it: \x070 would be one escape, not the separator and a 0.
    b->e_auto_daten = QStringLiteral("850.50\x07" "0\x07" "41.200\x07" "0\x07");
    b->e_aktien_daten = QStringLiteral("1\x07");
    z = d().zerlege_datensatz(*b, 5);
    EXPECT_TRUE(z.feld(Z::f_text).startsWith("Tanken, 850.5")) << feld(z, Z::f_text);
    EXPECT_EQ(feld(z, Z::f_aktien_text), "1\x07");
    EXPECT_EQ(feld(z, Z::f_aktien), "1\x07");
    EXPECT_EQ(feld(z, Z::f_autodaten), "850.50\x07" "0\x07" "41.200\x07" "0\x07");
}

} // namespace

// The numbered fields of a record, open and packed.
namespace {

// Texts a packed list must give back as they were: empty, Latin-1, beyond Latin-1, a length
// that needs two and three length bytes, control characters and a lone surrogate.
const QString k_felderliste_texte[] = {
    QString(),
    QStringLiteral("01.02.2024"),
    QStringLiteral("Müller Straße ÄÖÜ ß é"),
    QString::fromUtf8("Miete 12 € für März – Łódź"),
    QString(200, u'x'),
    QString(20000, u'ä'),
    QString::fromUtf16(u"\t\r\n\u0001 Ende"),
    QString(QChar(0xD800)) + QStringLiteral("-1.085,40"),
};

TEST(Felderliste, PackedFieldsReadAsTheyWereWritten)
{
    for (const bool mit_breitem_zeichen : {false, true}) {
        Felderliste f(Z::k_anzahl_felder);
        int n = 1;
        for (const QString& t : k_felderliste_texte) {
            // The letters beyond Latin-1 sit in the same text as the euro sign, so these two
            // checks leave the first round with Latin-1 alone.
            if (!mit_breitem_zeichen && (t.contains(u'€') || t.contains(QChar(0xD800))))
                continue;
            f[n] = t;
            // Steps of 3 from field 1 leave unset fields between the texts. Field 2, read below,
            // is such a gap; field 4 holds the date text that the copy overwrites.
            n += 3;
        }
        f.setze(45, QStringLiteral("zuletzt"));
        const QStringList vorher = f.liste();
        const int belegt = f.belegt();
        f.packen();
        ASSERT_TRUE(f.gepackt());
        EXPECT_EQ(f.liste(), vorher);
        EXPECT_EQ(f.belegt(), belegt);
        EXPECT_EQ(f.size(), Z::k_anzahl_felder);
        EXPECT_EQ(f.at(2), QString());
        EXPECT_EQ(f.at(63), QString());
        EXPECT_EQ(f.at(100), QString());

        // A copy is whole on its own; a write unpacks and leaves the other fields as they were.
        Felderliste kopie = f;
        // Emptying the source first shows that the copy does not lean on its storage.
        f = Felderliste();
        EXPECT_EQ(kopie.liste(), vorher);
        kopie[4] = QStringLiteral("neu");
        EXPECT_FALSE(kopie.gepackt());
        QStringList erwartet = vorher;
        erwartet[4] = QStringLiteral("neu");
        EXPECT_EQ(kopie.liste(), erwartet);
        kopie.packen();
        EXPECT_EQ(kopie.liste(), erwartet);
    }
}

TEST(Felderliste, AMovedRecordKeepsItsPackedFields)
{
    Z satz;
    satz.setze(Z::f_text, QStringLiteral("Stadtwerke"));
    satz.setze(Z::f_betrag, QStringLiteral("-1085.40"));
    satz.datensatz_zerlegt.packen();
    std::vector<Z> saetze;
    saetze.push_back(std::move(satz));
    saetze.insert(saetze.begin(), Z());
    EXPECT_EQ(saetze[1].feld(Z::f_text), QStringLiteral("Stadtwerke"));
    EXPECT_EQ(saetze[1].feld(Z::f_betrag), QStringLiteral("-1085.40"));
    // A moved-from record must still be readable and gives empty fields.
    EXPECT_EQ(satz.feld(Z::f_text), QString());
}

} // namespace
