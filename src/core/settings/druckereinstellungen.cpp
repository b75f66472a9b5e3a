#include "core/settings/druckereinstellungen.h"

#include "core/settings/einstellungen_datei.h"
#include "core/base/konstanten_definitionen.h"

#include <QStringList>
#include <QtEndian>

namespace Felder_dim {
namespace {

namespace K = Konstanten_definitionen;

const QChar k_nul(0);
const QChar k_bs(8);
const QChar k_tab(9);
const QChar k_cr(13);
const QChar k_lf(10);
const QLatin1Char k_komma(',');

constexpr int k_blockgroesse = 256;
constexpr int k_max_laenge = 255;     // what one length byte can say
constexpr int k_erstes_blockfeld = 6; // index of item 7, the length byte

struct Einrichtungs_block {
    QByteArray bytes = QByteArray(k_blockgroesse, '\0');
    int werte = 0; // 16-bit values read
};

Einrichtungs_block lies_block(const QStringList& felder) {
    Einrichtungs_block block;
    if (felder.size() <= k_erstes_blockfeld) return block;
    block.bytes[0] = static_cast<char>(fuehrende_zahl(felder.at(k_erstes_blockfeld)) & 0xFF);
    for (qsizetype j = k_erstes_blockfeld + 1; j < felder.size(); ++j) {
        if (felder.at(j).isEmpty()) break;
        const int offset = 1 + 2 * block.werte;
        if (offset + 2 > k_blockgroesse) break;
        qToLittleEndian(static_cast<qint16>(fuehrende_zahl(felder.at(j))), block.bytes.data() + offset);
        ++block.werte;
    }
    return block;
}

QString xml_form() {
    QString einrichtung = K::ps;
    einrichtung.replace(k_cr, k_tab);
    einrichtung.replace(k_lf, k_bs);
    return K::text_font + k_komma + QString::number(K::textgroesse) + k_nul + einrichtung;
}

QString numerische_form() {
    QString text;
    for (int rand : K::raender_definitionen) text += QString::number(rand) + k_komma;
    text += QString::number(K::textgroesse) + k_komma;
    text += K::text_font + k_komma;

    // The setup text as a length-prefixed string in a block 10 bytes longer than the text.
    // A text longer than one length byte can say is not written (length 0).
    const QByteArray einrichtung = K::ps.toUtf8();
    const int laenge = einrichtung.size() <= k_max_laenge ? static_cast<int>(einrichtung.size()) : 0;
    QByteArray block(einrichtung.size() + 10, '\0');
    block[0] = static_cast<char>(laenge);
    std::copy(einrichtung.begin(), einrichtung.begin() + laenge, block.begin() + 1);
    text += QString::number(laenge) + k_komma;
    // i up to the length itself, so that the last byte of an odd length is written too.
    for (int i = 1; i <= laenge; i += 2)
        text += QString::number(qFromLittleEndian<qint16>(block.constData() + i)) + k_komma;
    return text;
}

void lies_xml_form(const QString& text) {
    const QStringList felder = text.split(k_komma);
    if (!felder.value(0).isEmpty()) K::text_font = felder.value(0);
    if (felder.size() > 1 && !felder.at(1).isEmpty()) K::textgroesse = fuehrende_zahl(felder.at(1));

    const qsizetype anfang = text.indexOf(k_nul);
    if (anfang < 0) return;
    const qsizetype ende = text.indexOf(k_nul, anfang + 1);
    QString einrichtung = text.mid(anfang + 1, ende < 0 ? -1 : ende - anfang - 1);
    if (einrichtung.isEmpty()) return;
    einrichtung.replace(k_bs, k_lf);
    einrichtung.replace(k_tab, k_cr);
    K::ps = einrichtung;
}

void lies_numerische_form(const QString& text) {
    const QStringList felder = text.split(k_komma);
    for (int i = 0; i < 4; ++i) K::raender_definitionen[i] = fuehrende_zahl(felder.value(i));
    K::textgroesse = fuehrende_zahl(felder.value(4));
    K::text_font = felder.value(5);

    // The setup text comes back only when the values hold all its bytes.
    const Einrichtungs_block block = lies_block(felder);
    const int laenge = static_cast<unsigned char>(block.bytes.at(0));
    if (laenge > 0 && 2 * block.werte >= laenge) K::ps = QString::fromUtf8(block.bytes.mid(1, laenge));
}

} // namespace

QString uebernehme_druckereinstellungen() { return K::macos_x_printflag ? xml_form() : numerische_form(); }

void werte_druckereinstellungen_aus(const QString& text) {
    if (K::macos_x_printflag)
        lies_xml_form(text);
    else
        lies_numerische_form(text);
}

QByteArray druck_einrichtungs_block(const QString& text) { return lies_block(text.split(k_komma)).bytes; }

} // namespace Felder_dim
