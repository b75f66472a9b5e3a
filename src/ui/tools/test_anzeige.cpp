#include "ui/tools/test_anzeige.h"

#include "core/model/dienstprogramme_jahre.h"
#include "core/base/felder_dim.h"
#include "core/base/datum.h"
#include "core/base/meldungen.h"
#include "core/model/aktienverwaltung.h"
#include "core/settings/verschluesselung.h"
#include "ui/fenster/fenster_layout.h"

#include <QDate>

namespace Felder_dim {
QPointer<test_anzeige> testfenster;
} // namespace Felder_dim

namespace {

// A date YYYYMMDD of a year that can be loaded, up to today's year.
bool gueltiges_datum(const QString& text, int& datum)
{
    const QString t = text.trimmed();
    if (t.size() != 8)
        return false;
    bool ok = false;
    datum = t.toInt(&ok);
    if (!ok)
        return false;
    const int jahr = datum / 10000;
    const int heute = Felder_dim::datumf ? Dienstprogramme::laufendes_jahr() : QDate::currentDate().year();
    return jahr >= 1991 && jahr <= heute && QDate(jahr, datum / 100 % 100, datum % 100).isValid();
}

} // namespace

test_anzeige::test_anzeige() : QWidget(nullptr, Qt::Tool | Qt::WindowStaysOnTopHint)
{
    using fenster_layout::beschriftet;
    using fenster_layout::control;
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Testfenster"));
    setFixedSize(310, 457);
    const QPoint o(0, 0);
    auto feld = [&](int links, int oben, int breite) {
        auto* f = control<QLineEdit>(this, o, links, oben, breite, 22, 12);
        f->setMaxLength(128);
        return f;
    };
    eingabe_[0] = feld(30, 29, 231);
    eingabe_[1] = feld(30, 61, 225);
    Test2 = beschriftet<QPushButton>(this, o, QStringLiteral("clear"), 161, 417, 74, 20, 12);
    Test1 = beschriftet<QPushButton>(this, o, QStringLiteral("Test 1"), 20, 417, 74, 20, 12);
    for (int i = 0; i < 3; ++i) {
        anzeige_[i] = feld(50, 224 + 34 * i, 225);
        anzeige_[i]->setReadOnly(true);
    }
    eingabe_[2] = feld(30, 93, 225);
    eingabe_[3] = feld(30, 127, 225);
    const std::pair<const char*, int> texte[] = {{"Q", 226}, {"Z", 258}, {"H", 290}, {"1", 29},
                                                 {"2", 61},  {"3", 96},  {"4", 127}};
    for (const auto& [text, oben] : texte)
        beschriftet<QLabel>(this, o, QString::fromLatin1(text), 4, oben, 34, 20, 12);
    PushButton1 = beschriftet<QPushButton>(this, o, QStringLiteral("PW-Reset"), 60, 349, 190, 20, 0);

    connect(Test2, &QPushButton::clicked, this, [this] { Test2_Action(); });
    connect(Test1, &QPushButton::clicked, this, [this] { Test1_Action(); });
    connect(PushButton1, &QPushButton::clicked, this, [this] { PushButton1_Action(); });
}

void test_anzeige::Test2_Action()
{
    for (QLineEdit* f : eingabe_)
        f->clear();
    for (QLineEdit* f : anzeige_)
        f->clear();
}

void test_anzeige::Test1_Action()
{
    int datum = 0;
    if (!gueltiges_datum(eingabe_[0]->text(), datum)) {
        meldungen::dienst().beep();
        return;
    }
    aktienverwaltung::berechne_neue_depotkonten_summen(datum);
}

void test_anzeige::PushButton1_Action()
{
    const QString passwort = eingabe_[0]->text();
    if (passwort.size() <= 4)
        return;
    eingabe_[1]->setText(Verschluesselung::passwort_aktiv_schalten(passwort, false));
    eingabe_[2]->setText(Verschluesselung::passwort_inaktiv_schalten(eingabe_[1]->text()));
}
