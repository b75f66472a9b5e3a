#pragma once
// A share-price file on the import driver's share-price road, handed over as the field
// assignment window hands over its take-over: the file's text, the import field of each
// column, the field separator and the date row's tag.
#include "core/base/zeichensaetze.h"
#include "core/import/formatzuordnung.h"
#include "core/import/import_lauf.h"
#include "core/import/importformate.h"

#include <vector>

namespace kurs_lauf {

struct Datei {
    QString text;
    std::vector<int> felder;                           // 0 date, 23 name, 25 ISIN, 27 price, 28 currency
    QString trenner = QStringLiteral(";");
    QString datums_tag = QStringLiteral("46:0.1.2");  // "." with day, month, year
};

// The field assignment window's take-over of the file, until the next one or until reset.
inline void festlegen(const Datei& datei)
{
    Importverarbeitung::kursformat_festlegen = [datei]() -> std::optional<Formatzuordnung::Ergebnis> {
        Formatzuordnung::Feldliste liste;
        liste.felder = datei.felder;
        Formatzuordnung::Ergebnis e;
        e.schalter = Formatzuordnung::k_aktienkurse;
        e.beschreibung = Formatzuordnung::beschreibung(liste, zeichensaetze::k_computer_utf8,
                                                       Importformate::trenner_code(datei.trenner),
                                                       Importformate::trenner_code(QStringLiteral("\n")),
                                                       datei.datums_tag);
        e.datums_trenner = QChar(static_cast<char16_t>(datei.datums_tag.section(QLatin1Char(':'), 0, 0).toInt()));
        e.text = datei.text;
        return e;
    };
}

// The run the share-price road returns for the file.
inline Import_daten lesen(const Datei& datei)
{
    festlegen(datei);
    Import_daten lauf = Importverarbeitung::importieren(Importverarbeitung::k_kurs_import);
    Importverarbeitung::kursformat_festlegen = {};
    return lauf;
}

} // namespace kurs_lauf
