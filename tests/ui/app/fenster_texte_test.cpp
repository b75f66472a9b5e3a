// Every window of the program opened at its default size on the working year of the main
// window's fixture: each visible text fits its control, and the window stands wholly on the
// screen (the test program's offscreen screen is 1280x800).
#include "ui/household/hauptfenster_fixture.h"
#include "core/app/textanzeige.h"
#include "core/model/fensterbearbeitung.h"
#include "ui/accounts/buchungs_ueberpruefung.h"
#include "ui/accounts/edit_auswahl.h"
#include "ui/accounts/kontodaten.h"
#include "ui/accounts/kontoplanung.h"
#include "ui/accounts/summendaten_aenderung.h"
#include "ui/accounts/waehrungs_umstellung_konto.h"
#include "ui/app/about_window.h"
#include "ui/app/aendere_daten.h"
#include "ui/app/anzeige_window.h"
#include "ui/app/drucker_einstellungen.h"
#include "ui/app/einrichtungs_window.h"
#include "ui/app/einstellungen.h"
#include "ui/app/gesamt_fehleranzeige.h"
#include "ui/app/passwort_eingabe.h"
#include "ui/app/speicher_anzeige.h"
#include "ui/app/start_window.h"
#include "ui/household/dauer_eingabe.h"
#include "ui/household/haushalts_eingabe.h"
#include "ui/household/haushaltsposteneingabe.h"
#include "ui/household/texte_eingeben.h"
#include "ui/household/waehrungs_eingabe.h"
#include "ui/import/im_exportauswahl.h"
#include "ui/import/import_zuordnung.h"
#include "core/import/formatzuordnung.h"
#include "core/model/buchungs_bearbeitung.h"
#include "support/zeitgeber.h"
#include "ui/import/neues_importformat.h"
#include "ui/listings/auflistung.h"
#include "ui/listings/dauerauftrags_auflistung1.h"
#include "ui/listings/steuer_listung.h"
#include "ui/planning/fixe_kosten_berechnen.h"
#include "ui/planning/haushalts_auswertung.h"
#include "ui/planning/haushaltsplanung.h"
#include "ui/portfolio/aktien_eingabe.h"
#include "ui/portfolio/anzeige_aktien_kurs_ueberschritten.h"
#include "ui/portfolio/depot_uebersicht.h"
#include "ui/tools/rechner.h"
#include "ui/tools/ueberpruefung.h"
#include "ui/tools/waehrungs_rechner.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOption>
#include <QTabWidget>
#include <QTest>
#include <QTextDocument>

#include <functional>

namespace {

struct Fensteroeffner {
    const char* name;
    std::function<QWidget*(Haushalts_window*)> oeffnen;
};

QString ohne_kuerzel_text(QString t)
{
    t.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    t.remove(QLatin1Char('&'));
    t.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    return t;
}

int breiteste_zeile(const QFontMetrics& fm, const QString& text)
{
    int b = 0;
    for (const QString& z : text.split(QLatin1Char('\n')))
        b = std::max(b, fm.horizontalAdvance(z));
    return b;
}

QString sichtbarer_text(const QLabel* l)
{
    if (l->textFormat() == Qt::RichText || (l->textFormat() == Qt::AutoText && Qt::mightBeRichText(l->text()))) {
        QTextDocument d;
        d.setHtml(l->text());
        return d.toPlainText();
    }
    return l->text();
}

// The controls of the window whose visible text is wider than they are, with both widths.
QStringList zu_enge_texte(QWidget* fenster)
{
    QStringList funde;
    auto melden = [&](const QWidget* c, const QString& text, int noetig, int da) {
        if (noetig > da)
            funde << QStringLiteral("%1 \"%2\": %3 > %4").arg(QString::fromLatin1(c->metaObject()->className()), text).arg(noetig).arg(da);
    };
    for (QWidget* c : fenster->findChildren<QWidget*>()) {
        if (c->window() != fenster || !c->isVisibleTo(fenster))
            continue;
        const QStyle* s = c->style();
        const QFontMetrics fm(c->font());
        if (auto* l = qobject_cast<QLabel*>(c)) {
            const QString t = sichtbarer_text(l);
            if (t.isEmpty())
                continue;
            if (l->wordWrap())
                melden(c, t, l->heightForWidth(l->width()), l->height());
            else
                melden(c, t, breiteste_zeile(fm, t) + 2 * (l->margin() + l->frameWidth()) + std::max(0, l->indent()), l->width());
        } else if (auto* k = qobject_cast<QPushButton*>(c)) {
            // The text within the area the style draws it in.
            const QString t = ohne_kuerzel_text(k->text());
            QStyleOptionButton opt;
            opt.initFrom(k);
            opt.text = k->text();
            if (!t.isEmpty())
                melden(c, t, fm.horizontalAdvance(t), s->subElementRect(QStyle::SE_PushButtonContents, &opt, k).width());
        } else if (auto* h = qobject_cast<QCheckBox*>(c)) {
            const QString t = ohne_kuerzel_text(h->text());
            if (!t.isEmpty())
                melden(c, t, fm.horizontalAdvance(t) + s->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, c) +
                       s->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, c), h->width());
        } else if (auto* r = qobject_cast<QRadioButton*>(c)) {
            const QString t = ohne_kuerzel_text(r->text());
            if (!t.isEmpty())
                melden(c, t, fm.horizontalAdvance(t) + s->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, c) +
                       s->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, c), r->width());
        } else if (auto* a = qobject_cast<QComboBox*>(c)) {
            // Each item of the pop-up is shown in the box when chosen.
            QStyleOptionComboBox opt;
            opt.initFrom(a);
            opt.editable = a->isEditable();
            opt.frame = a->hasFrame();
            const int feld = s->subControlRect(QStyle::CC_ComboBox, &opt, QStyle::SC_ComboBoxEditField, a).width();
            if (feld <= 0)
                continue; // a pop-up button of nothing but its arrow
            for (int i = 0; i < a->count(); ++i)
                melden(c, a->itemText(i), fm.horizontalAdvance(a->itemText(i)), feld);
        } else if (auto* e = qobject_cast<QLineEdit*>(c)) {
            if (!e->text().isEmpty() && e->echoMode() == QLineEdit::Normal)
                melden(c, e->text(), fm.horizontalAdvance(e->text()), e->contentsRect().width() - 4);
        } else if (auto* kopf = qobject_cast<QHeaderView*>(c)) {
            if (kopf->orientation() != Qt::Horizontal || !kopf->model())
                continue;
            const QFontMetrics kfm(kopf->font());
            for (int i = 0; i < kopf->count(); ++i) {
                const QString t = kopf->model()->headerData(i, Qt::Horizontal).toString();
                if (kopf->isSectionHidden(i) || t.trimmed().isEmpty())
                    continue;
                melden(c, t, kfm.horizontalAdvance(t) + 2 * s->pixelMetric(QStyle::PM_HeaderMargin, nullptr, c),
                       kopf->sectionSize(i));
            }
        }
    }
    return funde;
}

QWidget* gezeigt(QWidget* w)
{
    if (w && !w->isVisible())
        w->show();
    return w;
}

const Fensteroeffner k_fenster[] = {
    {"Hauptfenster", [](Haushalts_window* w) -> QWidget* { return w; }},
    {"Startfenster", [](Haushalts_window*) -> QWidget* { return start_window::instanz(); }},
    {"Ueber", [](Haushalts_window*) -> QWidget* { return gezeigt(AboutWindow::instanz()); }},
    {"Anzeige", [](Haushalts_window*) -> QWidget* { return gezeigt(anzeige_window::instanz()); }},
    {"Einstellungen", [](Haushalts_window*) -> QWidget* { return gezeigt(Einstellungen::instanz()); }},
    {"Druckereinstellungen", [](Haushalts_window*) -> QWidget* { return gezeigt(Drucker_einstellungen::instanz()); }},
    {"Speichern", [](Haushalts_window*) -> QWidget* { return gezeigt(speicher_anzeige::instanz()); }},
    {"Aenderungen", [](Haushalts_window*) -> QWidget* { return gezeigt(aendere_daten::instanz()); }},
    {"Fehlerliste", [](Haushalts_window* w) -> QWidget* {
         return fehleranzeige::importfehler_zeigen(w, {QStringLiteral("Zeile 2: Datum fehlt")});
     }},
    {"Passwort", [](Haushalts_window* w) -> QWidget* { return gezeigt(passwort_eingabe::instanz(w)); }},
    {"Texte", [](Haushalts_window*) -> QWidget* { return gezeigt(texte_eingeben::instanz()); }},
    {"Buchungseingabe", [](Haushalts_window*) -> QWidget* {
         Haushalts_eingabe::menue_buchungseingabe();
         return Haushalts_eingabe::offene_instanz();
     }},
    {"Dauerauftrag", [](Haushalts_window*) -> QWidget* { return gezeigt(dauer_eingabe::instanz()); }},
    {"Haushaltsposten", [](Haushalts_window*) -> QWidget* { return gezeigt(Haushaltsposteneingabe::instanz()); }},
    {"Waehrungen", [](Haushalts_window*) -> QWidget* { return gezeigt(waehrungs_eingabe::instanz()); }},
    {"Kontodaten", [](Haushalts_window*) -> QWidget* { return gezeigt(Kontodaten::instanz()); }},
    {"Kontoplanung", [](Haushalts_window*) -> QWidget* { return gezeigt(Kontoplanung::neues_fenster()); }},
    {"Summendaten", [](Haushalts_window*) -> QWidget* { return gezeigt(summendaten_aenderung::instanz()); }},
    {"Aenderungsfenster", [](Haushalts_window*) -> QWidget* { return gezeigt(edit_auswahl::instanz()); }},
    {"Buchungspruefung", [](Haushalts_window*) -> QWidget* { return gezeigt(buchungs_ueberpruefung::instanz()); }},
    {"Waehrungsumstellung", [](Haushalts_window* w) -> QWidget* { return gezeigt(new Waehrungs_umstellung_konto(w)); }},
    {"Auflistung", [](Haushalts_window*) -> QWidget* {
         Felder_dim::schalter_fuer_anzeige = Konstanten_definitionen::k_haus;
         Fensterbearbeitung::oeffne_auflistungsfenster();
         return dynamic_cast<Auflistung*>(Felder_dim::alle_auflistungs_fenster.back());
     }},
    {"Dauerauftragsliste", [](Haushalts_window*) -> QWidget* { return gezeigt(dauerauftrags_auflistung1::instanz()); }},
    {"Steuerliste", [](Haushalts_window*) -> QWidget* { return gezeigt(steuer_listung::instanz()); }},
    {"Planung", [](Haushalts_window*) -> QWidget* { return gezeigt(haushaltsplanung::instanz()); }},
    {"Auswertung", [](Haushalts_window*) -> QWidget* { return gezeigt(Haushalts_auswertung::instanz()); }},
    {"FixeKosten", [](Haushalts_window*) -> QWidget* { return gezeigt(fixe_kosten_berechnen::instanz()); }},
    {"Aktiendaten", [](Haushalts_window*) -> QWidget* { return gezeigt(aktien_eingabe::instanz()); }},
    {"Depot", [](Haushalts_window*) -> QWidget* { return gezeigt(depot_uebersicht::instanz()); }},
    {"Kursalarm", [](Haushalts_window*) -> QWidget* { return gezeigt(anzeige_aktien_kurs_ueberschritten::instanz()); }},
    {"ImExport", [](Haushalts_window*) -> QWidget* { return gezeigt(im_exportauswahl::instanz()); }},
    {"Importpruefung", [](Haushalts_window*) -> QWidget* {
         Buchungs_bearbeitung::zuruecksetzen();
         Buchungs_bearbeitung::init();
         Felder_dim::Eingabe_flag = true;
         ImportZuordnung::import_lauf = [](int, const QString&) {
             zerlegter_datensatz s;
             s.zeile = 2;
             s.setze(zerlegter_datensatz::f_datum, Felder_dim::datumf->hex_zu_textdatum(QStringLiteral("20240310")));
             s.setze(zerlegter_datensatz::f_text, QStringLiteral("Miete März"));
             s.setze(zerlegter_datensatz::f_betrag, QStringLiteral("-450.00"));
             s.setze(zerlegter_datensatz::f_waehrung, QStringLiteral("EUR"));
             s.setze(zerlegter_datensatz::f_vorzeichen, QStringLiteral("1"));
             Import_daten l;
             l.daten.push_back(s);
             return l;
         };
         ImportZuordnung::import_starten(1, 1);
         ImportZuordnung* f = ImportZuordnung::offene_instanz();
         if (f)
             zeitgeber_abwarten(f);
         return f;
     }},
    {"NeuesImportformat", [](Haushalts_window*) -> QWidget* { return gezeigt(neues_importformat::instanz()); }},
    {"Rechner", [](Haushalts_window*) -> QWidget* { return gezeigt(Rechner::instanz()); }},
    {"Waehrungsrechner", [](Haushalts_window*) -> QWidget* { return gezeigt(waehrungs_rechner::instanz()); }},
    {"Ueberpruefung", [](Haushalts_window*) -> QWidget* { return gezeigt(ueberpruefung::instanz()); }},
};

struct Fenstertexte : hauptfenster_fixture::Test, testing::WithParamInterface<Fensteroeffner> {
    void SetUp() override
    {
        hauptfenster_fixture::Test::SetUp();
        Auflistung::fabrik_einrichten();
        textanzeige::fabrik_setzen([]() -> textanzeige::Fenster* { return anzeige_window::instanz(); });
        // The main window at the bottom right of the screen: windows placed by it stay on the screen.
        const QRect schirm = w->screen()->availableGeometry();
        w->move(schirm.right() + 1 - w->frameGeometry().width(), schirm.bottom() + 1 - w->frameGeometry().height());
        QApplication::processEvents();
    }
    void TearDown() override
    {
        for (auto* f : Felder_dim::alle_auflistungs_fenster)
            if (auto* a = dynamic_cast<Auflistung*>(f))
                delete a;
        if (ImportZuordnung* z = ImportZuordnung::offene_instanz()) {
            z->importierte_daten.reset();
            z->close();
        }
        ImportZuordnung::import_lauf = {};
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != w && !t->parentWidget())
                t->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Fensterbearbeitung::auflistungs_fabrik_setzen({});
        textanzeige::fabrik_setzen(nullptr);
        hauptfenster_fixture::Test::TearDown();
    }
};

TEST_P(Fenstertexte, EveryTextFitsAndTheWindowIsOnTheScreen)
{
    QWidget* f = GetParam().oeffnen(w);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(QTest::qWaitForWindowExposed(f));
    QApplication::processEvents();

    EXPECT_EQ(zu_enge_texte(f), QStringList()) << f->windowTitle().toStdString();
    // The other pages of its tabs.
    for (QTabWidget* t : f->findChildren<QTabWidget*>()) {
        if (!t->isVisibleTo(f))
            continue;
        const int vorne = t->currentIndex();
        for (int i = 0; i < t->count(); ++i) {
            if (i == vorne || !t->isTabEnabled(i))
                continue;
            t->setCurrentIndex(i);
            QApplication::processEvents();
            EXPECT_EQ(zu_enge_texte(f), QStringList()) << f->windowTitle().toStdString() << ", " << t->tabText(i).toStdString();
        }
        t->setCurrentIndex(vorne);
    }

    const QRect schirm = f->screen()->availableGeometry();
    if (QGuiApplication::platformName() == QLatin1String("offscreen"))
        EXPECT_EQ(schirm, QRect(0, 0, 1280, 800));
    const QRect r = f->frameGeometry();
    EXPECT_TRUE(schirm.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

INSTANTIATE_TEST_SUITE_P(AlleFenster, Fenstertexte, testing::ValuesIn(k_fenster),
                         [](const testing::TestParamInfo<Fensteroeffner>& i) { return std::string(i.param.name); });

} // namespace
