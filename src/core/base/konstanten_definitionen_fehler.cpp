/*
 * Keeps the messages in one list, where a message's position is its error number, and turns
 * numbers back into text. definiere_fehler() fills the list; until then fehler_meldung() answers
 * every number with the unknown-error text. fehler_oder_text() decides with ist_fehler_nummer()
 * whether an entry is looked up or passed through.
 */
#include "core/base/konstanten_definitionen_fehler.h"

#include "core/base/konstanten_definitionen.h"

namespace Konstanten_definitionen {

void definiere_fehler() {
    // The index of a message is its error number: entry 0 first, then appended in order.
    fehler_text = QStringList{unbekannter_fehler()};
    // The order is fixed by the fehler_nr_ constants: a message inserted in the middle would shift
    // the later ones, so a new one goes last, as M033.
    fehler_text << falsches_datum() << falscher_betrag() << anzeigeposition_zu_gross() << nur_zahlen()
                << gleiche_konten() << kein_zielkto_haushaltstyp() << keine_datei()
                << fehler_txt_datum_in_der_zukunft() << fehler_txt_posten_nicht_gefunden()
                << fehler_txt_kein_vorjahr_gefunden() << fehler_txt_falsches_zinsdatum()
                << fehler_txt_falsche_buchung() << fehler_txt_kein_quellkonto()
                << fehler_txt_import_format_nicht_aenderbar()
                << fehler_txt_gutschrift_nicht_fuer_ausgabenposten()
                << fehler_txt_kann_nur_daten_aus_dem_Vorjahr_bearbeiten()
                << fehler_txt_waehrungskennzeichnung_3_buchstaben()
                << fehler_txt_waehrungsanzeiger_mindestens_1_Buchstaben() << fehler_txt_doppelte_waehrung()
                << fehler_txt_aktuellen_kurs_eingeben() << fehler_txt_produkt_aus_kurs_und_anzahl_falsch()
                << fehler_txt_kauf_verkauf_muss_gewaehlt_werden() << fehler_txt_waehrung_nicht_gefunden()
                << fehler_txt_zinsberechnung_abgebrochen() << fehler_txt_falsches_qif_format()
                << fehler_txt_isin_falsch() << fehler_txt_keine_isin_wkn()
                << fehler_txt_aktie_nicht_im_datenbestand() << fehler_txt_nicht_genug_aktiendaten()
                << fehler_txt_fehler_bei_dauerauftrag() << fehler_txt_fehler_bei_eingabe_von_Kraftzeugdaten()
                << fehler_txt_posten_wird_bearbeitet();
}

QString fehler_meldung(const QString& fehler_nr) {
    if (fehler_text.isEmpty()) return unbekannter_fehler();
    int index = 0;
    if (fehler_nr.startsWith(QLatin1Char('M'))) {
        bool ok = false;
        // Reads at most three characters after the M: "M012" gives 12, while "M01x" fails to
        // convert and "M033" lies past the end, so both keep index 0.
        const int n = fehler_nr.mid(1, 3).toInt(&ok);
        if (ok && n >= 0 && n < fehler_text.size()) index = n;
    }
    return fehler_text.at(index);
}

bool ist_fehler_nummer(const QString& eintrag) {
    const QString t = eintrag.trimmed();
    // The length test comes first, so at(0) and at(1) are reached only with five or more
    // characters. An empty entry counts as a number.
    return t.size() <= 4 || (t.at(0).toUpper() == QLatin1Char('M') && t.at(1).isDigit());
}

QString fehler_oder_text(const QString& eintrag) {
    // Trimming and capitals let " m012 " match the capital M that fehler_meldung() expects; a
    // message of its own keeps its blanks and case.
    return ist_fehler_nummer(eintrag) ? fehler_meldung(eintrag.trimmed().toUpper()) : eintrag;
}

} // namespace Konstanten_definitionen
