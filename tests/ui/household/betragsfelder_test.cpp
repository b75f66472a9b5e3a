// Every window's amount field, typed key by key: a German amount with its thousands mark counts
// as the first start's setup reads it, and a text that is no amount is refused in words with
// nothing counted.
#include "ui/household/panel_fixture.h"
#include "ui/app/app.h"
#include "ui/app/menue.h"
#include "ui/formular/gesamt_fehleranzeige.h"
#include "ui/household/dauer_eingabe.h"
#include "ui/household/haushalts_eingabe.h"
#include "ui/planning/haushaltsplanung.h"
#include "ui/tools/waehrungs_rechner.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/index_datum.h"
#include "support/meldungen_fake.h"
#include "support/tasten.h"

#include <QLineEdit>
#include <QPushButton>

#include <cmath>
#include <functional>

namespace {

using namespace panel_fixture;

struct Betragsfelder : panel_fixture::Test {
    Meldungen_fake meldungen;

    void TearDown() override
    {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (dynamic_cast<Haushalts_eingabe*>(t) || dynamic_cast<dauer_eingabe*>(t)
                || dynamic_cast<waehrungs_rechner*>(t))
                t->close();
        if (haushaltsplanung::offen())
            delete haushaltsplanung::instanz();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        panel_fixture::Test::TearDown();
    }
    // The rent booked by the main window's panel.
    double panel(const QString& betrag)
    {
        const double vorher = posten_jahr(miete);
        tippen("12.03.2024", "Bäcker", "");
        tasten::tippen(w->Betragseingabe, betrag);
        w->haushaltstyp->setCurrentIndex(1);
        w->quellkonto->setCurrentIndex(0);
        buchen();
        return vorher - posten_jahr(miete);
    }
    // The rent booked by the booking entry window.
    double eingabefenster(const QString& betrag)
    {
        w->eingabe_oeffnen_schliessen->setChecked(false);  // the panel holds the booking road
        QApplication::processEvents();
        Haushalts_eingabe::menue_buchungseingabe();
        Haushalts_eingabe* f = Haushalts_eingabe::offene_instanz();
        if (!f)
            return NAN;
        const double vorher = posten_jahr(miete);
        f->Datumeingabe->setText(QStringLiteral("12.03.2024"));
        f->Texteingabe->setText(QStringLiteral("Bäcker"));
        tasten::tippen(f->Betragseingabe, betrag);
        Haushalts_eingabe::waehlen(f->Haushaltstyp, miete - 1);
        QTest::mouseClick(f->Eingabe_ok, Qt::LeftButton);
        const QPointer<Haushalts_eingabe> p(f);
        EXPECT_TRUE(QTest::qWaitFor([p] {
            return !p || (!p->bearbeitung->isActive() && !p->Timer1->isActive() && !p->waehrung_setzen->isActive());
        }, 5000));
        return vorher - posten_jahr(miete);
    }
    // A monthly rent order from the standing-order window.
    double dauerauftrag(const QString& betrag)
    {
        Menu menue;
        App::handler_binden(menue);
        menue.freigaben_setzen();
        if (QAction* eintrag = menue.eintrag(QStringLiteral("MenDauer_ein")))
            eintrag->trigger();
        QApplication::processEvents();
        dauer_eingabe* f = dauer_eingabe::offene_instanz();
        if (!f)
            return NAN;
        const std::size_t vorher = d().dauerauftraegen.size();
        f->Datumeingabe->setText(QStringLiteral("01.04.2024"));
        f->Texteingabe->setText(QStringLiteral("Miete"));
        tasten::tippen(f->Betragseingabe, betrag);
        dauer_eingabe::waehlen(f->Quellkonto, giro - 1);
        dauer_eingabe::waehlen(f->Haushaltstyp, miete - 1);
        f->wiederholung_alle->setText(QStringLiteral("1"));
        QTest::mouseClick(f->Eingabe_ok, Qt::LeftButton);
        const QPointer<dauer_eingabe> p(f);
        EXPECT_TRUE(QTest::qWaitFor([p] { return !p || !p->bearbeitung->isActive(); }, 5000));
        return d().dauerauftraegen.size() > vorher ? d().dauerauftraegen.back()->betraege[0] : 0.0;
    }
    // The currency calculator from the home currency into itself.
    double rechner(const QString& betrag)
    {
        App::_Men_waehrungsrechner_Action();
        waehrungs_rechner* r = waehrungs_rechner::instanz();
        if (!r)
            return NAN;
        for (int i = 0; i < 2; ++i)
            r->Waehrung(i)->setCurrentIndex(0);
        tasten::tippen(r->betrag(0), betrag);
        QTest::mouseClick(r->berechnen, Qt::LeftButton);
        return r->betrag(1)->text().toDouble();
    }
    // December's variable cost of the rent in the household plan, the field left with Tab; the
    // field then shows the amount in force.
    double plan(const QString& betrag)
    {
        haushaltsplanung* f = haushaltsplanung::instanz();
        f->show();
        f->Haushaltsposten_wahl->setCurrentIndex(miete);
        QLineEdit* feld = f->variable_kosten[12];
        // The field leaves its focus only in the active window: the window in front, the
        // field focused, before the keys.
        EXPECT_TRUE(QTest::qWaitFor([f, feld] {
            if (QApplication::activeWindow() != f)
                QApplication::setActiveWindow(f);
            else if (QApplication::focusWidget() != feld)
                tasten::tippen(feld, QString());
            return QApplication::activeWindow() == f && QApplication::focusWidget() == feld;
        }, 5000));
        tasten::tippen(feld, betrag);
        QTest::keyClick(feld, Qt::Key_Tab);
        EXPECT_TRUE(QTest::qWaitFor([feld] { return QApplication::focusWidget() != feld; }, 5000));
        QApplication::processEvents();
        const double wert = f->plan().plan_summen(1, 1, miete, 12);
        EXPECT_EQ(feld->text(), QString::number(wert, 'f', 2).replace(QLatin1Char('.'), QLatin1Char(',')));
        EXPECT_EQ(f->plan().plan_summen(1, 2, 0, 0), wert) << "the plan's total";
        return wert;
    }
};

// Every text said: the messages, and the lines of the error lists on screen.
QStringList gesagte_worte_von(const Meldungen_fake& meldungen)
{
    QStringList worte;
    for (const meldungen::Dialog& d : meldungen.dialoge)
        worte << d.text << d.erklaerung;
    for (QWidget* w : QApplication::allWidgets())
        if (const auto* liste = dynamic_cast<Fehleranzeige_basis*>(w); liste && liste->isVisible())
            worte << liste->text().split(QLatin1Char('\r'));
    worte.removeAll(QString());
    return worte;
}

struct Feld {
    const char* name;
    std::function<double(Betragsfelder&, const QString&)> buchen;
};

TEST_F(Betragsfelder, ReadTheThousandsMarkOrRefuseInWords)
{
    const Feld felder[] = {
        {"Hauptfenster", &Betragsfelder::panel},
        {"Buchungseingabe", &Betragsfelder::eingabefenster},
        {"Dauerauftrag", &Betragsfelder::dauerauftrag},
        {"Haushaltsplanung", &Betragsfelder::plan},
        {"Währungsrechner", &Betragsfelder::rechner},
    };
    const struct {
        const char* getippt;
        double gilt;  // NAN: refused
    } faelle[] = {
        {"3.000,00", 3000.0},
        {"2.345,67", 2345.67},
        {"1.234.567,8", 1234567.8},
        {"3000,50", 3000.5},
        {"3.000.00", NAN},
        {"3,000,00", NAN},
    };
    for (const Feld& feld : felder) {
        for (const auto& fall : faelle) {
            SCOPED_TRACE(std::string(feld.name) + " \"" + fall.getippt + "\"");
            meldungen.dialoge.clear();
            const double wert = feld.buchen(*this, QString::fromUtf8(fall.getippt));
            if (std::isnan(fall.gilt))
                EXPECT_EQ(wert, 0.0);
            else
                EXPECT_NEAR(wert, fall.gilt, 0.001);
            // A refusal said in words, once: in a message, or in this booking's error list; an
            // amount read is not refused.
            const QStringList worte = gesagte_worte_von(meldungen);
            EXPECT_EQ(worte.count(Konstanten_definitionen::falscher_betrag()), std::isnan(fall.gilt) ? 1 : 0)
                << worte.join(u'|').toStdString();
            for (QWidget* t : QApplication::topLevelWidgets())
                if (t->isVisible() && t->inherits("QDialog"))
                    t->close();
            // The plan keeps its item; the next case starts from nothing planned.
            if (haushaltsplanung::offen())
                delete haushaltsplanung::instanz();
            for (QWidget* t : QApplication::topLevelWidgets())
                if (dynamic_cast<Haushalts_eingabe*>(t) || dynamic_cast<dauer_eingabe*>(t)
                    || dynamic_cast<waehrungs_rechner*>(t))
                    t->close();
            QApplication::processEvents();
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            d().dauerauftraegen.clear();
        }
    }
}

} // namespace
