/*
 * Passes the contents of four window controls to the overload that takes texts and unit codes; a
 * booking without the fuel flag gives a null string before a control is read, and a missing
 * control counts as empty text or index -1.
 */
#include "ui/app/auto_benzin_daten.h"

#include "core/base/dienstprogramme_auto.h"

#include <QComboBox>
#include <QLineEdit>

namespace Dienstprogramme {

QString auto_benzin_daten_erstellen(const QLineEdit* km_feld, const QComboBox* km_einheit,
                                    const QLineEdit* mengen_feld, const QComboBox* mengen_einheit, bool benzin_flag) {
    if (!benzin_flag) return QString();
    return auto_benzin_daten_erstellen(km_feld ? km_feld->text() : QString(), km_einheit ? km_einheit->currentIndex() : -1,
                                       mengen_feld ? mengen_feld->text() : QString(),
                                       mengen_einheit ? mengen_einheit->currentIndex() : -1, true);
}

} // namespace Dienstprogramme
