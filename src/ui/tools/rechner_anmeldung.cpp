#include "ui/tools/rechner_anmeldung.h"

#include "core/app/programmzustand.h"
#include "core/base/felder_dim.h"
#include "ui/tools/rechner.h"

#include <QLineEdit>

namespace Dienstprogramme {

QList<QPointer<QLineEdit>> uebergabe_editfeld;
QStringList uebergabe_editfeldtext;
QList<int> uebergabe_editfeldindex;
int rechner_index = 0;

namespace {

// The sign-ons go with the program-wide state.
[[maybe_unused]] const bool zuruecksetzung_angemeldet =
    (programmzustand::weitere_zuruecksetzung(&rechner_anmeldungen_zuruecksetzen), true);

// Drops the elements whose field has been closed, from all three lists.
void geschlossene_entfernen() {
    for (qsizetype i = uebergabe_editfeld.size() - 1; i >= 0; --i) {
        if (uebergabe_editfeld.at(i)) continue;
        uebergabe_editfeld.removeAt(i);
        uebergabe_editfeldtext.removeAt(i);
        uebergabe_editfeldindex.removeAt(i);
    }
}

// The open desk calculator lists the fields signed on at the moment.
void rechner_aufdatieren()
{
    if (Felder_dim::rechner_flag && Rechner::offen())
        Rechner::instanz()->datiere_uebergabe_felder_auf();
}

} // namespace

int melde_fuer_rechner_an(const QString& text, QLineEdit* feld) {
    geschlossene_entfernen();
    uebergabe_editfeld.append(QPointer<QLineEdit>(feld));
    uebergabe_editfeldtext.append(text);
    ++rechner_index;
    uebergabe_editfeldindex.append(rechner_index);
    rechner_aufdatieren();
    return rechner_index;
}

void melde_fuer_rechner_ab(int nummer) {
    for (qsizetype i = uebergabe_editfeldindex.size() - 1; i >= 0; --i) {
        if (uebergabe_editfeldindex.at(i) != nummer) continue;
        uebergabe_editfeld.removeAt(i);
        uebergabe_editfeldtext.removeAt(i);
        uebergabe_editfeldindex.removeAt(i);
        geschlossene_entfernen();
        rechner_aufdatieren();
        return;
    }
    geschlossene_entfernen();
}

QList<Rechner_ziel> rechner_ziele() {
    QList<Rechner_ziel> ziele;
    for (qsizetype i = 0; i < uebergabe_editfeld.size(); ++i)
        if (uebergabe_editfeld.at(i)) ziele.append({uebergabe_editfeldindex.at(i), uebergabe_editfeldtext.at(i)});
    return ziele;
}

bool an_rechner_ziel_uebergeben(int nummer, const QString& wert) {
    const qsizetype i = uebergabe_editfeldindex.indexOf(nummer);
    if (i < 0 || !uebergabe_editfeld.at(i)) return false;
    uebergabe_editfeld.at(i)->setText(wert);
    return true;
}

void rechner_anmeldungen_zuruecksetzen() {
    uebergabe_editfeld.clear();
    uebergabe_editfeldtext.clear();
    uebergabe_editfeldindex.clear();
    rechner_index = 0;
}

} // namespace Dienstprogramme
