#pragma once
// List settings chosen as a user does: the preferences window opened, its pop-ups moved with
// the arrow keys, "Speichern" clicked. The settings file is written below a home of its own.
#include "core/base/felder_dim.h"
#include "support/tasten.h"
#include "ui/programm/einstellungen.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QPointer>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace voreinstellungen_waehlen {

using tasten::zeile_waehlen;

// The grid lines (0 none, 1 horizontal, 2 vertical, 3 both) and, when given, the list font, its
// size and the size of the selection lists as the pop-ups name them.
inline void waehlen(int linien, const QString& font = QString(), const QString& groesse = QString(),
                    const QString& auswahl = QString())
{
    QTemporaryDir heim;
    const QByteArray altes_heim = qgetenv("HOME");
    qputenv("HOME", heim.path().toLocal8Bit());
    auto& z = Felder_dim::inf_daten;
    while (z.size() < Felder_dim::k_anzahl_inf_zeilen)
        z << QString();
    z[1] = QStringLiteral("PFAD:") + Felder_dim::grunddatei_pfad;
    QPointer<Einstellungen> e = Einstellungen::instanz();
    e->show();
    zeile_waehlen(e->listbox_linien_darstellung, linien);
    if (!font.isEmpty())
        zeile_waehlen(e->fontauswahl, e->fontauswahl->findText(font));
    if (!groesse.isEmpty())
        zeile_waehlen(e->fontgroesse, e->fontgroesse->findText(groesse));
    if (!auswahl.isEmpty())
        zeile_waehlen(e->auswahltextgroesse, e->auswahltextgroesse->findText(auswahl));
    QTest::mouseClick(e->eingabe_ok, Qt::LeftButton);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    qputenv("HOME", altes_heim);
}

} // namespace voreinstellungen_waehlen
