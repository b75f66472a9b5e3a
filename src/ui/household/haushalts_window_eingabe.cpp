// The entry panel's fields and its six pages, at the layout's places.
#include "core/base/kontodaten_texte.h"
#include "ui/formular/formular_namen.h"
#include "core/base/fensterbearbeitung_auswahl.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/model/waehrungs_fenster_texte.h"
#include "ui/fenster/betragsfeld.h"
#include "ui/formular/formular_begleiter.h"
#include "ui/household/haushalts_window.h"

#include <QApplication>
#include <QFontMetrics>

namespace {

// Builds the entry panel: the date, text and amount row, a stack of six pages under it, the
// account and item pop-ups and the buttons. The small helpers create a control with its font, and
// platzieren then gives it its place and anchors. eingabe_controls makes the outer controls and
// calls seiten_controls for the pages in between; only then does it call buchen_verbinden, which
// uses controls from both. The item data of umschaltung_eingabe holds page numbers, which ties
// that pop-up to the order of the pages in the stack.
QFont schrift(int groesse)
{
    QFont f = QApplication::font();
    // Size 0 keeps the application font's own size. Other sizes are pixels, not points, and so do
    // not grow with the screen's resolution setting in the way point sizes do.
    if (groesse > 0)
        f.setPixelSize(groesse);
    return f;
}

// Gives back the same pointer with its own type, so a new control can be created, styled and
// assigned in one expression.
template <class W>
W* mit_schrift(W* w, int groesse)
{
    w->setFont(schrift(groesse));
    return w;
}

QLabel* label(QWidget* eltern, const QString& text, int groesse, bool rechts = false)
{
    auto* l = mit_schrift(new QLabel(text, eltern), groesse);
    if (rechts)
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return l;
}

// A laenge of 0 leaves Qt's own limit in place. The date fields pass 10 and the amount field 15.
QLineEdit* feld(QWidget* eltern, int groesse, int laenge = 0)
{
    auto* f = mit_schrift(new QLineEdit(eltern), groesse);
    if (laenge > 0)
        f->setMaxLength(laenge);
    return f;
}

QComboBox* popup(QWidget* eltern, int groesse) { return mit_schrift(new QComboBox(eltern), groesse); }

QCheckBox* haken(QWidget* eltern, const QString& text, int groesse)
{
    return mit_schrift(new QCheckBox(text, eltern), groesse);
}

// A check box caption broken into lines that fit the box's width (check boxes do not wrap).
QString umbrechen(const QCheckBox* box, const QString& text, int breite)
{
    const QFontMetrics fm(box->font());
    // The caption gets 24 pixels less than the box, so a width of 293 leaves 269 per line. The
    // measuring uses the box's font, which must be set before this call.
    const int platz = breite - 24;
    QStringList zeilen;
    QString zeile;
    for (const QString& wort : text.split(QLatin1Char(' '))) {
        const QString probe = zeile.isEmpty() ? wort : zeile + QLatin1Char(' ') + wort;
        // A break needs a line that already holds a word. A single word wider than the space thus
        // stands alone on its line and no empty line is made before it.
        if (!zeile.isEmpty() && fm.horizontalAdvance(probe) > platz) {
            zeilen << zeile;
            zeile = wort;
        } else {
            zeile = probe;
        }
    }
    // The last line is still open when the loop ends and would be lost without this step.
    zeilen << zeile;
    return zeilen.join(QLatin1Char('\n'));
}

// Fills a combo box from rows built in core; each row's tag goes into its item data.
void fuellen(QComboBox* box, const Fensterbearbeitung::Popup& p)
{
    box->clear();
    for (const auto& z : p.zeilen) {
        if (z.trenner)
            box->insertSeparator(box->count());
        else
            box->addItem(z.text, z.tag);
    }
    // A separator takes up a row of its own: after two entries and a separator the next entry is
    // row 3. The chosen index is used as a row of the box and so has to count separators.
    box->setCurrentIndex(p.gewaehlt);
}

} // namespace

void Haushalts_window::eingabe_controls()
{
    QWidget* g = eingabe_von_haushaltsdaten;
    StaticText1 = label(g, KD::k_txt_datum(), 10);
    platzieren(StaticText1, g, 19, 27, 47, 16, "LT");
    StaticText2 = label(g, QStringLiteral("Text"), 10);
    platzieren(StaticText2, g, 140, 27, 60, 16, "LT");
    StaticText3 = label(g, KD::k_txt_betrag(), 10);
    platzieren(StaticText3, g, 430, 29, 60, 16, "TR");
    Datumeingabe = feld(g, 12, 10);
    platzieren(Datumeingabe, g, 18, 46, 80, 20, "LT");
    datum_pop_up = popup(g, 10);
    platzieren(datum_pop_up, g, 100, 46, 20, 17, "LT");
    Texteingabe = feld(g, 12);
    // The field ends at 134 + 263 = 397, exactly where the button-like pop-up of predefined texts
    // begins. This field is anchored on both sides and takes up added width, while the controls to
    // its right move along with the edge.
    platzieren(Texteingabe, g, 134, 46, 263, 20, "LTR");
    feste_texte = popup(g, 10);
    platzieren(feste_texte, g, 397, 46, 21, 20, "TR");
    Betragseingabe = feld(g, 12, 15);
    betragsfeld::einrichten(Betragseingabe);
    platzieren(Betragseingabe, g, 429, 46, 108, 20, "TR");
    Waehrungswahl = popup(g, 12);
    platzieren(Waehrungswahl, g, 545, 46, 76, 20, "TR");
    Fensterbearbeitung::Popup p;
    Fensterbearbeitung::waehrungs_pop_up_belegen(p);
    fuellen(Waehrungswahl, p);

    eingabe_panels = new QStackedWidget(g);
    // The places on the pages use the group box's numbers too: the stack covers 68 to 116 from the
    // top, so a control at 75 lies 7 below its upper edge.
    platzieren(eingabe_panels, g, 9, 68, 614, 48, "LT");
    seiten_controls();

    Label4 = label(g, KD::k_txt_quellkonto(), 0);
    platzieren(Label4, g, 15, 120, 75, 20, "LT");
    quellkonto = popup(g, 0);
    platzieren(quellkonto, g, 90, 119, 147, 20, "LT");
    Label2 = label(g, AT::k_txt_haushaltsposten(), 0);
    platzieren(Label2, g, 244, 120, 106, 20, "LT");
    haushaltstyp = popup(g, 0);
    platzieren(haushaltstyp, g, 352, 119, 147, 20, "LT");
    Label5 = label(g, KD::K_txt_eingaben_fuer_dp(), 0);
    platzieren(Label5, g, 510, 117, 100, 20, "LT");
    Label3 = label(g, KD::k_txt_zielkonto(), 0);
    platzieren(Label3, g, 15, 149, 72, 20, "LT");
    zielkonto = popup(g, 0);
    platzieren(zielkonto, g, 90, 148, 147, 20, "LT");
    Label1 = label(g, KD::k_txt_untertyp(), 0);
    platzieren(Label1, g, 244, 147, 106, 20, "LT");
    untertyp = popup(g, 0);
    platzieren(untertyp, g, 352, 148, 147, 20, "LT");
    umschaltung_eingabe = popup(g, 0);
    // For these rows the row number equals the page number. autodaten_seite inserts the car page
    // as row 3 and looks for it there, so a further fixed row would upset that search.
    umschaltung_eingabe->addItem(KD::k_txt_standart(), 0);
    umschaltung_eingabe->addItem(KD::k_txt_dauerauftrag(), 1);
    umschaltung_eingabe->addItem(HT::k_txt_steuer(), 2);
    umschaltung_eingabe->setCurrentIndex(0);
    platzieren(umschaltung_eingabe, g, 507, 141, 112, 20, "LT");
    connect(umschaltung_eingabe, &QComboBox::currentIndexChanged, this, [this](int i) {
        // An empty pop-up reports -1, which has no item data. The page comes from the data, not
        // from the row.
        if (i >= 0)
            eingabe_panels->setCurrentIndex(umschaltung_eingabe->itemData(i).toInt());
    });
    StaticText6 = label(g, HT::k_txt_posten_aus(), 0);
    platzieren(StaticText6, g, 15, 177, 78, 20, "");
    Jahreswahl = popup(g, 0);
    Jahreswahl->setEnabled(false);
    platzieren(Jahreswahl, g, 98, 177, 128, 20, "");
    loesche_formular = mit_schrift(new QPushButton(Kontodaten_texte::k_txt_formular_loeschen(), g), 0);
    platzieren(loesche_formular, g, 247, 175, 138, 20, "LB");
    Loesche_posten = mit_schrift(new QPushButton(AT::k_txt_loeschen(), g), 0);
    // Disabled at the start, since there is no loaded booking that Loesche_posten_Action could
    // delete.
    Loesche_posten->setEnabled(false);
    platzieren(Loesche_posten, g, 415, 175, 73, 20, "LB");
    Eingabe_ok = mit_schrift(new QPushButton(AT::k_txt_buchen(), g), 0);
    Eingabe_ok->setDefault(true);
    platzieren(Eingabe_ok, g, 522, 175, 74, 20, "LB");
    connect(loesche_formular, &QPushButton::clicked, this, [this] { formular_loeschen(); });
    // Must follow the creation of the pop-ups, the buttons and the pages: it connects them and
    // fills monat_tag_wahl and Liter_Meilen, which seiten_controls leaves empty.
    buchen_verbinden();
    formular_begleiter::datum_pop_up_einrichten(datum_pop_up, Datumeingabe, Texteingabe);
    formular_begleiter::tasten_einrichten(g, Eingabe_ok, loesche_formular);

    // Each call puts the second control directly behind the first, so the pairs have to run from
    // front to back. A new control in between means splitting one pair into two.
    setTabOrder(Datumeingabe, datum_pop_up);
    setTabOrder(datum_pop_up, Texteingabe);
    setTabOrder(Texteingabe, feste_texte);
    setTabOrder(feste_texte, Betragseingabe);
    setTabOrder(Betragseingabe, Waehrungswahl);
    setTabOrder(Waehrungswahl, quellkonto);
    setTabOrder(quellkonto, haushaltstyp);
    setTabOrder(haushaltstyp, zielkonto);
    setTabOrder(zielkonto, untertyp);
    setTabOrder(untertyp, umschaltung_eingabe);
    setTabOrder(umschaltung_eingabe, Jahreswahl);
    setTabOrder(Jahreswahl, loesche_formular);
    setTabOrder(loesche_formular, Loesche_posten);
    setTabOrder(Loesche_posten, Eingabe_ok);
}

void Haushalts_window::seiten_controls()
{
    QWidget* s[6];
    // The order of adding fixes the page numbers that the other methods use: 0 standard, 1
    // standing order, 2 tax, 3 car, 4 further currencies, 5 securities. The stack becomes the
    // owner of the pages.
    for (QWidget*& seite : s) {
        seite = new QWidget(eingabe_panels);
        eingabe_panels->addWidget(seite);
    }
    eingabe_panels->setCurrentIndex(0);

    kein_loeschen = haken(s[0], HT::k_txt_kein_loeschen_form_daten(), 10);
    // The breaking needs the box's final font, so the caption is set a second time once the box
    // exists. The 293 must match the width in the next line.
    kein_loeschen->setText(umbrechen(kein_loeschen, kein_loeschen->text(), 293));
    platzieren(kein_loeschen, s[0], 17, 75, 293, 31, "");
    Gutschrift = haken(s[0], HT::k_txt_Gutschrift_fuer_Quellkonto(), 10);
    platzieren(Gutschrift, s[0], 312, 75, 148, 20, "");
    Zinsbuchung = haken(s[0], HT::k_txt_Zinsbuchung_fuer_Quellkonto(), 10);
    platzieren(Zinsbuchung, s[0], 458, 75, 162, 20, "");
    // The flag is the opposite of the tick. toggled also fires when code changes the tick, so the
    // flag follows that as well.
    connect(kein_loeschen, &QCheckBox::toggled, this, [this](bool an) { loesche_flag = !an; });

    txt_letztes_ausfuehrungsdatum = label(s[1], HT::k_txt_letztes_ausfuehrungsdatum(), 10, true);
    platzieren(txt_letztes_ausfuehrungsdatum, s[1], 18, 85, 164, 16, "");
    letztes_ausfuehrungsdatum = feld(s[1], 12, 10);
    platzieren(letztes_ausfuehrungsdatum, s[1], 191, 81, 80, 22, "");
    txt_wiederholung_alle = label(s[1], HT::k_txt_wiederholung_alle(), 10, true);
    platzieren(txt_wiederholung_alle, s[1], 293, 84, 114, 17, "");
    wiederholung_alle = feld(s[1], 12);
    platzieren(wiederholung_alle, s[1], 413, 81, 41, 22, "");
    // Stays empty here; formular_felder later reads its row as the unit of the repeat interval.
    monat_tag_wahl = popup(s[1], 12);
    platzieren(monat_tag_wahl, s[1], 466, 83, 104, 18, "");

    StaticText7 = label(s[2], AT::k_txt_steuerkategorie(), 0);
    platzieren(StaticText7, s[2], 21, 80, 65, 20, "");
    steuer_pop_up = popup(s[2], 0);
    platzieren(steuer_pop_up, s[2], 106, 80, 173, 20, "");
    Fensterbearbeitung::Popup p;
    Fensterbearbeitung::steuer_pop_up_belegen(p);
    fuellen(steuer_pop_up, p);
    StaticText8 = label(s[2], AT::k_txt_beleg_nr(), 0);
    platzieren(StaticText8, s[2], 288, 80, 100, 20, "");
    Belegnr = feld(s[2], 12);
    platzieren(Belegnr, s[2], 391, 80, 225, 20, "");

    StaticText10 = label(s[3], AT::k_txt_getankt(), 10);
    platzieren(StaticText10, s[3], 21, 80, 85, 20, "");
    getankte_liter = feld(s[3], 10);
    platzieren(getankte_liter, s[3], 100, 80, 56, 18, "");
    Liter_Meilen = popup(s[3], 10);
    platzieren(Liter_Meilen, s[3], 174, 80, 108, 20, "");
    StaticText9 = label(s[3], AT::k_txt_fahrstrecke(), 10);
    platzieren(StaticText9, s[3], 294, 80, 96, 20, "");
    gefahrene_strecke = feld(s[3], 10);
    platzieren(gefahrene_strecke, s[3], 393, 80, 64, 18, "");
    Streckenwahl = popup(s[3], 10);
    platzieren(Streckenwahl, s[3], 469, 80, 143, 20, "");
    // p is used again for this list and for the currencies of page 5, so fuellen has to copy each
    // filling into its box before the next one is made.
    Fensterbearbeitung::strecken_wahl_belegen(p);
    fuellen(Streckenwahl, p);

    // One row for each further currency, with the left edges of its tick box, amount and currency
    // sign. For i = 1 they are 217, 265 and 360; the amount is 84 wide and ends at 349, before the
    // sign. The same i is the index in all three arrays.
    const int links[3][3] = {{15, 64, 159}, {217, 265, 360}, {419, 468, 563}};
    for (int i = 0; i < 3; ++i) {
        berechnen[static_cast<size_t>(i)] = haken(s[4], QString(), 12);
        platzieren(berechnen[static_cast<size_t>(i)], s[4], links[i][0], 90, 20, 20, "LT");
        Betrag[static_cast<size_t>(i)] = feld(s[4], 10);
        // The amount fields start locked, while their tick boxes can be used from the beginning.
        Betrag[static_cast<size_t>(i)]->setEnabled(false);
        betragsfeld::einrichten(Betrag[static_cast<size_t>(i)]);
        platzieren(Betrag[static_cast<size_t>(i)], s[4], links[i][1], 90, 84, 20, "LT");
        Waehrungs_anzeige[static_cast<size_t>(i)] = label(s[4], QStringLiteral("1"), 9);
        platzieren(Waehrungs_anzeige[static_cast<size_t>(i)], s[4], links[i][2], 90, 41, 20, "LT");
    }
    // Each entry points to the member that receives the new label. The numbers in the names do not
    // follow the columns, so a heading is found by its left edge. The last one is 56 wide instead
    // of 66: 563 + 56 = 619 stays within the stack's right edge at 9 + 614 = 623, while 66 would
    // reach 629.
    const struct {
        QLabel** ziel;
        int l, b;
        int art;  // 0 "Berechnen", 1 "Haushaltsposten", 2 "Währung"
    } koepfe[] = {{&StaticText111, 9, 50, 0},   {&StaticText11, 64, 115, 1},  {&StaticText101, 159, 66, 2},
                  {&StaticText1113, 210, 50, 0}, {&StaticText1112, 265, 115, 1}, {&StaticText1012, 360, 66, 2},
                  {&StaticText1111, 413, 50, 0}, {&StaticText112, 468, 115, 1}, {&StaticText1011, 563, 56, 2}};
    for (const auto& k : koepfe) {
        const QString text = k.art == 0 ? Kontodaten_texte::k_txt_berechnen()
                                        : (k.art == 1 ? AT::k_txt_haushaltsposten() : AT::k_txt_waehrung());
        *k.ziel = label(s[4], text, 10);
        platzieren(*k.ziel, s[4], k.l, 68, k.b, 22, "LT");
    }
    // The Tab key does not go from left to right here: after the first group come the tick box and
    // amount of the third, then the amount and tick box of the second.
    setTabOrder(Betrag[0], berechnen[0]);
    setTabOrder(berechnen[0], berechnen[2]);
    setTabOrder(berechnen[2], Betrag[2]);
    setTabOrder(Betrag[2], Betrag[1]);
    setTabOrder(Betrag[1], berechnen[1]);

    // These maps are filled under single keys, 0, 4, 1 and 3, not from 0 upwards. Reading another
    // key with [] would add a null label to the map.
    Label10[0] = label(s[5], Depot_konto_texte::k_txt_wertpapier(), 0);
    platzieren(Label10[0], s[5], 15, 70, 70, 20, "LT");
    eingabe_aktien_name = feld(s[5], 10);
    platzieren(eingabe_aktien_name, s[5], 111, 70, 222, 20, "LT");
    Label8[4] = label(s[5], Depot_konto_texte::k_txt_wkn_symbol(), 0);
    platzieren(Label8[4], s[5], 349, 70, 70, 20, "LT");
    eingabe_wkn = feld(s[5], 10);
    platzieren(eingabe_wkn, s[5], 435, 70, 90, 20, "LT");
    eingabe_symbol = feld(s[5], 10);
    platzieren(eingabe_symbol, s[5], 545, 70, 64, 20, "LT");
    Label9[1] = label(s[5], Depot_konto_texte::k_txt_isin(), 0);
    platzieren(Label9[1], s[5], 15, 93, 70, 20, "LT");
    eingabe_isin = feld(s[5], 10);
    platzieren(eingabe_isin, s[5], 111, 93, 222, 20, "LT");
    Label7[3] = label(s[5], Depot_konto_texte::k_txt_kurs(), 0);
    platzieren(Label7[3], s[5], 349, 93, 59, 20, "LT");
    eingabe_kurs = feld(s[5], 10);
    platzieren(eingabe_kurs, s[5], 435, 93, 74, 20, "LT");
    waehrungs_pop_up = popup(s[5], 0);
    platzieren(waehrungs_pop_up, s[5], 521, 93, 94, 20, "LT");
    // This box has its own currency, apart from Waehrungswahl, though both get their rows from the
    // same function.
    Fensterbearbeitung::waehrungs_pop_up_belegen(p);
    fuellen(waehrungs_pop_up, p);
}
