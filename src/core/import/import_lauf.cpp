#include "core/import/import_lauf.h"

#include "core/base/dienstprogramme_werkzeuge.h"
#include "core/base/importzuordnung_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/meldungen.h"
#include "core/base/zeichensaetze.h"
#include "core/import/dateizerlegung.h"
#include "core/import/import_pruefungen.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace Importverarbeitung {

std::function<QString()> importdatei_waehlen;
std::function<std::optional<Formatzuordnung::Ergebnis>()> kursformat_festlegen;

namespace {

namespace KD = Konstanten_definitionen;
namespace IT = ImportZuordnung_texte;

bool ist_zeilenende(QChar c)
{
    return c == u'\r' || c == u'\n';
}

// The record without line ends at its ends; a run of line ends inside it becomes one blank.
QString ohne_zeilenenden(const QString& satz)
{
    if (!satz.contains(u'\r') && !satz.contains(u'\n'))
        return satz;
    qsizetype a = 0, e = satz.size();
    while (a < e && ist_zeilenende(satz[a]))
        ++a;
    while (e > a && ist_zeilenende(satz[e - 1]))
        --e;
    QString ergebnis;
    ergebnis.reserve(e - a);
    const QStringView v(satz);
    qsizetype i = a;
    while (i < e) {
        qsizetype j = i;
        while (j < e && !ist_zeilenende(v[j]))
            ++j;
        ergebnis.append(v.mid(i, j - i));
        if (j == e)
            break;
        ergebnis.append(u' ');
        while (j < e && ist_zeilenende(v[j]))
            ++j;
        i = j;
    }
    return ergebnis;
}

// An imported value holds no control character: each becomes a blank (the year file has no
// escaping for them). A value without one is not copied.
QString ohne_steuerzeichen(QString wert)
{
    const auto steuerzeichen = [](QChar c) { return c.unicode() < 0x20 || c.unicode() == 0x7f; };
    if (std::none_of(wert.cbegin(), wert.cend(), steuerzeichen))
        return wert;
    for (QChar& c : wert)
        if (steuerzeichen(c))
            c = u' ';
    return wert;
}

// The character set the run reads a file's bytes in, chosen from all of them as
// zeichensaetze::importtext chooses it: 3 UTF-8 (always after a byte order mark, whose length
// goes into *bom), 1 Windows ANSI, 2 Atari, 0 MacRoman (also for a computer outside 0 to 3,
// so that its bytes stand as they came). ansi_statt_utf8 is set when a UTF-8 format meets
// bytes that are no UTF-8 and Windows ANSI is chosen instead.
int zeichensatz_der_datei(const QByteArray& bytes, int computer, qsizetype* bom, bool* ansi_statt_utf8 = nullptr)
{
    constexpr qsizetype k_bom_laenge = 3;  // EF BB BF
    *bom = Dateizerlegung::hat_utf8_bom(bytes) ? k_bom_laenge : 0;
    const int erkannt = Dateizerlegung::erkannter_computer(bytes, computer);
    // A format for UTF-8 files meeting bytes that are no UTF-8: Windows ANSI has a character
    // for each of them.
    if (erkannt == zeichensaetze::k_computer_utf8 && Dateizerlegung::kein_utf8(bytes)) {
        if (ansi_statt_utf8)
            *ansi_statt_utf8 = true;
        return 1;
    }
    return erkannt >= 1 && erkannt <= zeichensaetze::k_computer_utf8 ? erkannt : 0;
}

// Bytes (a whole file or a piece of it) in a character set zeichensatz_der_datei chose.
QString im_zeichensatz(QByteArrayView bytes, int satz)
{
    switch (satz) {
    case zeichensaetze::k_computer_utf8: return QString::fromUtf8(bytes);
    case 1: return zeichensaetze::von_windows_ansi(bytes);
    case 2: return zeichensaetze::von_macroman(zeichensaetze::atari_zu_macroman(bytes.toByteArray()));
    default: return zeichensaetze::von_macroman(bytes);
    }
}

// The text of a file's bytes in the run's character set (see werte_importdaten_aus).
QString dekodierter_text(const QByteArray& bytes, int computer)
{
    qsizetype bom = 0;
    const int satz = zeichensatz_der_datei(bytes, computer, &bom);
    return im_zeichensatz(QByteArrayView(bytes).sliced(bom), satz);
}

bool gleich(const QString& a, const char* b)
{
    return a.compare(QLatin1String(b), Qt::CaseInsensitive) == 0;
}

// Kind of entry: a line that is no booking (sums, statements).
bool keine_buchung(const QString& art)
{
    for (const char* t : {"16", "17", "20", "2", "Sammler", "Ordner", "Saldo", "Kontoauszug"})
        if (gleich(art, t))
            return true;
    return false;
}

// Kind of entry: money coming into the imported account.
bool eingang(const QString& art)
{
    for (const char* t : {"5", "7", "Scheckannahme", "Zahlungseingang"})
        if (gleich(art, t))
            return true;
    return false;
}

// Kind of entry: money leaving the imported account.
bool ausgang(const QString& art)
{
    for (const QStringView t : {u"3", u"Zahlungsausgang", u"Lastschrift", u"Basislastschrift", u"Belastung",
                                u"Abbuchung", u"Kartenzahlung", u"Überweisung", u"Dauerauftrag"})
        if (art.compare(t, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Line ends as an editor counts them: CR LF, LF and a lone CR each end one line.
qsizetype zeilenenden(QStringView text, qsizetype von, qsizetype bis)
{
    qsizetype n = 0;
    for (qsizetype i = von; i < bis; ++i) {
        if (text[i] == u'\n')
            ++n;
        else if (text[i] == u'\r' && (i + 1 >= text.size() || text[i + 1] != u'\n'))
            ++n;
    }
    return n;
}

// The step for each record cut from ganz at anfang: zeile becomes the line of its first
// character that is no line end (gezaehlt: where in ganz the counting of line ends stands; it
// moves on to that character). The record without line ends, or none when it is blank.
std::optional<QString> satz_mit_zeile(QStringView ganz, qsizetype anfang, const QString& satz, qsizetype& gezaehlt,
                                      int& zeile)
{
    qsizetype inhalt = 0;
    while (inhalt < satz.size() && ist_zeilenende(satz[inhalt]))
        ++inhalt;
    zeile += static_cast<int>(zeilenenden(ganz, gezaehlt, anfang + inhalt));
    gezaehlt = anfang + inhalt;
    QString rein = ohne_zeilenenden(satz);
    if (rein.trimmed().isEmpty())
        return std::nullopt;
    return rein;
}

void melden(Import_daten& lauf, const QString& text, const QString& erklaerung = QString())
{
    lauf.meldung = text;
    meldungen::meldung(text, erklaerung);
}

// The records of a decoded text or of a file's bytes, split, checked and added to the run
// one after the other (defined below).
void satzweise_importieren(Import_daten& lauf, QString text);
void satzweise_importieren(Import_daten& lauf, const QByteArray& bytes);

bool ohne_buchungen(const Import_daten& lauf)
{
    return lauf.import_typ == -4 || lauf.import_typ == -5;
}

void abschliessen(Import_daten& lauf)
{
    konsolodiere_fehler(lauf);
    lauf.zerlegte_daten_vorhanden = true;
}

void verarbeiten(Import_daten& lauf, const QString& text, bool dekodiert)
{
    if (ohne_buchungen(lauf) && dekodiert)
        saetze_aufnehmen(text, lauf);
    else if (ohne_buchungen(lauf))
        werte_importdaten_aus(text, lauf);
    else if (dekodiert)
        satzweise_importieren(lauf, text);
    else
        satzweise_importieren(lauf, zeichensaetze::nach_macroman(text));
    abschliessen(lauf);
}

// The chosen import file read, and decoded piece by piece straight from its bytes.
void datei_verarbeiten(Import_daten& lauf)
{
    const QString pfad = importdatei_waehlen ? importdatei_waehlen() : QString();
    if (pfad.isEmpty())
        return;
    std::optional<QByteArray> bytes = datei_bytes_lesen(pfad, &lauf.meldung);
    if (!bytes || bytes->isEmpty())
        return;
    if (ohne_buchungen(lauf))
        saetze_aufnehmen(dekodierter_text(*bytes, lauf.computer), lauf);
    else
        satzweise_importieren(lauf, *bytes);
    abschliessen(lauf);
}

Import_daten lauf_ausfuehren(int format_index, QString text, bool dekodiert)
{
    Import_daten lauf;
    if (format_index == -1 || format_index == -2) {
        lauf.e_steuerung = format_index == -1 ? KD::ofx_import_beschreibung : KD::qif_import_beschreibung;
        import_steuerung_auswerten(QString(), lauf);
        melden(lauf, IT::k_txt_ofx_qif_nicht_gelesen());
        if (!text.isEmpty())
            verarbeiten(lauf, text, dekodiert);
        return lauf;
    }
    if (format_index < 0) {
        lauf.anzahl_stellen = 2;
        std::optional<Formatzuordnung::Ergebnis> e;
        if (kursformat_festlegen)
            e = kursformat_festlegen();
        if (e) {
            lauf.e_steuerung = e->beschreibung;
            lauf.e_datums_trenner = e->datums_trenner;
        }
        import_steuerung_auswerten(QString(), lauf);
        if (e && !e->text.isEmpty())
            verarbeiten(lauf, e->text, true);
        return lauf;
    }
    if (format_index >= KD::import_beschreibung.size()) {
        melden(lauf, IT::k_txt_format_nicht_vorhanden());
        return lauf;
    }
    lauf.e_steuerung = KD::import_beschreibung[format_index];
    import_steuerung_auswerten(QString(), lauf);
    if (text.isEmpty())
        datei_verarbeiten(lauf);
    else
        verarbeiten(lauf, text, dekodiert);
    return lauf;
}

} // namespace

std::optional<QByteArray> datei_bytes_lesen(const QString& pfad, QString* meldung)
{
    auto fehler = [&](const QString& text, const QString& erklaerung) -> std::optional<QByteArray> {
        meldungen::meldung(text, erklaerung);
        if (meldung)
            *meldung = text;
        return std::nullopt;
    };
    // Opened without waiting: a pipe or a device would otherwise hold the program in open or read.
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return fehler(IT::k_txt_datei_nicht_lesbar() + pfad, QString::fromLocal8Bit(std::strerror(errno)));
    struct stat info {};
    if (::fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        ::close(fd);
        return fehler(IT::k_txt_keine_gewoehnliche_datei() + pfad, QString());
    }
    if (info.st_size > k_max_dateigroesse) {
        ::close(fd);
        return fehler(IT::k_txt_datei_zu_gross() + pfad, QString());
    }
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    QFile datei;
    if (!datei.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fehler(IT::k_txt_datei_nicht_lesbar() + pfad, datei.errorString());
    }
    // Room for the size the file has, and one byte more to see that it grew since.
    QByteArray bytes(std::min<qint64>(info.st_size, k_max_dateigroesse) + 1, Qt::Uninitialized);
    qint64 gelesen = 0;
    while (gelesen <= k_max_dateigroesse) {
        if (gelesen == bytes.size())
            bytes.resize(std::min<qint64>(2 * bytes.size(), k_max_dateigroesse + 1));
        const qint64 n = datei.read(bytes.data() + gelesen, bytes.size() - gelesen);
        if (n < 0)
            return fehler(IT::k_txt_datei_nicht_lesbar() + pfad, datei.errorString());
        if (n == 0)
            break;
        gelesen += n;
    }
    bytes.truncate(gelesen);
    if (bytes.size() > k_max_dateigroesse)
        return fehler(IT::k_txt_datei_zu_gross() + pfad, QString());
    return bytes;
}

Import_daten& werte_importdaten_aus(const QString& text, Import_daten& lauf)
{
    return saetze_aufnehmen(dekodierter_text(zeichensaetze::nach_macroman(text), lauf.computer), lauf);
}

Import_daten& saetze_aufnehmen(const QString& text, Import_daten& lauf)
{
    lauf.daten.clear();
    const QString trenner = lauf.e_zeilen_trenner.isEmpty() ? QStringLiteral("\n") : lauf.e_zeilen_trenner;
    // Records end at the separator or, under CR LF, also at a lone CR: their places say where.
    const Dateizerlegung::Satzgrenzen g = Dateizerlegung::satzgrenzen(text, trenner, lauf.e_daten_trenner, true);
    const QStringView ganz(text);
    qsizetype gezaehlt = 0;
    int zeile = 1;
    lauf.e_daten.reserve(lauf.e_daten.size() + static_cast<qsizetype>(g.saetze.size()));
    for (const auto& [anfang, laenge] : g.saetze) {
        std::optional<QString> rein = satz_mit_zeile(ganz, anfang, text.mid(anfang, laenge), gezaehlt, zeile);
        if (!rein)
            continue;
        lauf.e_daten << std::move(*rein);
        lauf.e_daten_zeilen.push_back(zeile);
    }
    return lauf;
}

namespace {

// The split and checks of one raw record after the other, for one run.
struct Satzimport {
    explicit Satzimport(Import_daten& l) : lauf(l)
    {
        // The flags follow from the columns alone.
        for (int j = 0; j < spalten; ++j) {
            if (feld_von(j) < 0)
                continue;
            mit_betrag = mit_betrag || index_von(j) == Z::f_betrag;
            switch (index_von(j)) {
            case Z::f_datum: muster.datum_flag = true; break;
            case Z::f_haushaltstyp: case Z::f_quellkonto: case Z::f_zielkonto:
            case Z::f_blz_quelle: case Z::f_kontonr_quelle: case Z::f_blz_ziel: case Z::f_kontonr_ziel:
                muster.konten_flag = true;
                break;
            case Z::f_betrag: case Z::f_betrag2: case Z::f_betrag3: case Z::f_kurs: case Z::f_quellbetrag:
                muster.betrags_flag = true;
                break;
            case Z::f_anzahl: muster.aktien_flag = muster.betrags_flag = true; break;
            case Z::f_aktien_name: case Z::f_isin: case Z::f_wkn: case Z::f_symbol:
                muster.aktien_flag = true;
                break;
            default: break;
            }
        }
    }

    int feld_von(int j) const
    {
        return j < static_cast<int>(lauf.w_steuerung.size()) ? lauf.w_steuerung[j] : -1;
    }
    int index_von(int j) const
    {
        const auto& index = lauf.index_zerlegter_datensatz;
        return j < static_cast<int>(index.size()) ? index[j] : -1;
    }

    // The raw record from line zeile: its checked record joins the run unless it is no booking.
    void aufnehmen(const QString& roh, int zeile)
    {
        bool offen = false;
        const QStringList felder = Dateizerlegung::felder(roh, trenner, &offen);
        Z satz = muster;
        satz.datensatz_zerlegt.reserve(felder_zuletzt);
        if (offen)
            satz.e_fehler << IT::k_txt_offenes_anfuehrungszeichen();
        bool verworfen = false;
        std::optional<QString> art;  // the kind of entry, when the format has its column
        bool gutschrift_gegeben = false;  // a credit column named the direction
        for (int j = 0; j < spalten; ++j) {
            const int f = feld_von(j);
            if (f < 0)
                continue;
            const int s = index_von(j);
            QString wert = ohne_steuerzeichen(felder.value(j)).trimmed();
            if (f >= 9 && f <= 12)
                wert = Dienstprogramme::entferne_trenner(wert, QStringLiteral(" "));
            if (!csv && wert.startsWith(quote) && wert.endsWith(quote))
                wert = wert.size() <= quote.size() ? QString() : wert.mid(quote.size(), wert.size() - 2 * quote.size());
            switch (s) {
            case Z::f_text:
                wert.replace(QChar(0x25CA), u' ');
                break;
            case Z::f_kauf_verkauf:
                // An empty buy or sell column leaves the other's marker.
                if (wert.isEmpty())
                    continue;
                wert = f == 29 ? QStringLiteral("0") : QStringLiteral("1");
                break;
            case Z::f_vorzeichen:
                // A credit column: "1" credits the imported account, "0" debits it; any
                // other value leaves the sign to the amount.
                wert = wert == QLatin1String("1") ? QStringLiteral("0")
                       : wert == QLatin1String("0") ? QStringLiteral("1")
                                                    : QString();
                gutschrift_gegeben = gutschrift_gegeben || !wert.isEmpty();
                break;
            case Z::f_zeilenart:
                if (keine_buchung(wert))
                    verworfen = true;
                art = wert;
                // An incoming payment credits the imported account.
                satz.setze(Z::f_vorzeichen, eingang(wert) ? QStringLiteral("0") : QStringLiteral("1"));
                break;
            default:
                break;
            }
            if (s > 0)
                satz.setze(s, wert);
        }
        if (verworfen)
            return;
        satz.zeile = zeile;
        // A line without the amount its format has a column for (a cut or shifted line).
        if (mit_betrag && satz.feld(Z::f_betrag).isEmpty())
            satz.e_fehler << KD::fehler_nr_betrag();
        if (satz.betrags_flag) {
            checke_betraege(satz, lauf.anzahl_stellen);
            checke_waehrungen(satz);
        }
        // An unsigned amount whose kind of entry names no direction is not booked on a guess.
        const QString& betrag = satz.datensatz_zerlegt.at(Z::f_betrag);
        if (art && !gutschrift_gegeben && !eingang(*art) && !ausgang(*art) && !betrag.isEmpty() &&
            !betrag.startsWith(u'-') && !betrag.startsWith(u'M'))
            satz.e_fehler << (art->isEmpty() ? IT::k_txt_buchungsart_fehlt()
                                             : IT::k_txt_buchungsart_unbekannt().arg(*art));
        if (satz.datum_flag)
            checke_dati(satz, lauf, &dati);
        if (satz.konten_flag)
            bestimme_konten(satz, &suche);
        if (satz.aktien_flag)
            bestimme_aktie(satz);
        felder_zuletzt = satz.datensatz_zerlegt.belegt();
        satz.datensatz_zerlegt.packen();  // read only from now on
        lauf.daten.push_back(std::move(satz));
    }

    Import_daten& lauf;
    const QString trenner = lauf.e_daten_trenner;
    const bool csv = trenner == QLatin1String(",") || trenner == QLatin1String(";");
    const QString quote = KD::k_txt_anfuehrungszeichen();
    const int spalten = lauf.anzahl_daten_felder + 1;
    Z muster;  // the flags, which follow from the columns alone
    bool mit_betrag = false;
    Namenssuche suche;
    Datumssuche dati;
    int felder_zuletzt = 0;  // fields the last record filled: room for as many in the next
};

} // namespace

Import_daten& ascii_import(Import_daten& lauf)
{
    Satzimport import(lauf);
    lauf.daten.reserve(lauf.daten.size() + static_cast<std::size_t>(lauf.e_daten.size()));
    for (qsizetype i = 0; i < lauf.e_daten.size(); ++i) {
        const QString roh = std::exchange(lauf.e_daten[i], QString());  // not kept past its split
        const bool mit_zeile = i < static_cast<qsizetype>(lauf.e_daten_zeilen.size());
        import.aufnehmen(roh, mit_zeile ? lauf.e_daten_zeilen[i] : static_cast<int>(i) + 1);
    }
    lauf.e_daten.clear();
    lauf.e_daten_zeilen.clear();
    return lauf;
}

qsizetype stueckgroesse = qsizetype{1} << 18;

namespace {

// Cuts the records off a text that comes in pieces, where saetze_aufnehmen cuts the whole
// text, and hands each with its line to the run's import. Only the text not yet cut for
// certain is kept.
class Satzfolge {
public:
    explicit Satzfolge(Import_daten& lauf)
        : trenner_(lauf.e_zeilen_trenner.isEmpty() ? QStringLiteral("\n") : lauf.e_zeilen_trenner),
          feld_trenner_(lauf.e_daten_trenner), import_(lauf)
    {
        lauf.daten.clear();
        lauf.e_daten.clear();
        lauf.e_daten_zeilen.clear();
    }

    // The next piece of the text; ende: the text ends with it. Returns the records so far.
    std::size_t stueck(QString text, bool ende)
    {
        if (rest_.isEmpty())
            rest_ = std::move(text);
        else
            rest_ += text;
        const Dateizerlegung::Satzgrenzen g =
            Dateizerlegung::satzgrenzen(rest_, trenner_, feld_trenner_, ende);
        const QStringView ganz(rest_);
        for (std::size_t k = 0; k < g.fertig; ++k) {
            const auto [anfang, laenge] = g.saetze[k];
            const std::optional<QString> rein =
                satz_mit_zeile(ganz, anfang, ganz.mid(anfang, laenge).toString(), gezaehlt_, zeile_);
            if (rein)
                import_.aufnehmen(*rein, zeile_);
        }
        if (ende) {
            rest_ = QString();
        } else {
            const qsizetype schnitt = g.fertig < g.saetze.size() ? g.saetze[g.fertig].first : rest_.size();
            zeile_ += static_cast<int>(zeilenenden(ganz, gezaehlt_, schnitt));
            gezaehlt_ = 0;
            rest_ = rest_.sliced(schnitt);
        }
        return import_.lauf.daten.size();
    }

private:
    const QString trenner_;
    const QString feld_trenner_;
    Satzimport import_;
    QString rest_;           // the text from the first record not yet cut for certain
    qsizetype gezaehlt_ = 0; // in rest_: line ends before it are counted
    int zeile_ = 1;
};

// Feeds the units (bytes or characters) of a text from ab on to the records a piece at a time.
// A piece ends after a line end, so that no character and no CR LF is cut; text_von gives
// the text of the units from von to bis.
template <class Einheiten, class Text>
void stueckweise(Import_daten& lauf, const Einheiten& einheiten, qsizetype ab, Text&& text_von)
{
    const qsizetype n = einheiten.size();
    Satzfolge folge(lauf);
    if (ab >= n) {
        folge.stueck(QString(), true);
        return;
    }
    for (qsizetype von = ab; von < n;) {
        qsizetype bis = std::min(n, von + std::max<qsizetype>(1, stueckgroesse));
        for (; bis < n; ++bis)
            if (einheiten[bis - 1] == u'\n' || (einheiten[bis - 1] == u'\r' && einheiten[bis] != u'\n'))
                break;
        const std::size_t saetze = folge.stueck(text_von(von, bis), bis == n);
        // Room for the records the rest will likely bring, so that the list is not moved
        // (and held twice) when it is full.
        if (bis < n && saetze > 0) {
            const double je_einheit = static_cast<double>(saetze) / static_cast<double>(bis - ab);
            const double rest = static_cast<double>(n - ab);
            const auto erwartet = static_cast<std::size_t>(je_einheit * rest * 1.0625) + 16;
            if (lauf.daten.capacity() < erwartet)
                lauf.daten.reserve(erwartet);
        }
        von = bis;
    }
}

void satzweise_importieren(Import_daten& lauf, QString text)
{
    stueckweise(lauf, text, 0, [&](qsizetype von, qsizetype bis) {
        return von == 0 && bis == text.size() ? text : text.sliced(von, bis - von);
    });
}

void satzweise_importieren(Import_daten& lauf, const QByteArray& bytes)
{
    // The character set follows from all the bytes, as in dekodierter_text; each piece is
    // then read in it.
    qsizetype ab = 0;
    bool ansi = false;
    const int satz = zeichensatz_der_datei(bytes, lauf.computer, &ab, &ansi);
    // Said once for the file, before its records are checked.
    if (ansi)
        meldungen::meldung(IT::k_txt_kein_utf8_als_ansi());
    stueckweise(lauf, bytes, ab, [&](qsizetype von, qsizetype bis) {
        return im_zeichensatz(QByteArrayView(bytes).sliced(von, bis - von), satz);
    });
}

} // namespace

Import_daten importieren(int format_index, const QString& text)
{
    return lauf_ausfuehren(format_index, text, false);
}

Import_daten importieren_dekodiert(int format_index, const QString& text)
{
    return lauf_ausfuehren(format_index, text, true);
}

} // namespace Importverarbeitung
