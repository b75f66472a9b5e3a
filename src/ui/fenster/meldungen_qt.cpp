#include "ui/fenster/meldungen_qt.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/dateitypen.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTimer>
#include <QWindow>

#include <algorithm>

namespace anwendung {

namespace {

// True while a shown modal window blocks the window's input: an application-modal one blocks
// every window but its own, a window-modal one its parent windows only.
bool gesperrt(const QWidget* fenster)
{
    const QWindow* f = fenster->windowHandle();
    if (!f)
        return false;
    const auto oben = [](const QWindow* w) { return w->parent(QWindow::IncludeTransients); };
    for (QWindow* m : QGuiApplication::topLevelWindows()) {
        if (m == f || !m->isVisible() || m->modality() == Qt::NonModal || m->isAncestorOf(f, QWindow::IncludeTransients))
            continue;
        if (m->modality() == Qt::ApplicationModal)
            return true;
        for (const QWindow* w = f; w; w = oben(w))
            for (const QWindow* e = oben(m); e; e = oben(e))
                if (e == w)
                    return true;
    }
    return false;
}

class Tasten_zurueck final : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // A click of the user's decides where the keys go from then on.
        if (e->type() == QEvent::MouseButtonPress)
            ++geklickt_;
        if ((e->type() != QEvent::Show && e->type() != QEvent::Hide) || !o->isWidgetType())
            return false;
        auto* w = static_cast<QWidget*>(o);
        if (!w->isWindow() || w->windowType() == Qt::Popup || w->windowType() == Qt::ToolTip)
            return false;
        herkunft_.removeIf([](const auto& p) { return p.first.isNull(); });
        const auto eintrag = std::find_if(herkunft_.begin(), herkunft_.end(), [w](const auto& p) { return p.first == w; });
        if (e->type() == QEvent::Show) {
            ++gezeigt_;
            // Where the desktop has not yet activated the window the message came from, it is
            // the window the message belongs to.
            QWidget* von = QApplication::activeWindow();
            if (!von && w->parentWidget())
                von = w->parentWidget()->window();
            if (w->isModal() && eintrag == herkunft_.end() && von && von != w)
                herkunft_.append(std::make_pair(QPointer<QWidget>(w), QPointer<QWidget>(von)));
            return false;
        }
        if (eintrag == herkunft_.end())
            return false;
        const QPointer<QWidget> von = eintrag->second;
        herkunft_.erase(eintrag);
        zurueckgeben(von, gezeigt_, geklickt_, k_versuche);
        return false;
    }

    // Once the window manager has taken the closed window away (asked before, it is passed
    // over), and asked again every 50 ms for up to five seconds until the window has the keys (a
    // busy desktop passes over an early request too); not when the answer has shown another
    // window meanwhile, which takes them, nor while a modal window blocks that very window.
    void zurueckgeben(QPointer<QWidget> von, unsigned gezeigt, unsigned geklickt, int mal)
    {
        QTimer::singleShot(mal == k_versuche ? 0 : 50, this, [this, von, gezeigt, geklickt, mal] {
            if (!von || !von->isVisible() || gezeigt != gezeigt_ || geklickt != geklickt_ || gesperrt(von) ||
                QApplication::activeWindow() == von)
                return;
            von->activateWindow();
            if (mal > 1)
                zurueckgeben(von, gezeigt, geklickt, mal - 1);
        });
    }

private:
    static constexpr int k_versuche = 100;
    QList<std::pair<QPointer<QWidget>, QPointer<QWidget>>> herkunft_; // modal window, the window it came from
    unsigned gezeigt_ = 0;                                             // windows shown so far
    unsigned geklickt_ = 0;                                            // mouse presses so far
};

} // namespace

void tasten_zurueck_einrichten()
{
    static QPointer<QObject> waechter;
    // Only an application with windows has keys to give back (a test's plain core application has none).
    auto* app = qobject_cast<QApplication*>(QCoreApplication::instance());
    if (!app || waechter)
        return;
    waechter = new Tasten_zurueck(app);
    app->installEventFilter(waechter);
}

std::unique_ptr<QMessageBox> erstelle_meldungsfenster(const meldungen::Dialog& dialog, QWidget* eltern) {
    auto box = std::make_unique<QMessageBox>(eltern);
    switch (dialog.art) {
    case meldungen::Dialog::Art::Hinweis:
        box->setIcon(QMessageBox::Information);
        break;
    case meldungen::Dialog::Art::Warnung:
        box->setIcon(QMessageBox::Warning);
        break;
    case meldungen::Dialog::Art::Stop:
        box->setIcon(QMessageBox::Critical);
        break;
    }
    box->setText(dialog.text);
    box->setInformativeText(dialog.erklaerung);

    const QString ok = dialog.knopf_ok.isEmpty() ? allgemeine_text_definitionen::k_txt_ok() : dialog.knopf_ok;
    QPushButton* knopf_ok = box->addButton(ok, QMessageBox::AcceptRole);
    box->setDefaultButton(knopf_ok);
    if (!dialog.knopf_alternativ.isEmpty()) box->addButton(dialog.knopf_alternativ, QMessageBox::DestructiveRole);
    if (!dialog.knopf_abbruch.isEmpty())
        box->setEscapeButton(box->addButton(dialog.knopf_abbruch, QMessageBox::RejectRole));
    else
        box->setEscapeButton(knopf_ok);
    if (eltern) box->setWindowModality(Qt::WindowModal);
    return box;
}

meldungen::Antwort antwort_von(const QMessageBox& box) {
    QAbstractButton* knopf = box.clickedButton();
    if (!knopf) knopf = box.escapeButton();
    switch (knopf ? box.buttonRole(knopf) : QMessageBox::AcceptRole) {
    case QMessageBox::RejectRole:
        return meldungen::Antwort::Abbruch;
    case QMessageBox::DestructiveRole:
        return meldungen::Antwort::Alternativ;
    default:
        return meldungen::Antwort::Ok;
    }
}

namespace {

// The boxes zeige shows, the last shown last.
QList<QPointer<QMessageBox>>& stehende_boxen() {
    static QList<QPointer<QMessageBox>> boxen;
    return boxen;
}

} // namespace

meldungen::Antwort Meldungen_qt::zeige(const meldungen::Dialog& dialog) {
    std::unique_ptr<QMessageBox> box = erstelle_meldungsfenster(dialog, QApplication::activeWindow());
    box->setWindowModality(Qt::ApplicationModal);
    const QPointer<QMessageBox> steht(box.get());
    stehende_boxen().append(steht);
    box->exec();
    // The window it stood over went meanwhile and took the box with it: no answer was given.
    if (!steht) {
        (void)box.release();
        stehende_boxen().removeAll(QPointer<QMessageBox>());
        return meldungen::Antwort::Abbruch;
    }
    stehende_boxen().removeAll(steht);
    return antwort_von(*box);
}

void als_abbruch_schliessen(QWidget* fenster) {
    if (auto* box = qobject_cast<QMessageBox*>(fenster))
        box->done(QDialog::Rejected);
    else if (auto* dialog = qobject_cast<QDialog*>(fenster))
        dialog->reject();
    else
        fenster->close();
}

bool Meldungen_qt::fuer_niemand_schliessen() {
    // meldungen::frage gives the answer for nobody, whatever the closed box says.
    bool stand = false;
    const QList<QPointer<QMessageBox>> boxen = stehende_boxen();
    for (auto b = boxen.crbegin(); b != boxen.crend(); ++b)
        if (*b) {
            als_abbruch_schliessen(*b);
            stand = true;
        }
    // A file dialog or another modal window of the program.
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible() || !w->isModal() || qobject_cast<QMessageBox*>(w))
            continue;
        als_abbruch_schliessen(w);
        stand = true;
    }
    return stand;
}

namespace {

QString sicherungsdialog(const QString& titel, const QString& vorschlag, const QString& filter) {
    const QString start =
        QFileInfo(vorschlag).isAbsolute()
            ? vorschlag
            : QDir(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation)).filePath(vorschlag);
    return QFileDialog::getSaveFileName(QApplication::activeWindow(), titel, start, filter);
}

} // namespace

// A file dialog is a question whose answer for nobody is "cancelled".
QString Meldungen_qt::datei_sichern(const QString& titel, const QString& vorschlag) {
    if (meldungen::antwortet_niemand()) return QString();
    const meldungen::Signal_wartet steht;
    const QString datei = sicherungsdialog(titel, vorschlag, QString());
    return meldungen::antwortet_niemand() ? QString() : datei;
}

QString Meldungen_qt::datei_sichern(const QString& titel, const QString& vorschlag, const FileTypes::Dateityp& art) {
    if (meldungen::antwortet_niemand()) return QString();
    const meldungen::Signal_wartet steht;
    const QString datei = sicherungsdialog(titel, vorschlag, art.filter());
    return meldungen::antwortet_niemand() ? QString() : datei;
}

QString start_ordner(const QString& ordner) {
    const QString gewuenscht =
        ordner.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation) : ordner;
    QString pfad = QDir::cleanPath(QDir(gewuenscht).absolutePath());
    while (!QFileInfo(pfad).isDir()) {
        const QString oben = QFileInfo(pfad).path();
        if (oben == pfad) break;
        pfad = oben;
    }
    return pfad;
}

QString datei_oeffnen(QWidget* eltern, const QString& filter) {
    if (meldungen::antwortet_niemand()) return QString();
    const meldungen::Signal_wartet steht;
    const QString datei = QFileDialog::getOpenFileName(eltern, QString(), start_ordner(), filter);
    return meldungen::antwortet_niemand() ? QString() : datei;
}

QString Meldungen_qt::ordner_waehlen(const QString& titel, const QString& start) {
    if (meldungen::antwortet_niemand()) return QString();
    const meldungen::Signal_wartet steht;
    const QString ordner = QFileDialog::getExistingDirectory(QApplication::activeWindow(), titel, start_ordner(start));
    return meldungen::antwortet_niemand() ? QString() : ordner;
}

void Meldungen_qt::beep() { QApplication::beep(); }

} // namespace anwendung
