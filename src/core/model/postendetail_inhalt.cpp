/*
 * Prepares the texts and marks for showing one booking read-only. A booking is matched to its
 * loaded year, split there for display, and the split's fields are then turned into amount rows,
 * check marks and the car line. Nothing is stored between calls, but the result depends on the
 * years loaded in Felder_dim and on the system locale for reading numbers.
 */
#include "core/model/postendetail_inhalt.h"

#include "core/base/auflistungs_texte.h"
#include "core/base/felder_dim.h"
#include "core/model/index_datum.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungsverwaltung.h"

#include <QLocale>

using Z = zerlegter_datensatz;

namespace Postendetail_format {
namespace {

// A number as the split wrote it (the system's decimal separator), or as plain text.
double zahl(const QString& text)
{
    // The system's reading wins where both would succeed; the plain form is tried only after it
    // fails. Text that neither accepts gives 0.0, which the callers treat as not set.
    const QString t = text.trimmed();
    bool ok = false;
    const double wert = QLocale().toDouble(t, &ok);
    if (ok)
        return wert;
    return QLocale::c().toDouble(t, &ok);
}

int ganzzahl(const QString& text)
{
    bool ok = false;
    const int wert = text.trimmed().toInt(&ok);
    // A value written with decimals fails toInt and goes through zahl, which cuts the fraction
    // off: "2.0" becomes 2.
    return ok ? wert : static_cast<int>(zahl(text));
}

} // namespace

KAVELO_daten* jahr_der_buchung(const index_datum& buchung)
{
    // The date is a number in year, month, day order: 20240315 / 10000 gives 2024. The pointer
    // returned still belongs to the list of loaded years, so callers must not delete it or keep it
    // past that year's unloading.
    const int jahr = buchung.datum / 10000;
    for (const auto& daten : Felder_dim::haushalts_daten)
        if (daten && daten->gueltiges_jahr == jahr)
            return daten.get();
    return nullptr;
}

zerlegter_datensatz zerlegen(const index_datum* buchung)
{
    if (buchung)
        if (KAVELO_daten* jahr = jahr_der_buchung(*buchung))
            return jahr->zerlege_datensatz(*buchung, 5, QString());
    return zerlegter_datensatz();
}

QStringList betrags_zeilen(const zerlegter_datensatz& satz)
{
    QStringList zeilen;
    // Added without a test for 0, so the list has at least one row, even for the empty split.
    zeilen << satz.feld(Z::f_betrag) + QLatin1Char(' ') + waehrungsverwaltung::e_waehrung(satz.feld(Z::f_waehrung));
    for (int feld : {Z::f_betrag2, Z::f_betrag3, Z::f_betrag4})
        if (zahl(satz.feld(feld)) != 0.0)
            zeilen << satz.feld(feld) + QLatin1Char(' ') + waehrungsverwaltung::e_waehrung(satz.feld(feld + 1));
    return zeilen;
}

// The two marks act like bits: 1 is source, 2 target, 3 both. A negative odd value leaves
// remainder -1 and so counts as unchecked.
bool quelle_kontrolliert(const QString& wert) { return ganzzahl(wert) % 2 > 0; }

bool ziel_kontrolliert(const QString& wert) { return ganzzahl(wert) >= 2; }

QString autodaten_zeile(const QString& autodaten)
{
    if (autodaten.size() < 5)
        return QString();
    // Parts 0 and 2 are distance and fuel quantity, parts 1 and 3 their unit flags. value() gives
    // empty text for a missing part, which reads as 0 and so selects kilometres or litres.
    const QStringList teile = autodaten.split(QChar(7));
    const bool meilen = zahl(teile.value(1)) != 0.0;
    const bool gallonen = zahl(teile.value(3)) != 0.0;
    return teile.value(0) + (meilen ? QStringLiteral(" Mls; ") : QStringLiteral(" Km; ")) + teile.value(2)
           + (gallonen ? Auflistungs_texte::k_txt_gls() : QLatin1Char(' ') + Auflistungs_texte::k_txt_ltr());
}

Postendetail_inhalt inhalt(const zerlegter_datensatz& satz)
{
    Postendetail_inhalt i;
    i.datum = satz.feld(Z::f_datum);
    i.haushaltstyp = satz.feld(Z::f_haushaltstyp);
    i.untertyp = satz.feld(Z::f_unter_typ);
    i.quellkonto = satz.feld(Z::f_quellkonto);
    i.zielkonto = satz.feld(Z::f_zielkonto);
    i.text = satz.feld(Z::f_text);
    i.betraege = betrags_zeilen(satz);
    // Only the exact text "1" sets the mark; unlike the check value, it is not read as a number.
    i.zinsbuchung = satz.feld(Z::f_zinsbuchung) == QLatin1String("1");
    const QString kontrolle = satz.feld(Z::f_kontroll_flag);
    i.kontrolliert_quelle = quelle_kontrolliert(kontrolle);
    i.kontrolliert_ziel = ziel_kontrolliert(kontrolle);
    i.autodaten = autodaten_zeile(satz.feld(Z::f_autodaten));
    return i;
}

Postendetail_inhalt inhalt_der_buchung(const index_datum* buchung) { return inhalt(zerlegen(buchung)); }

} // namespace Postendetail_format
