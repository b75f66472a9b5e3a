/*
 * Keeps the catalogue of file formats as TAB-separated description texts and translates between
 * those texts, Format_beschreibung and the rows of a selection list. import_formate fills the
 * shared lists in Konstanten_definitionen; lies takes a description apart and schreibe_editor or
 * schreibe_zuordnung puts one together again. Row numbers, catalogue indexes and the negative
 * numbers for OFX and QIF are converted by format_nummer, which relies on the row order of
 * import_auswahl_zeilen. After a change to the catalogue katalog_geaendert has to be called, so
 * that the menu and the registered listeners follow.
 */
#include "core/import/importformate.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/dienstprogramme_dateidatum.h"
#include "core/base/einstellungs_dialog_texte.h"
#include "core/base/felder_dim.h"
#include "core/base/importzuordnung_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/menuekonstanten_shell.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungs_fenster_texte.h"

#include <QStringDecoder>

#include <algorithm>
#include <map>

namespace KD = Konstanten_definitionen;

namespace Konstanten_definitionen {

// Gets the names from catalogue entry 1 on; while nothing is installed, initialisiere_export_menue
// shows nothing.
std::function<void(const QStringList& namen)> export_menue_anzeige;

// With neu the built-in entries 1 to 6 are written afresh and whatever stood behind them is
// dropped; without it the catalogue stays and only the field names are set again.
void import_formate(bool neu)
{
    const QString tab = k_txt_tab;
    if (neu) {
        // Entry 0 survives the rebuild; value() gives an empty text when the list has no entries
        // yet.
        const QString frei = import_beschreibung.value(0);
        // The layout part reads columns:field separator:field numbers:record separator. Here nine
        // columns are separated by character 9 (TAB), the first eight go to fields 0 to 7 and the
        // last, -1, to none. The record separator is appended per entry.
        const QString lang = QStringLiteral("9:9:0;1;2;3;4;5;6;7;-1:");
        import_beschreibung = QStringList{
            frei,
            Menuekonstanten::k_txt_export_mac_lang() + tab + QStringLiteral("-1:0") + tab + lang + QStringLiteral("013"),
            Menuekonstanten::k_txt_fendral_import() + tab + QStringLiteral("-2:0") + tab +
                QStringLiteral("40:9:14;-1;-1;-1;9;11;-1;-1;10;12;-1;5;-1;-1;-1;-1;-1;-1;0;-1;-1;-1;-1;-1;-1;-1;-1;-1;"
                               "-1;-1;-1;-1;-1;-1;-1;-1;-1;-1;6;7;-1:013"),
            Menuekonstanten::k_txt_solvan_import() + tab + QStringLiteral("-3:0") + tab +
                QStringLiteral("9:9:14;-1;10;12;6;7;5;-1;0:013"),
            allgemeine_text_definitionen::k_txt_fuer_steuerprogramm() + tab + QStringLiteral("-1:0") + tab +
                QStringLiteral("4:9:0;16;5;8:013"),
            Menuekonstanten::k_txt_export_pc_lang() + tab + QStringLiteral("-1:1") + tab + lang + QStringLiteral("13,10"),
            Menuekonstanten::k_txt_export_atari_lang() + tab + QStringLiteral("-1:2") + tab + lang +
                QStringLiteral("13,10"),
        };
        ofx_import_beschreibung = Menuekonstanten::k_txt_export_ofx() + tab + QStringLiteral("-4:1") + tab +
                                  QStringLiteral("0:0:-1:0");
        qif_import_beschreibung = Menuekonstanten::k_txt_export_qif() + tab + QStringLiteral("-5:1") + tab +
                                  QStringLiteral("0:0:-1:0");
        // The first index behind the built-in entries, 7 here; ist_eigenes_format counts from it,
        // so it has to be taken before any own format is appended.
        start_freie_importbeschreibung = static_cast<int>(import_beschreibung.size());
    }

    // The assignments by number below need existing entries, so the list is lengthened first.
    // Numbers that get no name there stay empty in a new list.
    while (import_texte.size() <= Importformate::k_letztes_importfeld)
        import_texte.append(QString());
    const QString quelle = k_txt_quellkonto();
    const QString ziel = k_txt_zielkonto();
    const QString haushalt = k_txt_haushalt();
    const QString betrag = k_txt_betrag();
    const QString waehrung = allgemeine_text_definitionen::k_txt_waehrung();
    const QString blank = QStringLiteral(" ");
    const std::map<int, QString> namen{
        {0, k_txt_datum()},
        {1, haushalt},
        {2, k_txt_untertyp()},
        {3, quelle},
        {4, ziel},
        {5, k_txt_text()},
        {6, betrag + QLatin1Char('/') + Depot_konto_texte::k_txt_kurs()},
        {7, waehrung},
        {9, quelle + blank + k_txt_blz()},
        {10, ziel + blank + k_txt_blz()},
        {11, quelle + blank + k_txt_ktonr()},
        {12, ziel + blank + k_txt_ktonr()},
        {13, k_txt_gutschrift() + QStringLiteral(" (=1)")},
        {16, Einstellungs_dialog::k_txt_steuerart()},
        {17, quelle + blank + betrag},
        {18, quelle + blank + waehrung},
        {19, ziel + blank + betrag},
        {20, ziel + blank + waehrung},
        {21, haushalt + blank + betrag},
        {22, haushalt + blank + waehrung},
        {24, Depot_konto_texte::k_txt_wkn()},
        {27, Depot_konto_texte::k_txt_kurs()},
        {32, k_txt_wiederholung()},
    };
    for (const auto& [nr, name] : namen)
        import_texte[nr] = name;
    // With the flag off these numbers keep the text they had; in a new list that is an empty one,
    // which feldnummer never matches.
    if (Felder_dim::kavelo_30_flag) {
        const std::map<int, QString> neue{
            {23, Depot_konto_texte::k_txt_wertpapier()},
            {25, Depot_konto_texte::k_txt_isin()},
            {26, Depot_konto_texte::k_txt_anzahl_wertpapiere()},
            {28, Depot_konto_texte::k_txt_kurswaehrung()},
            {29, Depot_konto_texte::k_txt_kauf()},
            {30, Depot_konto_texte::k_txt_verkauf()},
            {31, Depot_konto_texte::k_txt_symbol()},
        };
        for (const auto& [nr, name] : neue)
            import_texte[nr] = name;
    }
}

void initialisiere_export_menue()
{
    QStringList namen;
    // Entry 0 is left out, so the name at position k belongs to catalogue entry k + 1.
    for (qsizetype i = 1; i < import_beschreibung.size(); ++i)
        namen << Importformate::name_von(import_beschreibung.at(i));
    if (export_menue_anzeige)
        export_menue_anzeige(namen);
}

} // namespace Konstanten_definitionen

namespace Importformate {
namespace {

using Dienstprogramme::lies_formatzahl;

// The character with this code in the program's text encoding.
QString zeichen(int code)
{
    // Codes below 256 are one byte in k_encoding, so from 128 on the result can differ from the
    // Unicode character of that number. Higher codes are taken directly as UTF-16 units, and a
    // code outside both ranges gives an empty text.
    if (code >= 0 && code < 256)
        return QStringDecoder(KD::k_encoding).decode(QByteArray(1, static_cast<char>(code)));
    if (code >= 256 && code <= 0xffff)
        return QString(QChar(static_cast<char16_t>(code)));
    return QString();
}

QString datum_teil(const Format_beschreibung& f, bool drei_stellen)
{
    // Code 46 becomes "046" with three places and "46" without.
    const QString code = drei_stellen ? QStringLiteral("%1").arg(f.datum_trenner_code, 3, 10, QLatin1Char('0'))
                                      : QString::number(f.datum_trenner_code);
    return code + QLatin1Char(':') + f.datums_folge;
}

QString layout_teil(const Format_beschreibung& f)
{
    QStringList nummern;
    for (int n : f.felder)
        nummern << QString::number(n);
    // The column count is taken from the list itself, so the two cannot disagree: fields 0, 5 and
    // -1 with separators "9" and "13" give "3:9:0;5;-1:13".
    return QString::number(f.felder.size()) + QLatin1Char(':') + f.feld_trenner + QLatin1Char(':') +
           nummern.join(QLatin1Char(';')) + QLatin1Char(':') + f.satz_trenner;
}

QString schreibe(const Format_beschreibung& f, int art, bool drei_stellen)
{
    const QString tab = KD::k_txt_tab;
    // The name is cleaned first because a TAB in it would shift all later parts when lies splits
    // the text.
    QString text = name_bereinigt(f.name) + tab + QString::number(art) + QLatin1Char(':') +
                   QString::number(f.computer) + tab + layout_teil(f);
    if (f.mit_datum)
        text += tab + datum_teil(f, drei_stellen);
    return text;
}

struct Hoerer {
    int token;
    std::function<void()> f;
};
std::vector<Hoerer>& hoerer_liste()
{
    // Being local to the function, the list is built on first use, so a listener may register even
    // while other static objects are still being set up.
    static std::vector<Hoerer> liste;
    return liste;
}

} // namespace

std::vector<int> spalten_felder(const QString& spalten, const QString& feldnummern)
{
    // The clamp keeps a negative or huge count in a description from reserving memory or looping
    // without bound.
    const int anzahl = std::clamp(lies_formatzahl(spalten), 0, k_max_spalten);
    const QStringList items = feldnummern.split(QLatin1Char(';'));
    std::vector<int> felder;
    felder.reserve(static_cast<std::size_t>(anzahl));
    for (int i = 0; i < anzahl; ++i) {
        // The count decides the length, not the list: "4" with "0;16" gives 0, 16, -1, -1, and
        // numbers beyond the count are ignored.
        const QString item = items.value(i).trimmed();
        felder.push_back(item.isEmpty() ? -1 : lies_formatzahl(item));
    }
    return felder;
}

Format_beschreibung lies(const QString& beschreibung)
{
    // value() yields an empty text for each missing part, so a short or damaged description is
    // read without failing. Splitting at TAB and ":" works because separators are stored as
    // character codes, a colon as 58.
    const QStringList teile = beschreibung.split(KD::k_txt_tab);
    Format_beschreibung f;
    f.name = teile.value(0);
    const QStringList art = teile.value(1).split(QLatin1Char(':'));
    f.art = lies_formatzahl(art.value(0));
    f.computer = lies_formatzahl(art.value(1));
    const QStringList layout = teile.value(2).split(QLatin1Char(':'));
    f.feld_trenner = layout.value(1);
    f.felder = spalten_felder(layout.value(0), layout.value(2));
    f.satz_trenner = layout.value(3);
    const QString datum = teile.value(3);
    // Only a non-empty fourth part sets mit_datum, and schreibe adds that part only when the flag
    // is set, so a description without date details keeps its three parts.
    if (!datum.isEmpty()) {
        f.mit_datum = true;
        f.datum_trenner_code = lies_formatzahl(datum.section(QLatin1Char(':'), 0, 0));
        f.datums_folge = datum.section(QLatin1Char(':'), 1, 1);
    }
    return f;
}

QString schreibe_editor(const Format_beschreibung& format)
{
    return schreibe(format, format.art, true);
}

QString schreibe_zuordnung(const Format_beschreibung& format)
{
    // format.art is not carried over, the text always says -1. As the date separator is also
    // unpadded here, the result can differ from schreibe_editor's for the same format, which
    // counts where auswahl_zeile compares whole texts.
    return schreibe(format, -1, false);
}

QString trenner_zeichen(const QString& code)
{
    if (!code.contains(QLatin1Char(',')))
        return zeichen(lies_formatzahl(code));
    // "13,10" gives CR and LF; anything behind a second comma is ignored.
    return zeichen(lies_formatzahl(code.section(QLatin1Char(','), 0, 0))) +
           zeichen(lies_formatzahl(code.section(QLatin1Char(','), 1, 1)));
}

QString trenner_code(const QString& trenner)
{
    QStringList codes;
    // Writes the UTF-16 value of each character, so CR LF becomes "13,10" and an empty separator
    // an empty code.
    for (QChar c : trenner)
        codes << QString::number(c.unicode());
    return codes.join(QLatin1Char(','));
}

QStringList trenner_zeilen()
{
    // The order has to match the list in trenner_von_zeile, since the row number is all that
    // connects a caption with its separator.
    return {QStringLiteral("TAB"), QStringLiteral("C/R (MAC)"), QStringLiteral("NL (PC)"), QStringLiteral("C/R NL"),
            QStringLiteral(" : "), QStringLiteral(" ; "), QStringLiteral(",")};
}

QString trenner_von_zeile(int zeile)
{
    static const QStringList trenner{QStringLiteral("\t"), QStringLiteral("\r"), QStringLiteral("\n"),
                                     QStringLiteral("\r\n"), QStringLiteral(":"), QStringLiteral(";"),
                                     QStringLiteral(",")};
    // A row outside the list gives an empty text.
    return trenner.value(zeile);
}

int zeile_von_code(const QString& code)
{
    if (code.contains(QLatin1Char(','))) {
        const bool crlf = lies_formatzahl(code.section(QLatin1Char(','), 0, 0)) == 13 &&
                          lies_formatzahl(code.section(QLatin1Char(','), 1, 1)) == 10;
        // Row 3 is the only separator of two characters; any other pair has no row.
        return crlf ? 3 : -1;
    }
    const int wert = lies_formatzahl(code);
    // Row 3 is skipped because only its first character would be compared. The bound is the length
    // of the list in trenner_von_zeile, as at(0) needs a non-empty text. Code 59 ends at row 5, an
    // unlisted code at -1.
    for (int zeile = 0; zeile < 7; ++zeile)
        if (zeile != 3 && trenner_von_zeile(zeile).at(0).unicode() == wert)
            return zeile;
    return -1;
}

QString name_bereinigt(const QString& name)
{
    QString ergebnis = name;
    // Taken out anywhere in the name, not just at its ends: TAB separates the parts of a
    // description. A name made only of such characters and blanks ends up empty.
    for (char16_t c : {u'\t', u'\r', u'\n', char16_t(7), char16_t(8)})
        ergebnis.remove(QChar(c));
    return ergebnis.trimmed();
}

QString name_von(const QString& beschreibung)
{
    return beschreibung.section(KD::k_txt_tab, 0, 0);
}

QString art_text(int art)
{
    switch (art) {
    case 1: return Menuekonstanten::k_txt_dauerauftraege();
    case 2: return Depot_konto_texte::k_txt_aktien_daten();
    case 3: return ImportZuordnung_texte::K_txt_Waehrungen();
    // Takes in 0 and the negative kinds of the built-in entries as well, so those are shown as
    // bookings.
    default: return Depot_konto_texte::k_txt_buchungen();
    }
}

bool ist_katalog_index(int index)
{
    return index >= 0 && index < KD::import_beschreibung.size();
}

bool ist_eigenes_format(int index)
{
    // The lower bound of 1 keeps entry 0 from counting as an own format even while
    // start_freie_importbeschreibung is 0.
    return ist_katalog_index(index) && index >= std::max(1, KD::start_freie_importbeschreibung);
}

QStringList import_auswahl_zeilen()
{
    QStringList zeilen{ImportZuordnung_texte::k_txt_freies_format()};
    for (qsizetype i = 1; i < KD::import_beschreibung.size(); ++i)
        zeilen << name_von(KD::import_beschreibung.at(i));
    // With N as the last catalogue index, OFX stands in row N + 1 and QIF in row N + 2;
    // format_nummer and auswahl_zeile count on exactly this order.
    zeilen << name_von(KD::ofx_import_beschreibung) << name_von(KD::qif_import_beschreibung);
    return zeilen;
}

int format_nummer(int zeile, int grenze)
{
    if (zeile <= 0 || zeile > grenze + 2)
        return 0;
    // With grenze 6, row 6 gives 6, row 7 gives -1 (OFX) and row 8 gives -2 (QIF); row 0 and rows
    // from 9 on have already given 0.
    return zeile <= grenze ? zeile : grenze - zeile;
}

QString auswahl_format(int zeile, int grenze)
{
    const int n = format_nummer(zeile, grenze);
    if (n == -1)
        return KD::ofx_import_beschreibung;
    if (n == -2)
        return KD::qif_import_beschreibung;
    // grenze comes from the caller and need not fit the current catalogue, so the index is checked
    // against the real size; the free format, n = 0, gives an empty text.
    return n > 0 && n < KD::import_beschreibung.size() ? KD::import_beschreibung.at(n) : QString();
}

int auswahl_zeile(const QString& format)
{
    if (format.isEmpty())
        return 0;
    const int grenze = static_cast<int>(KD::import_beschreibung.size()) - 1;
    for (int zeile = 1; zeile <= grenze + 2; ++zeile)
        if (auswahl_format(zeile, grenze) == format)
            return zeile;
    return 0;
}

int feldnummer(const QString& name)
{
    // Unnamed fields are empty texts in import_texte, so an empty name would otherwise find the
    // first of them.
    if (name.isEmpty())
        return -1;
    const auto& texte = KD::import_texte;
    for (qsizetype k = 0; k < texte.size() && k <= k_letztes_importfeld; ++k)
        if (texte.at(k) == name)
            return static_cast<int>(k);
    return -1;
}

void katalog_geaendert()
{
    auto& jahre = Felder_dim::haushalts_daten;
    // The catalogue change is noted on the first loaded year through its speicher_flag; without a
    // loaded year only the menu and the listeners are told.
    if (!jahre.empty() && jahre.front())
        jahre.front()->speicher_flag = true;
    KD::initialisiere_export_menue();
    // The loop runs over a copy because a listener may register or sign off during its call, which
    // would invalidate iterators of the list itself. One signed off during the round can still be
    // called in it.
    const std::vector<Hoerer> kopie = hoerer_liste();
    for (const Hoerer& h : kopie)
        if (h.f)
            h.f();
}

int bei_aenderung(std::function<void()> hoerer)
{
    static int naechster = 0;
    // Tokens start at 1 and are not handed out again when a listener leaves, so 0 can stand for
    // "not registered". The caller has to keep the token for aenderung_abmelden.
    hoerer_liste().push_back({++naechster, std::move(hoerer)});
    return naechster;
}

void aenderung_abmelden(int token)
{
    // An unknown or already removed token changes nothing.
    std::erase_if(hoerer_liste(), [token](const Hoerer& h) { return h.token == token; });
}

} // namespace Importformate
