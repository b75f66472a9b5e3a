/*
 * Installs Qt's translation in the running application first and builds the button box afterwards,
 * so its standard buttons get their German texts on creation.
 */
#include "ui/fenster/qt_uebersetzung.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <gtest/gtest.h>

TEST(QtUebersetzung, StandardknoepfeSprechenDeutsch) {
    ASSERT_TRUE(anwendung::lade_qt_uebersetzung(*QCoreApplication::instance()));
    QDialogButtonBox box(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Abbrechen"));
    EXPECT_EQ(box.button(QDialogButtonBox::Save)->text(), QStringLiteral("Speichern"));
}
