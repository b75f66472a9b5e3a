// The message boxes and file dialog of the running program.
#include "core/base/konstanten_definitionen.h"
#include "core/app/fehler_behandlung.h"
#include "core/app/programmzustand.h"
#include "support/dateidialog.h"
#include "support/meldungen_fake.h"
#include "ui/fenster/meldungen_qt.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>
#include <gtest/gtest.h>

#include <functional>

namespace {

QStringList knopftexte(const QMessageBox& box) {
    QStringList t;
    for (QAbstractButton* k : box.buttons()) t << k->text();
    t.sort();
    return t;
}

// Runs the action on the modal widget as soon as the event loop shows it.
void wenn_modal(std::function<void(QWidget*)> aktion) {
    auto* timer = new QTimer;
    timer->setInterval(10);
    QObject::connect(timer, &QTimer::timeout, [timer, aktion] {
        if (QWidget* w = QApplication::activeModalWidget()) {
            timer->stop();
            timer->deleteLater();
            aktion(w);
        }
    });
    timer->start();
}

struct MeldungenQt : ::testing::Test {
    void SetUp() override { programmzustand::zuruecksetzen(); }
};

TEST_F(MeldungenQt, MeldungsfensterNachBeschreibung) {
    meldungen::Dialog d;
    d.art = meldungen::Dialog::Art::Stop;
    d.text = QStringLiteral("Speichern?");
    d.erklaerung = QStringLiteral("Es gibt Änderungen.");
    d.knopf_ok = QStringLiteral("Speichern");
    d.knopf_abbruch = QStringLiteral("Abbruch");
    d.knopf_alternativ = QStringLiteral("Verwerfen");
    const auto box = anwendung::erstelle_meldungsfenster(d);
    EXPECT_EQ(box->icon(), QMessageBox::Critical);
    EXPECT_EQ(box->text(), d.text);
    EXPECT_EQ(box->informativeText(), d.erklaerung);
    EXPECT_EQ(knopftexte(*box), (QStringList{QStringLiteral("Abbruch"), QStringLiteral("Speichern"),
                                             QStringLiteral("Verwerfen")}));
    EXPECT_EQ(box->defaultButton()->text(), QStringLiteral("Speichern"));
    EXPECT_EQ(box->escapeButton()->text(), QStringLiteral("Abbruch"));

    const auto einfach = anwendung::erstelle_meldungsfenster(meldungen::Dialog{});
    EXPECT_EQ(knopftexte(*einfach), QStringList{QStringLiteral("Ok")});
    EXPECT_EQ(einfach->icon(), QMessageBox::Information);
}

TEST_F(MeldungenQt, ZeigeGibtDenGedruecktenKnopfZurueck) {
    meldungen::Dialog d;
    d.text = QStringLiteral("Frage");
    d.knopf_abbruch = QStringLiteral("Abbruch");
    d.knopf_alternativ = QStringLiteral("Nein");
    anwendung::Meldungen_qt dienst;

    const std::pair<const char*, meldungen::Antwort> faelle[] = {
        {"Ok", meldungen::Antwort::Ok},
        {"Abbruch", meldungen::Antwort::Abbruch},
        {"Nein", meldungen::Antwort::Alternativ},
    };
    for (const auto& [knopf, antwort] : faelle) {
        QString gezeigt;
        wenn_modal([&gezeigt, knopf = QString::fromUtf8(knopf)](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            gezeigt = box->text();
            for (QAbstractButton* k : box->buttons())
                if (k->text() == knopf) k->click();
        });
        EXPECT_EQ(dienst.zeige(d), antwort) << knopf;
        EXPECT_EQ(gezeigt, QStringLiteral("Frage"));
    }
}

// The window a question stands over goes while it stands (a timer closed it): the question
// counts as cancelled, and nothing is freed twice.
TEST_F(MeldungenQt, EineFrageDerenFensterWaehrenddessenGehtGiltAlsAbgebrochen) {
    auto* fenster = new QWidget;
    fenster->show();
    QApplication::setActiveWindow(fenster);
    ASSERT_EQ(QApplication::activeWindow(), fenster);
    meldungen::Dialog d;
    d.text = QStringLiteral("Trotzdem speichern?");
    d.knopf_abbruch = QStringLiteral("Abbrechen");
    anwendung::Meldungen_qt dienst;
    wenn_modal([fenster](QWidget* w) {
        ASSERT_EQ(w->parentWidget(), fenster);
        delete fenster;
    });
    EXPECT_EQ(dienst.zeige(d), meldungen::Antwort::Abbruch);
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// An end signal while a question, a file dialog or another modal window stands: each is closed,
// the question gives its answer for nobody (whatever its box gave back), the file dialog and the
// modal window count as cancelled; what is asked afterwards gets its answer at once, unshown,
// until someone answers again.
TEST_F(MeldungenQt, NiemandAntwortetSchliesstWasStehtMitDerAntwortFuerNiemand) {
    anwendung::Meldungen_qt dienst;
    meldungen::installieren(&dienst);
    struct Zurueck {
        ~Zurueck() {
            meldungen::installieren(nullptr);
            meldungen::jemand_antwortet();
        }
    } zurueck;
    meldungen::Dialog d;
    d.text = QStringLiteral("Trotzdem speichern?");
    d.knopf_abbruch = QStringLiteral("Abbrechen");
    bool geschlossen = false;
    bool wartet = false;
    wenn_modal([&](QWidget*) {
        wartet = meldungen::signal_muss_warten();
        geschlossen = meldungen::niemand_antwortet();
    });
    EXPECT_EQ(meldungen::frage(d, meldungen::Antwort::Ok), meldungen::Antwort::Ok);
    EXPECT_TRUE(geschlossen);
    EXPECT_TRUE(wartet);
    EXPECT_FALSE(meldungen::signal_muss_warten());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    // Asked now: answered at once, nothing shown.
    bool gezeigt = false;
    {
        QTimer wache;
        QObject::connect(&wache, &QTimer::timeout, [&gezeigt] {
            if (auto* w = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                gezeigt = true;
                w->reject();
            }
        });
        wache.start(10);
        EXPECT_EQ(meldungen::frage(d, meldungen::Antwort::Abbruch), meldungen::Antwort::Abbruch);
        EXPECT_EQ(dienst.datei_sichern(QString(), QStringLiteral("x.txt")), QString());
    }
    EXPECT_FALSE(gezeigt);
    EXPECT_FALSE(meldungen::niemand_antwortet());
    meldungen::jemand_antwortet();
    // A file dialog and a modal window of the program that stand.
    wenn_modal([&](QWidget* w) {
        EXPECT_NE(qobject_cast<QFileDialog*>(w), nullptr);
        geschlossen = meldungen::niemand_antwortet();
    });
    EXPECT_EQ(dienst.datei_sichern(QString(), QStringLiteral("x.txt")), QString());
    EXPECT_TRUE(geschlossen);
    meldungen::jemand_antwortet();
    QDialog fenster;
    wenn_modal([&](QWidget* w) {
        EXPECT_EQ(w, &fenster);
        geschlossen = meldungen::niemand_antwortet();
    });
    EXPECT_EQ(fenster.exec(), QDialog::Rejected);
    EXPECT_TRUE(geschlossen);
}

TEST_F(MeldungenQt, SichernSchlaegtDenNamenImDokumentenordnerVor) {
    // The Documents folder has no test mode: use a home of our own.
    QTemporaryDir heim;
    struct Heim_zurueck {
        QByteArray alt = qgetenv("HOME");
        ~Heim_zurueck() { qputenv("HOME", alt); }
    } zurueck;
    qputenv("HOME", heim.path().toLocal8Bit());
    const QString dokumente = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    ASSERT_TRUE(dokumente.startsWith(heim.path()));
    ASSERT_TRUE(QDir().mkpath(dokumente));
    anwendung::Meldungen_qt dienst;
    QString vorgeschlagen;
    wenn_modal([&vorgeschlagen](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        vorgeschlagen = dialog->selectedFiles().value(0);
        dialog->reject();
    });
    EXPECT_EQ(dienst.datei_sichern(QString(), QStringLiteral("kavelo_fehler.txt")), QString());
    EXPECT_EQ(vorgeschlagen, QDir(dokumente).filePath(QStringLiteral("kavelo_fehler.txt")));
}

// The error protocol that an unhandled exception asks to be saved goes among the text files.
TEST_F(MeldungenQt, DasFehlerprotokollWirdAlsTextGesichert) {
    Meldungen_fake fake;
    dateidialog::Echte_sicherung echt;
    EXPECT_EQ(dateidialog::filter([] {
                  App_fehler::unbehandelte_ausnahme(std::make_exception_ptr(std::runtime_error("x")));
              }),
              QStringList{"text (*.1st *.nfo *.readme *readme *.asc *.csv *.txt *.text *qif *ofx)"});
    ASSERT_FALSE(fake.dialoge.isEmpty());  // the message before the dialog
}

} // namespace
