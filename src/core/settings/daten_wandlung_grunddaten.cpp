/*
 * Packs settings lines into the record at the head of a data file and takes them out again. Writer
 * and reader depend on the same order of BS-separated fields, with the filling blanks as the last
 * field, which the reader leaves out. Both fill inf_daten to its full length before indexing it.
 * Once settings have been interpreted, a further record changes only the window positions, unless
 * umlade_flag is set.
 */
#include "core/settings/daten_wandlung_grunddaten.h"

#include "core/settings/einstellungen_datei.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"

#include <QStringList>

#include <algorithm>
#include <utility>

namespace daten_wandlung {

// Only read here and not cleared, so it applies to each record until the code that set it resets
// it.
bool umlade_flag = false;

namespace {

const QChar k_bs(8);
const QChar k_tab(9);
constexpr int k_erste_blockzeile = 3;
constexpr int k_letzte_blockzeile = 29;
constexpr int k_zeile_fensterpositionen = 9;
constexpr int k_fuellzeichen = 512;
const QString k_schluessel_fenster = QStringLiteral("FENSTERPOSITIONEN");

// A text as it may stand in one field of the block: line ends always, and the
// separators the field must not hold, become blanks.
QString feldtext(QString text, bool tab_erlaubt, bool bs_erlaubt) {
    for (QChar& c : text) {
        if (c == QChar(13) || c == QChar(10) || (!tab_erlaubt && c == k_tab) || (!bs_erlaubt && c == k_bs))
            c = QChar(' ');
    }
    return text;
}

void sichere_inf_zeilen() {
    while (Felder_dim::inf_daten.size() < Felder_dim::k_anzahl_inf_zeilen) Felder_dim::inf_daten.append(QString());
}

} // namespace

QString trenne_inf_daten(const QString& zeile) {
    const qsizetype p = zeile.indexOf(QLatin1Char(':'));
    return p < 0 ? QString() : zeile.mid(p + 1);
}

QString normierte_hexzahl(int zahl, int breite) {
    if (breite <= 0) return QString();
    const QString ziffern = QString::number(static_cast<quint32>(zahl), 16).toUpper();
    // With 8 places 20240131 becomes "0134D703"; with 2 places 300, which is 12C, becomes "2C".
    // The prefix must be long enough for the width, since right() returns a shorter text as it is.
    const QString text = (zahl < 0 ? Konstanten_definitionen::e_minus : Konstanten_definitionen::e_null) + ziffern;
    return text.right(breite);
}

void erstes_datum_setzen(int datum) {
    Felder_dim::erstes_datum = QString::number(datum);
    Felder_dim::w_erstes_datum = datum;
    Felder_dim::w_erstes_jahr = datum / 10000;
    Felder_dim::e_first_date = normierte_hexzahl(datum, 8);
}

QString wandele_inf_daten_out() {
    sichere_inf_zeilen();
    Felder_dim::inf_daten[k_zeile_fensterpositionen] = Felder_dim::fensterpositionen_zeile();

    QString nutzlast;
    for (int i = k_erste_blockzeile; i <= k_letzte_blockzeile; ++i)
        nutzlast += feldtext(Felder_dim::inf_daten.at(i), true, false) + k_bs;
    nutzlast += QString(k_fuellzeichen, QLatin1Char(' '));

    const QString cr = Konstanten_definitionen::k_txt_zeilenumbruch_mac;
    // The length counts the characters of the whole payload, separators and blanks included: 1234
    // is written as 001234.
    QString block = QStringLiteral("I") + k_tab + k_bs +
                    QStringLiteral("%1").arg(nutzlast.size(), 6, 10, QLatin1Char('0')) + k_bs + nutzlast + cr;

    block += QStringLiteral("S");
    // Entry 0 is not written, and a missing entry still gets its TAB, so the n-th field stays
    // category n.
    for (int k = 1; k < Felder_dim::k_anzahl_steuer_texte; ++k) {
        const QString text = k < Felder_dim::steuer_texte.size() ? Felder_dim::steuer_texte.at(k) : QString();
        block += k_tab + feldtext(text, false, false);
    }

    if (!Felder_dim::vorgefertigte_eingabe_texte.isEmpty()) {
        block += cr + QStringLiteral("P");
        // Empty texts are skipped, so the rest move up: A, empty, B is written as A, B.
        for (const QString& text : Felder_dim::vorgefertigte_eingabe_texte)
            if (!text.isEmpty()) block += k_tab + feldtext(text, false, true);
    }

    const QStringList& katalog = Konstanten_definitionen::import_beschreibung;
    // Entry 0 is the free format; user formats never start before entry 1 (as the reader expects).
    const int erste = std::max(1, Konstanten_definitionen::start_freie_importbeschreibung);
    if (katalog.size() > erste) {
        block += cr + QStringLiteral("F") + k_tab;
        for (qsizetype i = erste; i < katalog.size(); ++i) block += k_bs + feldtext(katalog.at(i), true, false);
    }
    return block;
}

void wandele_inf_daten_in(const QString& zeile) {
    sichere_inf_zeilen();
    const QStringList felder = zeile.split(k_bs);
    // Field k (counted from 1, felder[k - 1]) is settings line k, for k from 3 to the last
    // field but one; a record with more fields than there are lines gives only those lines.
    const qsizetype letzte = std::min<qsizetype>(felder.size() - 1, Felder_dim::k_anzahl_inf_zeilen - 1);
    // werte_inf_daten_aus sets inf_daten_vorhanden_flag, so when nothing has been interpreted
    // before, the first record is taken in full and the following ones give only window positions.
    if (!Felder_dim::inf_daten_vorhanden_flag || umlade_flag) {
        for (qsizetype k = k_erste_blockzeile; k <= letzte; ++k) Felder_dim::inf_daten[k] = felder.at(k - 1);
        Felder_dim::werte_inf_daten_aus();
        return;
    }
    if (auto lagen = fensterpositionen_im_satz(zeile)) Felder_dim::fenster_grunddaten = std::move(*lagen);
}

std::optional<QStringList> fensterpositionen_im_satz(const QString& zeile) {
    const QStringList felder = zeile.split(k_bs);
    const qsizetype letzte = std::min<qsizetype>(felder.size() - 1, Felder_dim::k_anzahl_inf_zeilen - 1);
    std::optional<QStringList> lagen;
    for (qsizetype k = k_erste_blockzeile; k <= letzte; ++k) {
        // A later matching field replaces an earlier one. section() takes the text between the
        // first and the second colon, so a colon inside the places would cut them short.
        if (felder.at(k - 1).contains(k_schluessel_fenster))
            lagen = Felder_dim::fensterpositionen_aus(felder.at(k - 1).section(QLatin1Char(':'), 1, 1));
    }
    return lagen;
}

} // namespace daten_wandlung
