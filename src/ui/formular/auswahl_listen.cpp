/*
 * Fills and reads the item, account and sub-item choices of the booking forms, as tree lists or as
 * combo boxes, and applies a chosen predefined text to them. Tree rows keep their number as text
 * in column 1, combo rows keep theirs as item data, and the functions pass row positions to each
 * other. Filling blocks signals, so dependent fields do not follow by themselves. Applying a
 * predefined text goes through the form's waehlen function instead and depends on the item being
 * chosen before its sub-item.
 */
#include "ui/formular/auswahl_listen.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/meldungen.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/program/buchungs_formular.h"
#include "ui/formular/fensterbearbeitung_qt.h"
#include "ui/formular/feste_texte.h"

#include <QComboBox>
#include <QLineEdit>

#include <QKeyEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTreeWidget>

namespace AT = allgemeine_text_definitionen;
namespace BF = Buchungs_formular;

namespace auswahl_listen {

void belegen(KAVELO_daten& jahr, QTreeWidget* haushaltstyp, QTreeWidget* quellkonto, QTreeWidget* zielkonto)
{
    const QSignalBlocker r1(haushaltstyp), r2(quellkonto), r3(zielkonto);
    haushaltstyp->clear();
    // An item built with the list as its parent appends itself and belongs to the list, so no
    // pointer has to be kept.
    new QTreeWidgetItem(haushaltstyp, {AT::k_txt_kein_typ(), QStringLiteral("0")});
    for (const BF::Listen_zeile& z : BF::haushalts_zeilen(jahr))
        new QTreeWidgetItem(haushaltstyp, {z.text, QString::number(z.nr)});
    quellkonto->clear();
    zielkonto->clear();
    // This extra row shifts the targets by one against the sources: the account in row 0 of
    // quellkonto stands in row 1 of zielkonto.
    new QTreeWidgetItem(zielkonto, {AT::k_txt_kein_typ(), QStringLiteral("0")});
    for (const auto& z : BF::konten_pop_up(jahr, false).zeilen) {
        new QTreeWidgetItem(quellkonto, {z.text, z.tag});
        new QTreeWidgetItem(zielkonto, {z.text, z.tag});
    }
}

void untertypen_kuerzen(QTreeWidget* untertyp)
{
    const QSignalBlocker ruhe(untertyp);
    // takeTopLevelItem hands the item over to the caller, so it has to be deleted here. A list
    // with fewer than two rows is left as it is.
    while (untertyp->topLevelItemCount() > 2)
        delete untertyp->takeTopLevelItem(untertyp->topLevelItemCount() - 1);
}

void untertypen_belegen(QTreeWidget* untertyp, KAVELO_daten& jahr, int position)
{
    untertypen_kuerzen(untertyp);
    if (position <= 0)
        return;
    const QSignalBlocker ruhe(untertyp);
    const std::vector<BF::Untertyp_zeile> zeilen = BF::untertyp_zeilen(jahr, position);
    // The first two entries stand for the fixed rows that are still in the list, so copying starts
    // at 2. With five entries, 2, 3 and 4 are appended and the list ends with five rows.
    for (std::size_t i = 2; i < zeilen.size(); ++i) {
        auto* z = new QTreeWidgetItem(untertyp, {zeilen[i].name, QString::number(zeilen[i].tag)});
        z->setData(0, Qt::UserRole, zeilen[i].code);
    }
}

std::vector<int> untertypen_belegen(QComboBox* untertyp, KAVELO_daten& jahr, int position)
{
    std::vector<int> codes;
    const QSignalBlocker ruhe(untertyp);
    untertyp->clear();
    for (const BF::Untertyp_zeile& z : BF::untertyp_zeilen(jahr, position)) {
        untertyp->addItem(z.name, z.code);
        codes.push_back(z.code);
    }
    untertyp->setCurrentIndex(untertyp->count() > 0 ? 0 : -1);
    return codes;
}

int zeile(const QTreeWidget* liste)
{
    // The selection counts here, not the current item, which a tree can have without any row being
    // selected.
    const QList<QTreeWidgetItem*> gewaehlt = liste->selectedItems();
    return gewaehlt.isEmpty() ? -1 : liste->indexOfTopLevelItem(gewaehlt.front());
}

int zeilen_nr(const QTreeWidget* liste, int zeile)
{
    // A negative row is caught here, and topLevelItem gives null for a row past the end, so both
    // end as number 0.
    const QTreeWidgetItem* z = zeile >= 0 ? liste->topLevelItem(zeile) : nullptr;
    return z ? z->text(1).toInt() : 0;
}

void feste_zeilen_markieren(QTreeWidget* untertyp)
{
    for (int r = 0; r < 2 && r < untertyp->topLevelItemCount(); ++r) {
        // Row 0 gets code 2 and row 1 gets code 3, both in column 1 and as row data, because the
        // number and the code are read from different places.
        untertyp->topLevelItem(r)->setText(1, QString::number(r + 2));
        untertyp->topLevelItem(r)->setData(0, Qt::UserRole, r + 2);
    }
}

namespace {

int zeilen(const QTreeWidget* liste) { return liste->topLevelItemCount(); }
int zeilen(const QComboBox* box) { return box->count(); }

template <class Liste>
void vorgabe_anwenden(const Formular_mit<Liste>& f, KAVELO_daten& jahr, int r)
{
    // The row's role tells a text from the two commands, whatever the texts read.
    const feste_texte::Rolle rolle = feste_texte::rolle(f.feste_texte, r);
    if (rolle == feste_texte::k_vorgabe) {
        const BF::Vorgabe v = BF::vorgabe_lesen(feste_texte::satz(f.feste_texte, r));
        const BF::Vorgabe_zeilen z = BF::vorgabe_zeilen(jahr, v);
        // A row past the end becomes the first row, while a negative one passes unchanged: in a
        // list of four rows, 6 becomes 0 and -1 stays -1.
        const auto im_bereich = [](const Liste* l, int zeile) { return zeile < zeilen(l) ? zeile : 0; };
        f.text->setText(v.text);
        f.waehlen(f.quellkonto, im_bereich(f.quellkonto, z.quellkonto_zeile));
        // This has to come before the sub-item is looked up, because haushaltstyp_index is a
        // pointer to the form's own position and is read again below.
        f.waehlen(f.haushaltstyp, im_bereich(f.haushaltstyp, z.haushaltstyp_zeile));
        // The item's handler has refilled the sub-items before they are searched.
        f.waehlen(f.untertyp,
                  BF::untertyp_zeile_zu_tag(BF::untertyp_zeilen(jahr, *f.haushaltstyp_index), z.untertyp_tag));
        f.waehlen(f.zielkonto, im_bereich(f.zielkonto, z.zielkonto_zeile));
        f.betrag->setFocus();
    } else if (rolle == feste_texte::k_text_loeschen) {
        f.text->clear();
        f.waehlen(f.quellkonto, zeilen(f.quellkonto) > 0 ? 0 : -1);
        f.waehlen(f.haushaltstyp, 0);
        f.waehlen(f.untertyp, 0);
        f.text->setFocus();
    } else if (rolle != feste_texte::k_keine) {
        // Only the editing row gets here. The separator and a row out of range have the role
        // k_keine and change nothing.
        feste_texte::bearbeiten(jahr, f.feste_texte);
    }
}

} // namespace

void feste_texte_anwenden(const Formular& f, KAVELO_daten& jahr, int r) { vorgabe_anwenden(f, jahr, r); }
void feste_texte_anwenden(const Formular_popups& f, KAVELO_daten& jahr, int r) { vorgabe_anwenden(f, jahr, r); }

bool taste(QKeyEvent* e, QPushButton* ok, QPushButton* ende)
{
    // Enter on the number block carries the keypad modifier, so that one is let through. Any other
    // modifier, alone or combined with it, leaves the key to the caller.
    if (e->modifiers() != Qt::NoModifier && e->modifiers() != Qt::KeypadModifier)
        return false;
    if (e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter) {
        // click() does nothing on a disabled button, yet the key still counts as taken.
        ok->click();
        return true;
    }
    if (e->key() == Qt::Key_Escape) {
        ende->click();
        return true;
    }
    return false;
}

void zeile_setzen(QComboBox* box, int zeile)
{
    const QSignalBlocker ruhe(box);
    // In a box of five rows, 3 stays 3, 7 becomes 0 and -1 stays -1; an empty box gets -1 for any
    // row.
    box->setCurrentIndex(zeile >= 0 && zeile < box->count() ? zeile : (zeile < 0 || box->count() == 0 ? -1 : 0));
}

int zeile_mit(const QComboBox* box, const QVariant& wert, int sonst)
{
    const int r = box->findData(wert);
    return r >= 0 ? r : sonst;
}

void waehrung_zeigen(QComboBox* box, const QString& code)
{
    // The row is looked up on a copy of the box's rows. If the copy ends without a chosen row, the
    // box keeps the one it shows.
    Fensterbearbeitung::Popup p = Fensterbearbeitung::popup_lesen(box);
    Fensterbearbeitung::waehrungs_pop_up_setzen(code, p);
    if (p.gewaehlt >= 0)
        zeile_setzen(box, p.gewaehlt);
}

void fehler_im_fenster(const QString& nr) { meldungen::hinweis(Dienstprogramme::fehler_within_dialog(nr)); }

} // namespace auswahl_listen
