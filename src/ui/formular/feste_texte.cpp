/*
 * Fills the pop-ups of predefined texts and remembers them in one program-wide list, so that they
 * can be refilled together. zeilen_setzen stores a role with each row it adds as text or command,
 * and rolle and satz read it back, so callers need not compare texts. The editor is a single
 * function pointer, and bearbeiten does nothing until bearbeiten_setzen has supplied one.
 */
#include "ui/formular/feste_texte.h"

#include "core/base/felder_dim.h"
#include "core/base/haushalts_eingabe_texte.h"
#include "core/model/vordefinierte_texte.h"

#include <QComboBox>
#include <QPointer>
#include <QSignalBlocker>

#include <algorithm>
#include <vector>

namespace feste_texte {

namespace {

namespace HT = Haushalts_eingabe_texte;

// The record of a text row lies under Qt::UserRole, where addItem puts its data, so the role needs
// a number of its own.
constexpr int k_rolle = Qt::UserRole + 1;
Bearbeiten editor = nullptr;

std::vector<QPointer<QComboBox>>& popups() {
    static std::vector<QPointer<QComboBox>> liste;
    return liste;
}

void zeilen_setzen(QComboBox* popup) {
    const QSignalBlocker ruhe(popup);
    popup->clear();
    for (const QString& satz : Felder_dim::vorgefertigte_eingabe_texte) {
        popup->addItem(Vordefinierter_text::zerlegen(satz).text, satz);
        popup->setItemData(popup->count() - 1, k_vorgabe, k_rolle);
    }
    popup->insertSeparator(popup->count());
    popup->addItem(HT::k_txt_text_loeschen());
    popup->setItemData(popup->count() - 1, k_text_loeschen, k_rolle);
    popup->addItem(HT::k_txt_menuetexte_bearbeiten());
    popup->setItemData(popup->count() - 1, k_texte_bearbeiten, k_rolle);
    // A combo box selects its first row by itself when an empty one is filled; this takes that
    // choice back.
    popup->setCurrentIndex(-1);
}

} // namespace

void belegen(QComboBox* popup) {
    if (!popup) return;
    auto& liste = popups();
    // Pop-ups destroyed since the last call have left null pointers, which are dropped first. A
    // pop-up already in the list is refilled but not entered twice.
    std::erase_if(liste, [](const QPointer<QComboBox>& p) { return p.isNull(); });
    if (std::find(liste.begin(), liste.end(), popup) == liste.end()) liste.emplace_back(popup);
    zeilen_setzen(popup);
}

void alle_neu_belegen() {
    for (const QPointer<QComboBox>& p : popups())
        if (p) zeilen_setzen(p);
}

Rolle rolle(const QComboBox* popup, int zeile) {
    if (!popup || zeile < 0 || zeile >= popup->count()) return k_keine;
    // The separator has no data under k_rolle, so toInt gives 0, which is k_keine.
    return static_cast<Rolle>(popup->itemData(zeile, k_rolle).toInt());
}

QString satz(const QComboBox* popup, int zeile) {
    return rolle(popup, zeile) == k_vorgabe ? popup->itemData(zeile).toString() : QString();
}

void bearbeiten_setzen(Bearbeiten oeffnen) {
    editor = oeffnen;
}

void bearbeiten(KAVELO_daten& jahr, QComboBox* popup) {
    if (editor) editor(jahr, popup);
}

} // namespace feste_texte
