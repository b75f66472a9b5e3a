// Every window of the program opened at its default size on the working year of the main
// window's fixture, the windows that only a button, a shortcut or a typed entry opens opened
// that way, at the default list font size and at the largest the preferences offer: each visible
// text fits its control, each list filled with more rows of its kind than it shows keeps its
// columns inside it and its amounts, dates and currencies whole, and the window stands wholly
// on the screen (the test program's offscreen screen is 1280x800).
#include "ui/household/hauptfenster_fixture.h"
#include "core/app/textanzeige.h"
#include "core/model/fensterbearbeitung.h"
#include "ui/accounts/buchungs_ueberpruefung.h"
#include "ui/accounts/edit_auswahl.h"
#include "ui/app/menue.h"
#include "ui/accounts/kontodaten.h"
#include "ui/accounts/kontoplanung.h"
#include "ui/accounts/summendaten_aenderung.h"
#include "ui/accounts/waehrungs_umstellung_konto.h"
#include "ui/programm/about_window.h"
#include "ui/fenster/aendere_daten.h"
#include "ui/programm/anzeige_window.h"
#include "ui/programm/drucker_einstellungen.h"
#include "ui/programm/einrichtungs_window.h"
#include "ui/programm/einstellungen.h"
#include "ui/fenster/fenster_einpassen.h"
#include "ui/fenster/textbereich.h"
#include "ui/fenster/listen_spalten.h"
#include "ui/formular/gesamt_fehleranzeige.h"
#include "ui/programm/passwort_eingabe.h"
#include "ui/app/speicher_anzeige.h"
#include "ui/programm/start_window.h"
#include "ui/household/anzeige_postendaten.h"
#include "ui/household/dauer_eingabe.h"
#include "ui/household/haushalts_eingabe.h"
#include "ui/household/haushaltsposteneingabe.h"
#include "ui/household/texte_eingeben.h"
#include "ui/household/waehrungs_eingabe.h"
#include "core/model/waehrungs_fenster_texte.h"
#include "ui/import/im_exportauswahl.h"
#include "ui/import/import_zuordnung.h"
#include "core/app/programmstart.h"
#include "core/import/formatzuordnung.h"
#include "core/model/buchungs_bearbeitung.h"
#include "support/fenster_frist.h"
#include "support/zeitgeber.h"
#include "support/zeilen_tinte.h"
#include "support/aktien_fixture.h"
#include "support/programm_menue.h"
#include "support/zu_enge_texte.h"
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
#include "ui/tools/test_anzeige.h"
#include "ui/tools/waehrungs_rechner.h"
#include "ui/app/app.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/formular/konto_ueberpruefungs_abfrage.h"
#include "ui/formular/waehrungs_betraege.h"
#include "ui/import/importformat_festlegen.h"
#include "ui/listings/such_fenster.h"
#include "support/menue_leiste.h"
#include "support/tasten.h"
#include "support/testumgebung.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyleOption>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTextDocument>

#include <functional>
#include <map>

namespace {

using texte_pruefung::zu_enge_texte;

struct Fensteroeffner {
    const char* name;
    std::function<QWidget*(Haushalts_window*)> oeffnen;
};


QWidget* gezeigt(QWidget* w)
{
    if (w && !w->isVisible())
        w->show();
    return w;
}

// The internal data window as its menu item opens it.
ueberpruefung* interne_daten_fenster()
{
    Konstanten_definitionen::internes_datenflag = true;
    while (Felder_dim::haushalts_daten.size() < 2)
        Felder_dim::haushalts_daten.push_back(std::make_unique<KAVELO_daten>());
    Menu* m = App::menue_leiste();
    m->freigaben_setzen();
    m->eintrag(QStringLiteral("Men_auswertung_interner_daten"))->trigger();
    QApplication::processEvents();
    return dynamic_cast<ueberpruefung*>(menue_leiste::offenes_fenster<ueberpruefung>());
}

// The main window's entry panel opened by its triangle, a form typed into it and left.
void panel_formular(Haushalts_window* w, int posten, int quelle, int ziel, const char* betrag)
{
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    w->show();
    EXPECT_TRUE(fenster_frist::belichtet(w));
    QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);
    QApplication::processEvents();
    tasten::tippen(w->Datumeingabe, QStringLiteral("12.03.2024"));
    w->haushaltstyp->setCurrentIndex(posten);
    w->quellkonto->setCurrentIndex(quelle);
    w->zielkonto->setCurrentIndex(ziel);
    zeitgeber_abwarten(w);
    tasten::tippen(w->Betragseingabe, QString::fromLatin1(betrag));
    QFocusEvent weg(QEvent::FocusOut, Qt::MouseFocusReason);
    QApplication::sendEvent(w->Betragseingabe, &weg);
    zeitgeber_abwarten(w);
}

// A stored place at the screen's bottom right corner, as one kept from a larger screen; the
// screen's bounds as the program's start takes them.
void am_rand_gespeichert(int eintrag, QSize groesse)
{
    const QRect s = QGuiApplication::primaryScreen()->availableGeometry();
    programmstart::bildschirm_grenzen(s.left(), s.top(), s.width(), s.height());
    Felder_dim::fenster_grunddaten[eintrag] = QStringLiteral("%1;%2;%3;%4")
                                                  .arg(s.right() - 150)
                                                  .arg(s.bottom() - 120)
                                                  .arg(groesse.width())
                                                  .arg(groesse.height());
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
    {"Postendetail", [](Haushalts_window* w) -> QWidget* { return gezeigt(new Anzeige_Postendaten(w)); }},
    {"Texte", [](Haushalts_window*) -> QWidget* { return gezeigt(texte_eingeben::instanz()); }},
    {"Buchungseingabe", [](Haushalts_window*) -> QWidget* {
         Haushalts_eingabe::menue_buchungseingabe();
         return Haushalts_eingabe::offene_instanz();
     }},
    {"Dauerauftrag", [](Haushalts_window*) -> QWidget* { return gezeigt(dauer_eingabe::instanz()); }},
    {"Dauerauftrag_menue", [](Haushalts_window*) -> QWidget* { dauer_eingabe::menue_dauereingabe(); return dauer_eingabe::offene_instanz(); }},
    {"Aenderungsfenster_menue", [](Haushalts_window*) -> QWidget* { edit_auswahl::menue_oeffnen(); return edit_auswahl::offene_instanz(); }},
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
    {"Dauerauftragsliste", [](Haushalts_window*) -> QWidget* { return dauerauftrags_auflistung1::Men_aufli_dauer(); }},
    {"Dauerauftraege_bearbeiten", [](Haushalts_window*) -> QWidget* { return dauerauftrags_auflistung1::Men_dauer_aend(); }},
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
             // More records than the list shows, long texts and amounts of seven digits.
             Import_daten l;
             for (int i = 0; i < 30; ++i) {
                 zerlegter_datensatz s;
                 s.zeile = 2 + i;
                 s.setze(zerlegter_datensatz::f_datum, Felder_dim::datumf->hex_zu_textdatum(QStringLiteral("20240310")));
                 s.setze(zerlegter_datensatz::f_text, QStringLiteral("Miete März Wohnung Musterstraße 12, 3. Stock links"));
                 s.setze(zerlegter_datensatz::f_betrag, i % 2 ? QStringLiteral("-1234567.89") : QStringLiteral("-450.00"));
                 s.setze(zerlegter_datensatz::f_waehrung, QStringLiteral("EUR"));
                 s.setze(zerlegter_datensatz::f_vorzeichen, QStringLiteral("1"));
                 l.daten.push_back(s);
             }
             return l;
         };
         ImportZuordnung::import_starten(1, 1);
         ImportZuordnung* f = ImportZuordnung::offene_instanz();
         if (f)
             zeitgeber_abwarten(f);
         return f;
     }},
    {"NeuesImportformat", [](Haushalts_window*) -> QWidget* {
         Menu* m = App::menue_leiste();
         m->freigaben_setzen();
         m->eintrag(QStringLiteral("MenImportFormate"))->trigger();
         QApplication::processEvents();
         return menue_leiste::offenes_fenster<neues_importformat>();
     }},
    {"Rechner", [](Haushalts_window*) -> QWidget* { return gezeigt(Rechner::instanz()); }},
    {"Waehrungsrechner", [](Haushalts_window*) -> QWidget* { return gezeigt(waehrungs_rechner::instanz()); }},
    {"Ueberpruefung", [](Haushalts_window*) -> QWidget* { return interne_daten_fenster(); }},
    {"Einrichtung", [](Haushalts_window*) -> QWidget* {
         ueberpruefung* u = interne_daten_fenster();
         if (!u)
             return nullptr;
         QTest::mouseClick(u->PushButton11, Qt::LeftButton);
         return menue_leiste::offenes_fenster<Einrichtungs_window>();
     }},
    {"Testanzeige", [](Haushalts_window*) -> QWidget* {
         ueberpruefung* u = interne_daten_fenster();
         if (!u)
             return nullptr;
         QTest::mouseClick(u->PushButton9, Qt::LeftButton);
         return Felder_dim::testfenster;
     }},
    {"Importformat_festlegen", [](Haushalts_window*) -> QWidget* {
         Felder_dim::e_datums_format = QStringLiteral("0.1.2");
         Konstanten_definitionen::datum_trenner = QStringLiteral(".");
         importformat_festlegen::datei_waehlen = [](QWidget*) {
             return testumgebung::daten(u"/importdateien/auszug_1252.csv");
         };
         Menu* m = App::menue_leiste();
         m->freigaben_setzen();
         m->eintrag(QStringLiteral("MenDatenImport"))->trigger();
         QApplication::processEvents();
         auto* wahl = dynamic_cast<im_exportauswahl*>(menue_leiste::offenes_fenster<im_exportauswahl>());
         if (!wahl)
             return nullptr;
         QTest::mouseClick(wahl->importieren, Qt::LeftButton);
         auto* f = dynamic_cast<importformat_festlegen*>(menue_leiste::offenes_fenster<importformat_festlegen>());
         if (f) {
             zeitgeber_abwarten(f);
         }
         return f;
     }},
    {"Kontoabfrage", [](Haushalts_window* w) -> QWidget* {
         Felder_dim::k_flag_kontoabfrage = true;
         panel_formular(w, 0, 0, 2, "50");
         tasten::tippen(w->Texteingabe, QStringLiteral("Bargeld"));
         QTest::mouseClick(w->Eingabe_ok, Qt::LeftButton);
         zeitgeber_abwarten(w);
         return w->findChild<Konto_ueberpruefungs_abfrage*>();
     }},
    {"Waehrungsbetraege", [](Haushalts_window* w) -> QWidget* {
         panel_formular(w, 1, 2, 0, "100");  // rent from the dollar account
         return w->waehrungs_betrag_fenster;
     }},
    {"Wertpapierbetraege", [](Haushalts_window* w) -> QWidget* {
         Fensterbearbeitung::aktien_quelle_einrichten();
         panel_formular(w, 0, 0, 4, "20");  // a share bought into the depot
         return w->waehrungs_betrag_fenster;
     }},
    {"Buchungseingabe_am_Rand", [](Haushalts_window* w) -> QWidget* {
         am_rand_gespeichert(1, QSize(638, 535));
         EXPECT_TRUE(menue_leiste::waehlen(w, {"Eingaben", "Buchungen eingeben"}));
         return Haushalts_eingabe::offene_instanz();
     }},
    // With no window framed yet, as the first window of a start: framed only once it is shown.
    {"Buchungseingabe_allein_am_Rand", [](Haushalts_window* w) -> QWidget* {
         w->hide();
         am_rand_gespeichert(1, QSize(638, 535));
         Haushalts_eingabe::menue_buchungseingabe();
         return Haushalts_eingabe::offene_instanz();
     }},
    {"Dauerauftrag_am_Rand", [](Haushalts_window*) -> QWidget* {
         am_rand_gespeichert(2, QSize(638, 531));
         return gezeigt(dauer_eingabe::instanz());
     }},
    {"Waehrungsbetraege_am_Rand", [](Haushalts_window* w) -> QWidget* {
         am_rand_gespeichert(7, QSize(226, 184));
         panel_formular(w, 1, 2, 0, "100");
         return w->waehrungs_betrag_fenster;
     }},
    {"Depot_zweites_Mal", [](Haushalts_window*) -> QWidget* {
         QWidget* erstes = gezeigt(depot_uebersicht::instanz());
         if (!erstes || !fenster_frist::belichtet(erstes))
             return nullptr;
         erstes->close();
         QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
         return gezeigt(depot_uebersicht::instanz());
     }},
    {"Dauerauftragsliste_am_Rand", [](Haushalts_window*) -> QWidget* {
         am_rand_gespeichert(5, QSize(805, 568));
         return dauerauftrags_auflistung1::Men_aufli_dauer();
     }},
    {"Suchfenster", [](Haushalts_window*) -> QWidget* {
         Felder_dim::schalter_fuer_anzeige = Konstanten_definitionen::k_haus;
         Fensterbearbeitung::oeffne_auflistungsfenster();
         auto* a = dynamic_cast<Auflistung*>(Felder_dim::alle_auflistungs_fenster.back());
         menue_leiste::kuerzel(a->anzeige, Qt::Key_F);
         return a->such_fenster;
     }},
};

// A window at a list font size of the preferences (0: the program's default).
struct Fenster_und_schrift {
    Fensteroeffner fenster;
    int groesse;
};

void PrintTo(const Fenster_und_schrift& p, std::ostream* os) { *os << p.fenster.name << " " << p.groesse; }

std::vector<Fenster_und_schrift> fenster_und_schriften()
{
    std::vector<Fenster_und_schrift> v;
    for (const Fensteroeffner& f : k_fenster)
        for (const int g : {0, 14})
            v.push_back({f, g});
    return v;
}

// Rows of the kinds the list's columns hold, more than it shows: long names, amounts of seven
// digits with their currency, or (gewoehnlich) amounts of a household's month.
void zeilen_fuellen(QWidget* fenster, bool gewoehnlich = false)
{
    const QString gross = gewoehnlich ? QStringLiteral("-3124.56 €") : QStringLiteral("-1234567.89 USD");
    using listen_spalten::Art;
    for (QTreeWidget* l : fenster->findChildren<QTreeWidget*>()) {
        const listen_spalten::Spalten* s = listen_spalten::beschreibung(l);
        if (!s || !l->isVisibleTo(fenster))
            continue;
        // A list of fixed rows (the totals, the balance sum) keeps them: their amounts get seven digits.
        if (l->verticalScrollBarPolicy() == Qt::ScrollBarAlwaysOff) {
            for (int z = 0; z < l->topLevelItemCount(); ++z)
                for (std::size_t c = 0; c < s->size(); ++c)
                    if ((*s)[c].art == Art::betrag)
                        l->topLevelItem(z)->setText(static_cast<int>(c), gross);
            continue;
        }
        const QSignalBlocker ruhe(l);
        for (int z = 0; z < 40; ++z) {
            auto* zeile = new QTreeWidgetItem(l);
            for (std::size_t c = 0; c < s->size(); ++c) {
                const Art a = (*s)[c].art;
                const QString t = (*s)[c].name == QLatin1String("schluss") || (*s)[c].name == QLatin1String("daten")
                                      ? QString()
                                  : a == Art::datum    ? QStringLiteral("31.12.2024")
                                  : a == Art::betrag   ? (z % 2 ? gross : QStringLiteral("12.50 €"))
                                  : a == Art::waehrung ? QStringLiteral("EUR")
                                  : a == Art::zahl     ? QStringLiteral("1234567")
                                  : a == Art::kennung  ? QStringLiteral("12M")
                                  : gewoehnlich         ? QStringLiteral("Überweisung Ärztekammer Versicherungen")
                                                       : QStringLiteral("Telekommunikation und Versicherungen");
                zeile->setText(static_cast<int>(c), t);
            }
            listen_spalten::zeile_ausrichten(zeile);
        }
    }
}

// Puts a shown window's frame with its top left where ziel says for the frame's size. Under a
// window manager: once it is framed, and again after each change of the frame until it stands
// there (on a loaded machine the frame, and a size the window takes after it is shown, come late).
void rahmen_setzen(QWidget* w, const std::function<QPoint(QSize)>& ziel)
{
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        w->move(ziel(w->frameGeometry().size()));
        QApplication::processEvents();
        return;
    }
    (void)QTest::qWaitFor([&] {
        if (w->frameGeometry() == w->geometry())
            return false;
        const QPoint p = ziel(w->frameGeometry().size());
        if (w->frameGeometry().topLeft() == p)
            return true;
        w->move(p);
        return false;
    }, fenster_frist::ms);
}

struct Fenstertexte : hauptfenster_fixture::Test, testing::WithParamInterface<Fenster_und_schrift> {
    // The application's menu bar, which the windows show as the program builds them.
    Programm_menue leiste;
    void vor_dem_fenster() override
    {
        if (GetParam().groesse > 0)
            Felder_dim::anzeige_text_groesse = Felder_dim::auswahl_text_groesse = GetParam().groesse;
    }
    void SetUp() override
    {
        hauptfenster_fixture::Test::SetUp();
        Auflistung::fabrik_einrichten();
        textanzeige::fabrik_setzen([]() -> textanzeige::Fenster* { return anzeige_window::instanz(); });
        // The main window at the bottom right of the screen: windows placed by it stay on the screen.
        if (QGuiApplication::platformName() != QLatin1String("offscreen"))
            (void)fenster_frist::belichtet(w);
        const QRect schirm = w->screen()->availableGeometry();
        rahmen_setzen(w, [schirm](QSize rahmen) {
            return QPoint(schirm.right() + 1 - rahmen.width(), schirm.bottom() + 1 - rahmen.height());
        });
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
        importformat_festlegen::datei_waehlen = {};
        Felder_dim::k_flag_kontoabfrage = false;
        Konstanten_definitionen::internes_datenflag = false;
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != w && !t->parentWidget())
                t->close();
        QApplication::processEvents();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        Fensterbearbeitung::auflistungs_fabrik_setzen({});
        textanzeige::fabrik_setzen(nullptr);
        hauptfenster_fixture::Test::TearDown();
        waehrungs_betraege::aktien_quelle = {};
    }
};

struct Fenster_im_gebrauch : hauptfenster_fixture::Test {
    // gemerkt: a place of its own stored over the window's date field, as one taken beside another
    // window or on a larger screen.
    void neben_dem_fenster(bool rechts, bool gemerkt = false)
    {
        const QRect schirm = QGuiApplication::primaryScreen()->availableGeometry();
        Felder_dim::fenster_grunddaten[7].clear();
        w->show();
        ASSERT_TRUE(fenster_frist::belichtet(w));
        rahmen_setzen(w, [&schirm, rechts](QSize rahmen) {
            return QPoint(rechts ? schirm.right() + 1 - rahmen.width() : schirm.left(), schirm.top() + 40);
        });
        if (gemerkt) {
            const QPoint datum = w->Datumeingabe->mapToGlobal(QPoint(0, 0));
            Felder_dim::fenster_grunddaten[7] = QStringLiteral("%1;%2;230;200").arg(datum.x()).arg(datum.y());
        }
        panel_formular(w, 1, 2, 0, "100");
        QWidget* b = w->waehrungs_betrag_fenster;
        ASSERT_NE(b, nullptr);
        ASSERT_TRUE(fenster_frist::belichtet(b));
        (void)QTest::qWaitFor(
            [&] { return schirm.contains(b->frameGeometry()) && !b->frameGeometry().intersects(w->frameGeometry()); }, 2000);
        EXPECT_TRUE(schirm.contains(b->frameGeometry())) << testing::PrintToString(b->frameGeometry());
        EXPECT_FALSE(b->frameGeometry().intersects(w->frameGeometry()))
            << testing::PrintToString(b->frameGeometry()) << " " << testing::PrintToString(w->frameGeometry());
    }
    // The rate window on its rate page, the first currency chosen by the keyboard.
    static waehrungs_eingabe* kursfenster_mit_waehrung()
    {
        auto* f = waehrungs_eingabe::instanz();
        f->show();
        EXPECT_TRUE(fenster_frist::belichtet(f));
        f->TabPanel1->setCurrentWidget(f->zeitauswahl->parentWidget());
        f->waehrungswahl2->setFocus();
        QTest::keyClick(f->waehrungswahl2, Qt::Key_Down);
        QApplication::processEvents();
        return f;
    }
    void TearDown() override
    {
        for (QWidget* t : QApplication::topLevelWidgets())
            if (t != w && t->isVisible())
                t->close();
        QApplication::processEvents();
        hauptfenster_fixture::Test::TearDown();
    }
};

TEST_P(Fenstertexte, EveryTextFitsAndTheWindowIsOnTheScreen)
{
    QWidget* f = GetParam().fenster.oeffnen(w);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(fenster_frist::belichtet(f));
    QApplication::processEvents();
    zeilen_fuellen(f);
    QApplication::processEvents();
    EXPECT_EQ(texte_pruefung::ueber_die_liste(f), QStringList()) << f->windowTitle().toStdString();
    EXPECT_EQ(texte_pruefung::zerschnittene_zellen(f), QStringList()) << f->windowTitle().toStdString();
    EXPECT_EQ(texte_pruefung::zerschnittene_zeilen(f), QStringList()) << f->windowTitle().toStdString();
    EXPECT_EQ(texte_pruefung::zu_kurze_texte(f), QStringList()) << f->windowTitle().toStdString();

    EXPECT_EQ(zu_enge_texte(f), QStringList()) << f->windowTitle().toStdString();
    EXPECT_EQ(texte_pruefung::ueber_den_rahmen(f), QStringList()) << f->windowTitle().toStdString();
    EXPECT_EQ(texte_pruefung::abgeschnitten(f), QStringList()) << f->windowTitle().toStdString();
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
            EXPECT_EQ(texte_pruefung::ueber_den_rahmen(f), QStringList()) << f->windowTitle().toStdString() << ", " << t->tabText(i).toStdString();
        }
        t->setCurrentIndex(vorne);
    }

    // Each text area in it is the kit's, whose paste takes only the clipboard's text.
    for (QAbstractScrollArea* t : f->findChildren<QAbstractScrollArea*>()) {
        if (qobject_cast<QPlainTextEdit*>(t) || qobject_cast<QTextEdit*>(t)) {
            EXPECT_TRUE(dynamic_cast<Textbereich*>(t) || dynamic_cast<Reichtextbereich*>(t))
                << f->windowTitle().toStdString() << ": " << t->metaObject()->className();
        }
    }

    // Its title whole in the frame's title bar, beside its icon and buttons.
    EXPECT_GE(f->width(), std::min(fenster_einpassen::titel_breite(f), f->maximumWidth())) << f->windowTitle().toStdString();

    const QRect schirm = f->screen()->availableGeometry();
    if (QGuiApplication::platformName() == QLatin1String("offscreen")) {
        EXPECT_EQ(schirm, QRect(0, 0, 1280, 800));
    }
    // A window manager frames the window a moment later, and the program moves it then: waited
    // for until it is framed and on the screen (on a loaded machine that may take seconds).
    const bool ohne_rahmen = QGuiApplication::platformName() == QLatin1String("offscreen");
    (void)QTest::qWaitFor([&] {
        return (ohne_rahmen || f->frameGeometry() != f->geometry()) && schirm.contains(f->frameGeometry());
    }, fenster_frist::ms);
    const QRect r = f->frameGeometry();
    EXPECT_TRUE(schirm.contains(r)) << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
}

// Filled with a household's amounts, each list whose width allows it shows the first eight
// characters of its texts and its headings whole.
TEST_P(Fenstertexte, EveryTextColumnShowsItsFirstCharactersWhereItsListHasRoom)
{
    QWidget* f = GetParam().fenster.oeffnen(w);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(fenster_frist::belichtet(f));
    QApplication::processEvents();
    zeilen_fuellen(f, true);
    QApplication::processEvents();
    EXPECT_EQ(texte_pruefung::zu_kurze_texte(f), QStringList()) << f->windowTitle().toStdString();
    QStringList koepfe;
    for (const QString& t : zu_enge_texte(f))
        if (t.startsWith(QLatin1String("QHeaderView")))
            koepfe << t;
    EXPECT_EQ(koepfe, QStringList()) << f->windowTitle().toStdString();
    EXPECT_EQ(texte_pruefung::zerschnittene_zellen(f), QStringList()) << f->windowTitle().toStdString();
    // Each row holds its letters: the dots of capital umlauts, the descenders (but in the lists
    // of fixed rows whose texts have neither).
    QStringList tinte;
    for (QAbstractItemView* l : f->findChildren<QAbstractItemView*>())
        if (!qobject_cast<QHeaderView*>(l) && l->window() == f && l->isVisibleTo(f) && l->model() &&
            !listen_spalten::zeilen_hoehe_gelassen(l))
            for (int c = 0; c < l->model()->columnCount(); ++c)
                tinte << zeilen_tinte::beschnitten(l, c);
    EXPECT_EQ(tinte, QStringList()) << f->windowTitle().toStdString();
}

// Every document window shows the program's menu bar, all six menus whole, and takes its
// shortcuts: Ctrl+7 typed into it opens the calculator. Dialogs, sheets and floating windows have none; nor have the start
// window and the save window, which stand only while the program loads or saves.
TEST_P(Fenstertexte, EveryDocumentWindowShowsTheMenuBarAndTakesItsShortcuts)
{
    if (GetParam().groesse > 0)
        return;
    QWidget* f = GetParam().fenster.oeffnen(w);
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(fenster_frist::belichtet(f));
    const auto* dialog = qobject_cast<QDialog*>(f);
    const bool dokument = f->windowType() == Qt::Window && !f->isModal() && !(dialog && dialog->isModal()) &&
                          !dynamic_cast<start_window*>(f) && !dynamic_cast<speicher_anzeige*>(f);
    if (!dokument) {
        EXPECT_EQ(menue_leiste::leiste(f), nullptr) << f->windowTitle().toStdString();
        return;
    }
    QMenuBar* bar = menue_leiste::leiste(f);
    ASSERT_NE(bar, nullptr) << f->windowTitle().toStdString();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->actions().size(), 6);
    // All six menus stand in the bar, none behind its extension button.
    const auto* mehr = bar->findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button"));
    EXPECT_FALSE(mehr && mehr->isVisible()) << f->windowTitle().toStdString() << ": " << f->width() << " < "
                                            << bar->sizeHint().width();
    if (QWidget* r = menue_leiste::offenes_fenster<Rechner>())
        r->close();
    QWidget* fokus = f->focusWidget() ? f->focusWidget() : f;
    menue_leiste::kuerzel(fokus, Qt::Key_7);
    EXPECT_NE(menue_leiste::offenes_fenster<Rechner>(), nullptr) << f->windowTitle().toStdString();
}

// Each booking-style list takes the widths of its window's layout kind (a list without the kind's
// closing hidden column those of the kind's other columns).
TEST_F(Fenster_im_gebrauch, TheBookingListsAreLaidOutAsTheirLayoutKinds)
{
    using L = Fensterbearbeitung::Listenlayout;
    const struct {
        const char* fenster;
        std::vector<L> arten;
    } faelle[] = {
        {"Hauptfenster", {L::buchungsliste}},
        {"Aenderungsfenster", {L::buchungsliste}},
        {"Buchungspruefung", {L::ueberpruefung}},
        {"Dauerauftragsliste", {L::dauerauftraege}},
        {"Kontoplanung", {L::plan_buchungen, L::plan_dauerauftraege}},
        {"Planung", {L::plan_buchungen, L::plan_dauerauftraege}},
    };
    for (const auto& f : faelle) {
        const auto o = std::find_if(std::begin(k_fenster), std::end(k_fenster),
                                    [&](const Fensteroeffner& x) { return std::string(x.name) == f.fenster; });
        ASSERT_NE(o, std::end(k_fenster)) << f.fenster;
        QWidget* fenster = o->oeffnen(w);
        ASSERT_NE(fenster, nullptr) << f.fenster;
        std::vector<Fensterbearbeitung::Spaltenbreiten> gelegt;
        for (const QTreeView* l : fenster->findChildren<QTreeView*>()) {
            const listen_spalten::Spalten* s = listen_spalten::beschreibung(l);
            const Fensterbearbeitung::Spaltenbreiten r =
                s ? listen_spalten::breiten_regeln(*s) : Fensterbearbeitung::Spaltenbreiten{};
            if (std::find(r.begin(), r.end(), Fensterbearbeitung::Spaltenbreite::betrag) != r.end() &&
                std::find(r.begin(), r.end(), Fensterbearbeitung::Spaltenbreite::rest) != r.end())
                gelegt.push_back(r);
        }
        std::vector<Fensterbearbeitung::Spaltenbreiten> arten;
        for (const L a : f.arten)
            arten.push_back(Fensterbearbeitung::layout_spalten(a));
        if (gelegt.size() == 1 && arten.size() == 1 && gelegt[0].size() + 1 == arten[0].size())
            arten[0].pop_back();
        std::sort(gelegt.begin(), gelegt.end());
        std::sort(arten.begin(), arten.end());
        EXPECT_EQ(gelegt, arten) << f.fenster;
        if (fenster != w)
            fenster->close();
    }
}

// The rate window's month pop-up, filled once a currency is chosen, holds each of its months.
TEST_F(Fenster_im_gebrauch, TheRateWindowsMonthPopUpHoldsEveryMonth)
{
    waehrungs_eingabe* f = kursfenster_mit_waehrung();
    ASSERT_GT(f->zeitauswahl->count(), 12);
    QStringList zu_eng;
    for (int z = 0; z < f->zeitauswahl->count(); ++z) {
        f->zeitauswahl->setCurrentIndex(z);
        for (const QString& t : zu_enge_texte(f))
            if (t.startsWith(QLatin1String("QComboBox")))
                zu_eng << t;
    }
    EXPECT_EQ(zu_eng, QStringList());
}

// The rate table's heading for a chosen month of a year without rates reads whole, on two lines
// where its column is narrower than it.
TEST_F(Fenster_im_gebrauch, TheRateTablesHeadingForAYearWithoutRatesReadsWhole)
{
    waehrungs_eingabe* f = kursfenster_mit_waehrung();
    ASSERT_GT(f->zeitauswahl->count(), 12);
    // The last month of the pop-up, of the year before, which has no rates.
    f->zeitauswahl->setFocus();
    QTest::keyClick(f->zeitauswahl, Qt::Key_End);
    QApplication::processEvents();
    const QString kopf = f->anzeige->horizontalHeaderItem(1)->text();
    EXPECT_EQ(QString(kopf).replace(QLatin1Char('\n'), QLatin1Char(' ')), waehrungstexte::k_txt_keine_kurse_fuer_jahr());
    QStringList zu_eng;
    for (const QString& t : zu_enge_texte(f))
        if (t.startsWith(QLatin1String("QHeaderView")))
            zu_eng << t;
    EXPECT_EQ(zu_eng, QStringList());
}

// The share pop-up of the share entry shows a share entered in it, a long name with its number,
// whole.
TEST_F(Fenster_im_gebrauch, TheSharePopUpShowsAShareEnteredInItWhole)
{
    aktien_fixture::neue_aktie(901, QStringLiteral("Bau AG"), QStringLiteral("DE0005190003"));
    auto* f = aktien_eingabe::instanz();
    f->show();
    ASSERT_TRUE(fenster_frist::belichtet(f));
    tasten::tippen(f->aktien_ein[0], QStringLiteral("Musterchemie AG"));
    tasten::tippen(f->aktien_ein[1], QStringLiteral("DE000BASF111"));
    tasten::tippen(f->aktien_ein[2], QStringLiteral("BASF11"));
    tasten::tippen(f->aktien_ein[3], QStringLiteral("45.10"));
    QTest::mouseClick(f->aktienuebernahme, Qt::LeftButton);
    QApplication::processEvents();
    QStringList zu_eng;
    for (int z = 0; z < f->aktienwahl->count(); ++z) {
        f->aktienwahl->setCurrentIndex(z);
        for (const QString& t : zu_enge_texte(f))
            if (t.startsWith(QLatin1String("QComboBox")))
                zu_eng << t;
    }
    EXPECT_EQ(zu_eng, QStringList());
}

// The currency companion at a first start, with no place of its own stored: beside the window
// it serves, on the screen, over none of its fields, wherever that window stands.
TEST_F(Fenster_im_gebrauch, OpensBesideTheWindowItServesAtTheScreensLeft) { neben_dem_fenster(false); }
TEST_F(Fenster_im_gebrauch, OpensBesideTheWindowItServesAtTheScreensRight) { neben_dem_fenster(true); }
// Its stored place over the fields of the window it serves now: beside that window instead.
TEST_F(Fenster_im_gebrauch, ARememberedPlaceOverTheFieldsGivesWayToOneBeside) { neben_dem_fenster(true, true); }

INSTANTIATE_TEST_SUITE_P(AlleFenster, Fenstertexte, testing::ValuesIn(fenster_und_schriften()),
                         [](const testing::TestParamInfo<Fenster_und_schrift>& i) {
                             return std::string(i.param.fenster.name) +
                                    (i.param.groesse > 0 ? "_Schrift" + std::to_string(i.param.groesse) : std::string());
                         });

} // namespace

namespace {

// The main window resized as a window manager does it, after its texts were fitted at the
// first show: the fitted places and widths are the ones its anchors keep.
struct Eingepasste_anker : hauptfenster_fixture::Test {
    // A list's own parts (scroll bars, viewport) follow the list, not the anchors.
    bool in_einer_liste(const QWidget* c) const
    {
        for (const QWidget* p = c->parentWidget(); p && p != w; p = p->parentWidget())
            if (qobject_cast<const QAbstractScrollArea*>(p) || qobject_cast<const QComboBox*>(p))
                return true;
        return false;
    }
    std::map<QWidget*, QRect> plaetze() const
    {
        std::map<QWidget*, QRect> p;
        for (QWidget* c : w->findChildren<QWidget*>())
            if (!c->isWindow() && !in_einer_liste(c) && c->isVisibleTo(w))
                p[c] = c->geometry();
        return p;
    }
    void groesse(QSize s)
    {
        w->resize(s);
        EXPECT_TRUE(QTest::qWaitFor([&] { return w->size() == s; }));
        QApplication::processEvents();
    }
    // Labels, buttons and check boxes, on every page of the panel, narrower than the fitting
    // made them.
    QStringList zu_schmal() const
    {
        QStringList funde;
        for (QWidget* c : w->findChildren<QWidget*>())
            if (!qobject_cast<QComboBox*>(c) && !qobject_cast<QLineEdit*>(c) && !in_einer_liste(c) &&
                fenster_einpassen::noetige_breite(c) > c->width())
                funde << QStringLiteral("%1 \"%2\": %3 > %4")
                             .arg(QString::fromLatin1(c->metaObject()->className()),
                                  qobject_cast<QLabel*>(c) ? qobject_cast<QLabel*>(c)->text()
                                                           : qobject_cast<QAbstractButton*>(c)->text())
                             .arg(fenster_einpassen::noetige_breite(c))
                             .arg(c->width());
        return funde;
    }
    // Sibling text controls that lie apart after the fit and overlap now.
    QStringList ueberdeckt(const std::map<QWidget*, QRect>& vorher) const
    {
        QStringList funde;
        for (const auto& [a, ra] : vorher)
            for (const auto& [b, rb] : vorher)
                if (a < b && a->parentWidget() == b->parentWidget() && fenster_einpassen::noetige_breite(a) > 0 &&
                    fenster_einpassen::noetige_breite(b) > 0 && !ra.intersects(rb) && a->geometry().intersects(b->geometry()))
                    funde << QStringLiteral("%1 / %2").arg(QString::fromLatin1(a->metaObject()->className()),
                                                          QString::fromLatin1(b->metaObject()->className()));
        return funde;
    }
};

TEST_F(Eingepasste_anker, TheMainWindowKeepsItsFittedPlacesAsItIsResized)
{
    w->show();
    ASSERT_TRUE(fenster_frist::belichtet(w));
    QApplication::processEvents();
    const QSize anfang = w->size();
    const auto eingepasst = plaetze();
    EXPECT_EQ(zu_schmal(), QStringList());

    groesse(anfang + QSize(120, 90));
    EXPECT_EQ(zu_schmal(), QStringList());
    EXPECT_EQ(zu_enge_texte(w), QStringList());
    EXPECT_EQ(ueberdeckt(eingepasst), QStringList());
    // The entry panel opened by its triangle at the new size, resized and closed again.
    ASSERT_FALSE(w->eingabe_offen());
    QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(zu_schmal(), QStringList());
    EXPECT_EQ(zu_enge_texte(w), QStringList());
    const auto offen = plaetze();
    groesse(anfang + QSize(60, 40));
    EXPECT_EQ(zu_enge_texte(w), QStringList());
    EXPECT_EQ(ueberdeckt(offen), QStringList());
    QTest::mouseClick(w->eingabe_oeffnen_schliessen, Qt::LeftButton);
    QApplication::processEvents();
    groesse(anfang);

    int anders = 0;
    for (const auto& [c, r] : eingepasst)
        if (c->geometry() != r && ++anders <= 10)
            ADD_FAILURE() << c->metaObject()->className() << " " << c->objectName().toStdString() << ": " << r.x() << ","
                          << r.y() << " " << r.width() << "x" << r.height() << " -> " << c->x() << "," << c->y() << " "
                          << c->width() << "x" << c->height();
    EXPECT_EQ(anders, 0);
}

} // namespace
