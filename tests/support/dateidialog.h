#pragma once
// The file or folder dialog that an action opens, as the program's own (non-native) dialog: the
// folder it starts in or its filters, then cancelled.
#include "core/base/meldungen.h"
#include "ui/fenster/meldungen_qt.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QTest>
#include <QTimer>

#include <functional>

namespace dateidialog {

// Runs the action and returns what lesen reads of the first file dialog it opens, at once or
// soon after from the event loop (empty when none opened); the dialog is cancelled.
template <class Wert>
Wert lesen(const std::function<void()>& aktion, const std::function<Wert(QFileDialog*)>& lesen)
{
    const bool nativ_aus = QCoreApplication::testAttribute(Qt::AA_DontUseNativeDialogs);
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    Wert wert{};
    bool gelesen = false;
    QTimer warten;
    warten.setInterval(5);
    QObject::connect(&warten, &QTimer::timeout, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* dialog = qobject_cast<QFileDialog*>(w); dialog && dialog->isVisible()) {
                warten.stop();
                wert = lesen(dialog);
                gelesen = true;
                dialog->reject();
                return;
            }
    });
    warten.start();
    aktion();
    // A dialog opened later from the event loop (a window's timer) is waited for.
    (void)QTest::qWaitFor([&] { return gelesen; }, 2000);
    warten.stop();
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, nativ_aus);
    return wert;
}

// The folder in which the dialog starts.
inline QString startordner(const std::function<void()>& aktion)
{
    return lesen<QString>(aktion, [](QFileDialog* d) { return d->directory().absolutePath(); });
}

// The dialog's filters.
inline QStringList filter(const std::function<void()>& aktion)
{
    return lesen<QStringList>(aktion, [](QFileDialog* d) { return d->nameFilters(); });
}

// While it lives the save dialogs are the program's own; messages, questions and folder
// choices still go to the service installed before (a recording fake).
struct Echte_sicherung final : meldungen::Dienst {
    meldungen::Dienst& vorher = meldungen::dienst();
    anwendung::Meldungen_qt echt;

    Echte_sicherung() { meldungen::installieren(this); }
    ~Echte_sicherung() override { meldungen::installieren(&vorher); }

    meldungen::Antwort zeige(const meldungen::Dialog& d) override { return vorher.zeige(d); }
    QString datei_sichern(const QString& t, const QString& v) override { return echt.datei_sichern(t, v); }
    QString datei_sichern(const QString& t, const QString& v, const FileTypes::Dateityp& art) override
    {
        return echt.datei_sichern(t, v, art);
    }
    QString ordner_waehlen(const QString& t, const QString& s) override { return vorher.ordner_waehlen(t, s); }
    void beep() override { vorher.beep(); }
};

} // namespace dateidialog
