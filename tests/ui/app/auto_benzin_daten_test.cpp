// The car data text read from a window's car controls.
#include "core/app/programmzustand.h"
#include "ui/app/auto_benzin_daten.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <gtest/gtest.h>

namespace {

// Each value and each unit's list index is followed by character 7. The typed text is read with a
// dot for thousands and a comma for decimals, and written with a decimal point: 12.345,6 becomes
// 12345.60 with two places, 45,3 becomes 45.300 with three.
TEST(AutoBenzinDaten, LiestFelderUndGewaehlteEinheiten) {
    programmzustand::zuruecksetzen();
    QLineEdit km(QStringLiteral("12.345,6"));
    QLineEdit liter(QStringLiteral("45,3"));
    QComboBox km_einheit;
    km_einheit.addItems({QStringLiteral("Tachostand in KM"), QStringLiteral("Tachostand in Meilen (US)")});
    km_einheit.setCurrentIndex(1);
    QComboBox liter_einheit;
    liter_einheit.addItems({QStringLiteral("Liter"), QStringLiteral("Gallonen (US)")});
    const QChar t(7);
    EXPECT_EQ(Dienstprogramme::auto_benzin_daten_erstellen(&km, &km_einheit, &liter, &liter_einheit, true),
              QStringLiteral("12345.60") + t + "1" + t + "45.300" + t + "0" + t);
    // With the last argument false the result is empty, although both fields are filled.
    EXPECT_EQ(Dienstprogramme::auto_benzin_daten_erstellen(&km, &km_einheit, &liter, &liter_einheit, false), QString());
    // With no unit selected the index -1 goes into the text as it is.
    km_einheit.setCurrentIndex(-1);
    EXPECT_TRUE(Dienstprogramme::auto_benzin_daten_erstellen(&km, &km_einheit, &liter, &liter_einheit, true)
                    .contains(t + QStringLiteral("-1") + t));
}

} // namespace
