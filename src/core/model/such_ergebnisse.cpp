/*
 * Tests a single booking against the search, by its display text or its check mark, and resets the
 * result list.
 */
#include "core/model/such_ergebnisse.h"

void such_ergebnisse::ergebnisse_leeren()
{
    gefundene_daten.assign(1, nullptr);
}

bool such_ergebnisse::betrag_passt(QStringView anzeigetext, QStringView betrag)
{
    // An empty amount would be found at position 0 and so match every text.
    if (betrag.isEmpty())
        return false;
    for (qsizetype stelle = anzeigetext.indexOf(betrag); stelle >= 0;
         stelle = anzeigetext.indexOf(betrag, stelle + 1)) {
        if (stelle == 0)
            return true;
        // For 5.00, the text "15.00" fails because a 1 stands before it, while "-5.00" passes.
        const QChar davor = anzeigetext.at(stelle - 1);
        if (davor == QChar(10) || davor == QLatin1Char('-'))
            return true;
        // With the sign display a debit reads "-/+5.00".
        if (stelle >= 3 && anzeigetext.mid(stelle - 3, 3) == QLatin1String("-/+"))
            return true;
    }
    return false;
}

bool such_ergebnisse::text_suche_passt(const QString& anzeigetext) const
{
    const bool text = !such_typ.isEmpty() && anzeigetext.contains(such_typ, Qt::CaseInsensitive);
    const bool betrag = betrag_passt(anzeigetext, such_betrag);
    return verknuepfungs_art == 1 ? text && betrag : text || betrag;
}

bool such_ergebnisse::kontrollfilter_laesst_aus(int kontroll_flag_der_buchung, bool ueber_zielkonto) const
{
    if (!kontroll_flag)
        return false;
    // Flags 2 and 3 are ticked on the target side, 1 and 3 on the other, so 2 is left out only
    // here.
    if (ueber_zielkonto)
        return kontroll_flag_der_buchung >= 2;
    return (kontroll_flag_der_buchung & 1) != 0;
}
