/*
 * Reads a PDF with byte searches and regular expressions instead of a PDF library, so it
 * understands only the notation it looks for. The file's bytes are cut into numbered objects with
 * their streams inflated; the character maps among them become tables from glyph code to text, and
 * the page streams are then decoded through the table of the font in force. The page size needs
 * none of this and comes straight from the raw bytes. A file that can't be opened counts as empty
 * and gives an empty size or list, not an error.
 */
#pragma once
// The page size a PDF file gives its first page, in points, and the texts it draws, read back
// from the file as the program's print surface writes it.
#include <QByteArray>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QtEndian>

namespace pdf_seite {

inline QByteArray inhalt(const QString& pfad)
{
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// The first page's size; empty when it names none.
inline QSizeF groesse(const QString& pfad)
{
    const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("/MediaBox \\[0 0 ([0-9.]+) ([0-9.]+)\\]"))
                                          .match(QString::fromLatin1(inhalt(pfad)));
    return m.hasMatch() ? QSizeF(m.captured(1).toDouble(), m.captured(2).toDouble()) : QSizeF();
}

// Object number -> its dictionary and its stream's bytes (inflated where compressed).
struct Objekt {
    QByteArray lexikon;
    QByteArray strom;
};

inline QHash<int, Objekt> objekte(const QByteArray& pdf)
{
    QHash<int, Objekt> o;
    static const QRegularExpression kopf(QStringLiteral("(\\d+) 0 obj\\b"));
    // Latin-1 turns each byte into exactly one character, so a match position in the text is also
    // the byte offset in pdf.
    const QString text = QString::fromLatin1(pdf);
    for (auto it = kopf.globalMatch(text); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const qsizetype anfang = m.capturedEnd();
        const qsizetype ende = pdf.indexOf("endobj", anfang);
        // An object without an end is cut off, and the scan stops with what it has so far.
        if (ende < 0)
            break;
        Objekt obj;
        const QByteArray koerper = pdf.mid(anfang, ende - anfang);
        const qsizetype s = koerper.indexOf("stream");
        obj.lexikon = s >= 0 ? koerper.left(s) : koerper;
        if (s >= 0) {
            // Skips the word "stream" and the one line end after it, CR LF or LF; left in, those
            // bytes would spoil the inflating.
            qsizetype d = s + 6;
            if (koerper.mid(d, 2) == "\r\n")
                d += 2;
            else if (koerper.mid(d, 1) == "\n")
                ++d;
            QByteArray daten = koerper.mid(d, koerper.lastIndexOf("endstream") - d);
            if (obj.lexikon.contains("/FlateDecode")) {
                // qUncompress() expects four bytes with the unpacked size, high byte first, before
                // the data, and a PDF stream has none. The size is estimated generously: 100
                // packed bytes give 100 * 64 + 4096 = 10496.
                QByteArray mit_laenge(4, '\0');
                qToBigEndian<quint32>(static_cast<quint32>(daten.size() * 64 + 4096), mit_laenge.data());
                daten = qUncompress(mit_laenge + daten);
            }
            obj.strom = daten;
        }
        o.insert(m.captured(1).toInt(), obj);
    }
    return o;
}

// A font's character map: glyph code -> its text.
inline QHash<uint, QString> zeichen(const QByteArray& cmap)
{
    QHash<uint, QString> z;
    const QString t = QString::fromLatin1(cmap);
    const auto zahl = [](const QString& h) { return h.toUInt(nullptr, 16); };
    // Reads four hex digits for each UTF-16 unit, so "00480069" becomes "Hi". A remainder shorter
    // than four digits is dropped.
    const auto text = [](const QString& h) {
        QString s;
        for (int i = 0; i + 4 <= h.size(); i += 4)
            s += QChar(static_cast<char16_t>(h.mid(i, 4).toUShort(nullptr, 16)));
        return s;
    };
    static const QRegularExpression bereich(QStringLiteral("beginbfrange(.*?)endbfrange"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression liste(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*\\[([^\\]]*)\\]"));
    static const QRegularExpression folge(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
    static const QRegularExpression hex(QStringLiteral("<([0-9A-Fa-f]+)>"));
    for (auto b = bereich.globalMatch(t); b.hasNext();) {
        QString teil = b.next().captured(1);
        // Ranges with a list name a text for each code: <0003> <0005> [<0041> <0042> <0043>] gives
        // 3 = A, 4 = B, 5 = C.
        for (auto l = liste.globalMatch(teil); l.hasNext();) {
            const QRegularExpressionMatch m = l.next();
            uint c = zahl(m.captured(1));
            for (auto h = hex.globalMatch(m.captured(3)); h.hasNext(); ++c)
                z.insert(c, text(h.next().captured(1)));
        }
        // The lists must go first, because three entries inside the brackets look just like a
        // range with start, end and target.
        teil.remove(liste);
        for (auto f = folge.globalMatch(teil); f.hasNext();) {
            const QRegularExpressionMatch m = f.next();
            const QString ziel = text(m.captured(3));
            // Here only the first text is given and its last character counts up: <0003> <0005>
            // <0041> also gives A, B, C. An empty target is skipped, as back() needs a character.
            for (uint c = zahl(m.captured(1)); c <= zahl(m.captured(2)) && !ziel.isEmpty(); ++c)
                z.insert(c, QString(ziel.chopped(1) + QChar(ziel.back().unicode() + (c - zahl(m.captured(1))))));
        }
    }
    static const QRegularExpression einzeln(QStringLiteral("beginbfchar(.*?)endbfchar"),
                                            QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression paar(QStringLiteral("<([0-9A-Fa-f]+)>\\s*<([0-9A-Fa-f]+)>"));
    for (auto b = einzeln.globalMatch(t); b.hasNext();)
        for (auto p = paar.globalMatch(b.next().captured(1)); p.hasNext();) {
            const QRegularExpressionMatch m = p.next();
            z.insert(zahl(m.captured(1)), text(m.captured(2)));
        }
    return z;
}

// The texts the file draws, one for each text object of its pages in the order drawn (a blank's
// glyph, which the fonts share with the tab, read as a blank).
inline QStringList texte(const QString& pfad)
{
    const QHash<int, Objekt> o = objekte(inhalt(pfad));
    // The fonts by the names the pages give them.
    QHash<QString, QHash<uint, QString>> schriften;
    static const QRegularExpression verweis(QStringLiteral("/ToUnicode (\\d+) 0 R"));
    static const QRegularExpression name(QStringLiteral("/(\\w+) (\\d+) 0 R"));
    static const QRegularExpression font_lexikon(QStringLiteral("/Font\\s*<<([^>]*)>>"));
    for (const Objekt& obj : o) {
        const QRegularExpressionMatch f = font_lexikon.match(QString::fromLatin1(obj.lexikon));
        if (!f.hasMatch())
            continue;
        // Follows a font from the page to its map: "/F1 7 0 R" leads to object 7, whose /ToUnicode
        // entry names the object with the map. A font without one is left out, and text set in it
        // is not read.
        for (auto n = name.globalMatch(f.captured(1)); n.hasNext();) {
            const QRegularExpressionMatch m = n.next();
            const QRegularExpressionMatch v = verweis.match(QString::fromLatin1(o.value(m.captured(2).toInt()).lexikon));
            if (v.hasMatch())
                schriften.insert(m.captured(1), zeichen(o.value(v.captured(1).toInt()).strom));
        }
    }
    QStringList texte;
    // Picks the four things that matter from a page stream: the start and end of a text object, a
    // font choice, and a hex string. Strings written in parentheses are not read.
    static const QRegularExpression teil(QStringLiteral("\\bBT\\b|\\bET\\b|/(\\w+)\\s+[0-9.]+\\s+Tf|<([0-9A-Fa-f]*)>"));
    for (const Objekt& obj : o) {
        if (!obj.strom.contains("BT"))
            continue;
        // Points into schriften, which is complete by now; inserting a font during this loop could
        // leave the pointer dangling.
        const QHash<uint, QString>* schrift = nullptr;
        QString text;
        bool offen = false;
        for (auto it = teil.globalMatch(QString::fromLatin1(obj.strom)); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(0) == QLatin1String("BT")) {
                offen = true;
                text.clear();
            } else if (m.captured(0) == QLatin1String("ET")) {
                // A text object that drew nothing readable adds no entry.
                if (offen && !text.isEmpty())
                    texte << text;
                offen = false;
            } else if (m.capturedLength(1) > 0) {
                // An unknown font sets the pointer to null, so its glyph codes are skipped and not
                // read through the previous font's table.
                schrift = schriften.contains(m.captured(1)) ? &schriften[m.captured(1)] : nullptr;
            } else if (offen && schrift) {
                const QString h = m.captured(2);
                // Each glyph code takes four hex digits. A code that the map lacks yields an empty
                // text and drops out.
                for (int i = 0; i + 4 <= h.size(); i += 4)
                    text += schrift->value(h.mid(i, 4).toUInt(nullptr, 16)).replace(QLatin1Char('\t'), QLatin1Char(' '));
            }
        }
    }
    return texte;
}

} // namespace pdf_seite
