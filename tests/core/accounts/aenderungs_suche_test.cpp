// The month search of the booking change window: dates, years and the searched item.
#include "core/accounts/aenderungs_suche.h"

#include "core/base/konstanten_definitionen.h"
#include "core/model/such_ergebnisse.h"

#include <gtest/gtest.h>

namespace {

namespace KD = Konstanten_definitionen;

TEST(Aenderungssuche, MonatUndKontoAlsSuchbeschreibung)
{
    // Indexed by month, with an unused 0 in front. February is set to 28 here, yet the 2024 case
    // expects the 29th, so the leap day has to come from the call under test and not from this
    // table.
    KD::k_monats_tage = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    struct Fall {
        int jahr, monat, konto;
        const char* start;
        const char* ende;
        int art;
        const char* typ;
    };
    // Account 0 stands for no account and searches household items with type "0000". Another
    // number searches that account, written as four hex digits: 26 is 1 * 16 + 10, hence "001A".
    const Fall faelle[] = {
        {2024, 4, 0, "20240401", "20240430", KD::k_haus, "0000"},
        {2024, 12, 26, "20241201", "20241231", KD::k_konto, "001A"},
        {2024, 2, 0, "20240201", "20240229", KD::k_haus, "0000"},
        {2023, 2, 3, "20230201", "20230228", KD::k_konto, "0003"},
    };
    for (const Fall& f : faelle) {
        such_ergebnisse s;
        s.such_betrag = QStringLiteral("12");
        Aenderungs_suche::monat_setzen(s, f.jahr, f.monat, f.konto);
        EXPECT_EQ(s.start_datum, QString::fromLatin1(f.start));
        EXPECT_EQ(s.end_datum, QString::fromLatin1(f.ende));
        EXPECT_EQ(s.start_jahr, f.jahr);
        EXPECT_EQ(s.end_jahr, f.jahr);
        EXPECT_EQ(s.such_art, f.art);
        EXPECT_EQ(s.such_typ, QString::fromLatin1(f.typ));
        EXPECT_EQ(s.such_betrag, QStringLiteral("12"));  // other criteria stay
    }
}

} // namespace
