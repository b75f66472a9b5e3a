#include "core/model/daten_wandlung_konverter.h"

#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/zeichensaetze.h"

#include <cmath>

namespace daten_wandlung {
namespace {

const QChar k_marke(8);

} // namespace

QByteArray asci_mac_zu_atari(const QString& text) {
    return zeichensaetze::macroman_zu_atari(zeichensaetze::nach_macroman(text));
}

QByteArray asci_atari_zu_mac(const QByteArray& bytes) {
    return zeichensaetze::atari_zu_macroman(bytes);
}

QByteArray asci_atari_zu_mac(const QString& text) {
    return asci_atari_zu_mac(zeichensaetze::nach_macroman(text));
}

QStringList trenne_csv_felder(const QString& zeile, const QString& trenner) {
    const QString quote = Konstanten_definitionen::k_txt_anfuehrungszeichen();
    QString text = zeile;
    text.remove(k_marke);
    if (trenner.isEmpty()) return {text.remove(quote)};

    QStringList felder;
    qsizetype pos = 0;
    const qsizetype n = text.size();
    while (true) {
        QString feld;
        if (!quote.isEmpty() && text.mid(pos, quote.size()) == quote) {
            const qsizetype inhalt = pos + quote.size();
            qsizetype ende = text.indexOf(quote + trenner, inhalt);
            if (ende < 0) ende = text.indexOf(quote, inhalt);
            if (ende >= 0) {
                feld = text.mid(inhalt, ende - inhalt);
                pos = ende + quote.size();
            } else {
                pos = inhalt;
            }
        }
        const qsizetype naechster = text.indexOf(trenner, pos);
        const qsizetype bis = naechster < 0 ? n : naechster;
        feld += text.mid(pos, bis - pos);
        felder.append(feld.remove(quote));
        if (naechster < 0) break;
        pos = naechster + trenner.size();
    }
    return felder;
}

QString bearbeite_csv_dateien(const QString& zeile, const QString& trenner) {
    if (trenner.isEmpty()) return trenne_csv_felder(zeile, trenner).value(0);
    QStringList felder = trenne_csv_felder(zeile, trenner);
    for (QString& f : felder)
        f.replace(trenner, k_marke);
    return felder.join(trenner);
}

QString csv_feld(const QString& feld, const QString& trenner) {
    return QString(feld).replace(k_marke, trenner);
}

double rechne_cm_in_inch_um(double laenge, int richtung) {
    const double wert = richtung != 0 ? laenge / 2.54 : laenge * 2.54;
    return std::round(wert * 100.0) / 100.0;
}

} // namespace daten_wandlung
