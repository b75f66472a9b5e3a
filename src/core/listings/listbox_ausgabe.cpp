#include "core/listings/listbox_ausgabe.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/dienstprogramme_werkzeuge.h"
#include "core/base/felder_dim.h"
#include "core/base/meldungen.h"
#include "core/base/zeichensaetze.h"

#include <array>

using Stringfunktionen::Mid_str;
using Stringfunktionen::Space;

namespace {

// The text as the characters the output encoding can hold, one character per byte; a line
// break or other control character inside a cell becomes a blank.
QString kodiert(QString text)
{
    for (QChar& c : text)
        if (c.unicode() < 0x20)
            c = QLatin1Char(' ');
    return zeichensaetze::von_macroman(zeichensaetze::nach_macroman(text));
}

QString ohne_rand_blanks(const QString& text)
{
    qsizetype a = 0, e = text.size();
    while (a < e && text[a] == QLatin1Char(' '))
        ++a;
    while (e > a && text[e - 1] == QLatin1Char(' '))
        --e;
    return text.mid(a, e - a);
}

} // namespace

void listbox_ausgabe::berechne_text_laenge(int breite)
{
    w_len_datum = 11;
    w_len_betrag = 16;
    w_len_waehrung = 3;
    w_len_wiederholung = 5;
    w_len_end_dauer_datum = 11;
    const int n = std::max(anzahl_spalten, 0) + 1;
    w_len.assign(static_cast<std::size_t>(n), 0);
    e_text = QStringList(n, QString());
    static constexpr std::array<int, 9> breit{11, 20, 20, 20, 20, 55, 18, 0, 0};
    static constexpr std::array<int, 9> schmal{11, 6, 6, 6, 6, 16, 18, 0, 0};
    static constexpr std::array<int, 9> dauer_breit{11, 4, 11, 20, 20, 20, 20, 55, 18};
    static constexpr std::array<int, 9> dauer_schmal{11, 4, 11, 4, 4, 4, 4, 8, 18};
    const std::array<int, 9>& tabelle =
        breite >= 76 ? breit : breite >= 1 ? schmal : breite >= -74 ? dauer_breit : dauer_schmal;
    for (int j = 0; j < n && j < 9; ++j)
        w_len[static_cast<std::size_t>(j)] = tabelle[static_cast<std::size_t>(j)];
    int fuss = 0;
    for (int j = 0; j < n; ++j) {
        e_text[j] = Space(w_len[static_cast<std::size_t>(j)] + 1);
        if (j < n - 1)
            fuss += w_len[static_cast<std::size_t>(j)] + 1;
    }
    const QString seite = kodiert(allgemeine_text_definitionen::k_txt_seite());
    const int a = static_cast<int>((fuss - seite.size()) / 2);
    e_seitennummer = Mid_str(Space(fuss), seite, a, 0);
    pos_seiten_nummer = a + static_cast<int>(seite.size()) + 1;
}

QList<QByteArray> listbox_ausgabe::zeilen_listung(int breite)
{
    berechne_text_laenge(breite);
    const int r = static_cast<int>(anzeige.zeilen.size());
    const int l = breite >= 1 ? anzahl_spalten - 2 : anzahl_spalten - 1;
    const int letzte = l + 1;

    // A line of fields: columns 0..l left-aligned, column l + 1 right-aligned.
    const auto zeile = [&](const QStringList& zellen, const QString& anhang) {
        QString text;
        for (int j = 0; j <= l; ++j)
            text += Mid_str(e_text.value(j), kodiert(zellen.value(j)), 1, w_len[static_cast<std::size_t>(j)]);
        if (letzte >= 0 && letzte < static_cast<int>(w_len.size()))
            text += (e_text.value(letzte) + kodiert(zellen.value(letzte)) + anhang)
                        .right(w_len[static_cast<std::size_t>(letzte)] + 1);
        return ohne_rand_blanks(text);
    };
    const QString kopf = zeile(anzeige.koepfe, QStringLiteral("  "));

    QList<QByteArray> aus;
    const auto schreibe = [&aus](const QString& text) { aus << zeichensaetze::nach_macroman(text); };
    int seite = 0;
    const auto seitenzeile = [&] {
        ++seite;
        const QString t = Mid_str(e_seitennummer, QString::number(seite), pos_seiten_nummer, 4);
        schreibe(t.left(pos_seiten_nummer + 5));
    };
    if (zeilen_pro_seite < 1)
        zeilen_pro_seite = r;
    const bool seiten = Felder_dim::seiten_zeilen_fuer_datei > 0;
    int k = -1;
    for (int z = 0; z < r; ++z) {
        if (k >= zeilen_pro_seite || k < 0) {
            if (k > 0) {
                schreibe(QString());
                seitenzeile();
                schreibe(QString());
            }
            schreibe(ueberschrift);
            schreibe(QString());
            schreibe(kopf);
            k = 0;
        }
        schreibe(zeile(anzeige.zeilen[static_cast<std::size_t>(z)], QString()));
        if (seiten)
            ++k;
    }
    if (seiten) {
        for (; k <= zeilen_pro_seite; ++k)
            schreibe(QString());
        schreibe(QString());
        seitenzeile();
    }
    return aus;
}

bool listbox_ausgabe::ausgabe(int breite, const Listbox_inhalt& liste, const QString& titel, int modus)
{
    const QString pfad = meldungen::dienst().datei_sichern(QString(), QStringLiteral("Kavelo.txt"));
    if (pfad.isEmpty())
        return false;
    anzeige = liste;
    ueberschrift = kodiert(titel);
    zeilen_pro_seite = Felder_dim::seiten_zeilen_fuer_datei - 6;
    anzahl_spalten = static_cast<int>(liste.koepfe.size()) - 1;
    if (modus != 0)
        return false;
    QByteArray bytes;
    for (const QByteArray& z : zeilen_listung(breite))
        bytes += z + '\n';
    QString fehler;
    if (!Dienstprogramme::sicher_speichern(pfad, bytes, QString(), &fehler)) {
        meldungen::meldung(listbox_ausgabe_texte::k_txt_textdatei_nicht_geschrieben() + pfad, fehler);
        return false;
    }
    return true;
}
