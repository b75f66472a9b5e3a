#include "core/settings/verschluesselung.h"

#include "core/settings/daten_wandlung_grunddaten.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>

#include <algorithm>

namespace Verschluesselung {
namespace {

constexpr int k_laenge_flagzahl = 8;
constexpr int k_laenge_digest = 32; // salt and digest
constexpr int k_min_multiplikator = 1000;
constexpr int k_max_multiplikator = (0x7FFFFFFF - (k_modulus - 1)) / k_modulus;
constexpr int k_rest_aktiv_von = 1;
constexpr int k_rest_aktiv_bis = 48;
constexpr int k_rest_schluesselbund_von = 49;
constexpr int k_rest_schluesselbund_bis = k_modulus - 1;

// The one key of the preference cipher.
constexpr char k_schluessel[] = "KVLO-pref-7c3e19";
constexpr int k_schluessel_laenge = sizeof(k_schluessel) - 1;
constexpr int k_min_bloecke = 8;  // enciphered bytes at least
constexpr int k_laenge_kopf = 4;  // hexadecimal digits of the plain length

int zufall(int von, int bis) { return QRandomGenerator::global()->bounded(von, bis + 1); }

QString hex2(int wert) { return QStringLiteral("%1").arg(wert, 2, 16, QLatin1Char('0')).toUpper(); }

char maske(int i) {
    return static_cast<char>(k_schluessel[i % k_schluessel_laenge] ^ ((i * 29 + 7) & 0xFF));
}

bool ist_hex(const QString& text) {
    for (QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'))) return false;
    return true;
}

} // namespace

QString passwort_berechnen(const QString& text, int salt) {
    if (salt <= 0) salt = zufall(1, 255);
    if (salt > 255) salt = 255;
    if (text.size() < 5) return QString();
    const QString salz = hex2(salt);
    const QByteArray digest =
        QCryptographicHash::hash((salz + text).toUtf8(), QCryptographicHash::Sha256).toHex().toUpper();
    return salz + QString::fromLatin1(digest.left(k_laenge_digest - 2));
}

QString passwort_aktiv_zahl(bool aktiv, bool schluesselbund) {
    int zahl = zufall(k_min_multiplikator, k_max_multiplikator) * k_modulus;
    if (aktiv) {
        zahl += schluesselbund ? zufall(k_rest_schluesselbund_von, k_rest_schluesselbund_bis)
                               : zufall(k_rest_aktiv_von, k_rest_aktiv_bis);
    }
    return daten_wandlung::normierte_hexzahl(zahl, k_laenge_flagzahl);
}

bool checke_pw_aktiv(const QString& wert) {
    const QString kopf = wert.left(k_laenge_flagzahl);
    qint64 zahl = 0;
    for (QChar c : kopf) {
        if (!ist_hex(QString(c))) break;
        zahl = zahl * 16 + QString(c).toInt(nullptr, 16);
    }
    return zahl % k_modulus != 0;
}

bool ueberpruefe_passwort(const QString& eingabe, const QString& wert) {
    if (wert.size() < k_laenge_digest) return false;
    const QString gespeichert = wert.right(k_laenge_digest);
    bool ok = false;
    const int salt = gespeichert.left(2).toInt(&ok, 16);
    if (!ok || salt <= 0) return false;
    const QString berechnet = passwort_berechnen(eingabe, salt);
    return !berechnet.isEmpty() && berechnet.compare(gespeichert, Qt::CaseInsensitive) == 0;
}

QString passwort_inaktiv_schalten(const QString& text) {
    return passwort_aktiv_zahl(false, false) + passwort_berechnen(text, 0);
}

QString passwort_aktiv_schalten(const QString& passwort, bool schluesselbund) {
    return passwort_aktiv_zahl(true, schluesselbund) + passwort_berechnen(passwort, 0);
}

QString verschluesseln(const QString& text) {
    QByteArray klar = text.toUtf8();
    const int laenge = static_cast<int>(klar.size());
    if (klar.size() < k_min_bloecke) klar.append(k_min_bloecke - klar.size(), '\0');
    for (int i = 0; i < klar.size(); ++i) klar[i] = static_cast<char>(klar[i] ^ maske(i));
    return QStringLiteral("%1").arg(laenge, k_laenge_kopf, 16, QLatin1Char('0')).toUpper() +
           QString::fromLatin1(klar.toHex().toUpper());
}

QString entschluesseln(const QString& text) {
    if (text.size() < k_laenge_kopf + 2 * k_min_bloecke || text.size() % 2 != 0 || !ist_hex(text))
        return QString();
    const int laenge = text.left(k_laenge_kopf).toInt(nullptr, 16);
    QByteArray daten = QByteArray::fromHex(text.mid(k_laenge_kopf).toLatin1());
    if (daten.size() != std::max(laenge, k_min_bloecke)) return QString();
    for (int i = 0; i < daten.size(); ++i) daten[i] = static_cast<char>(daten[i] ^ maske(i));
    return QString::fromUtf8(daten.left(laenge));
}

} // namespace Verschluesselung
