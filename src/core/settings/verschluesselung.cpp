/*
 * Builds, classifies and checks the stored data-password value, and encodes preference values
 * reversibly. passwort_aktiv_schalten joins a random flag number to an Argon2id hash; zustand
 * takes such a value apart again, first the flag's remainder modulo k_modulus, then the hash.
 * ueberpruefe_passwort picks its check by the form of the value, and erneuerter_wert relies on
 * that check before it moves an older value to the new form. The hash cost is state shared by
 * these functions and set through aufwand_setzen. verschluesseln and entschluesseln work apart
 * from all this and share one position-dependent mask.
 */
#include "core/settings/verschluesselung.h"

#include "core/settings/daten_wandlung_grunddaten.h"

#include <QByteArray>
#include <QCryptographicHash>
#include <QRandomGenerator>

#include <sodium.h>

#include <algorithm>
#include <stdexcept>

namespace Verschluesselung {
namespace {

constexpr int k_laenge_alter_digest = 32; // salt and digest of the older form
constexpr char k_hash_kennung[] = "$argon2id$";
constexpr int k_min_multiplikator = 1000;
// The largest multiplier whose product plus the highest residue still fits an int: 22139005 * 97 +
// 96 = 2147483581, below 2147483647.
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

Aufwand aktueller_aufwand = k_aufwand_standard;

// Both ends are included; bounded leaves out its upper end, hence the + 1.
int zufall(int von, int bis) { return QRandomGenerator::system()->bounded(von, bis + 1); }

void sodium_bereit() {
    // sodium_init returns 1 when the library is already set up, so every value from 0 up is
    // success. The static keeps the outcome of the one call.
    static const bool bereit = sodium_init() >= 0;
    if (!bereit) throw std::runtime_error("libsodium cannot be initialised");
}

// The text as UTF-8; the bytes are wiped when it goes.
class Klartext {
public:
    explicit Klartext(const QString& text) : bytes_(text.toUtf8()) {}
    ~Klartext() { sodium_memzero(bytes_.data(), static_cast<std::size_t>(bytes_.size())); }
    // Copies of a QByteArray share one buffer, and data() on a shared buffer detaches first, so
    // the destructor would wipe a new copy and leave the old bytes. Without copying, the buffer
    // has a single owner.
    Klartext(const Klartext&) = delete;
    Klartext& operator=(const Klartext&) = delete;
    const char* daten() const { return bytes_.constData(); }
    unsigned long long laenge() const { return static_cast<unsigned long long>(bytes_.size()); }

private:
    QByteArray bytes_;
};

QString hex2(int wert) { return QStringLiteral("%1").arg(wert, 2, 16, QLatin1Char('0')).toUpper(); }

char maske(int i) {
    // XOR with the same byte undoes itself, so one mask serves both directions. A change here
    // makes values that are already stored unreadable.
    return static_cast<char>(k_schluessel[i % k_schluessel_laenge] ^ ((i * 29 + 7) & 0xFF));
}

bool ist_hex(const QString& text) {
    // The empty text passes, so each caller tests the length as well.
    for (QChar c : text)
        if (!((c >= u'0' && c <= u'9') || (c >= u'A' && c <= u'F') || (c >= u'a' && c <= u'f'))) return false;
    return true;
}

// The fast digest of the older form: salt as 2 hexadecimal digits and 30 of SHA-256.
QString alter_digest(const QString& text, int salt) {
    const QString salz = hex2(salt);
    const QByteArray digest =
        QCryptographicHash::hash((salz + text).toUtf8(), QCryptographicHash::Sha256).toHex().toUpper();
    return salz + QString::fromLatin1(digest.left(k_laenge_alter_digest - 2));
}

bool ist_neue_form(const QString& wert) {
    return wert.size() > k_laenge_flagzahl &&
           QStringView(wert).mid(k_laenge_flagzahl).startsWith(QLatin1String(k_hash_kennung));
}

bool alte_form_passt(const QString& eingabe, const QString& wert) {
    const QString gespeichert = wert.right(k_laenge_alter_digest);
    bool ok = false;
    // The salt is read as a number and written again by hex2, so a stored "0a" is hashed as "0A",
    // just as alter_digest did when the value was made. Salt 0 is refused.
    const int salt = gespeichert.left(2).toInt(&ok, 16);
    if (!ok || salt <= 0 || salt > 255) return false;
    return alter_digest(eingabe, salt).compare(gespeichert, Qt::CaseInsensitive) == 0;
}

bool hash_passt(const QString& eingabe, const QString& wert) {
    const QByteArray hash = wert.mid(k_laenge_flagzahl).toLatin1();
    // crypto_pwhash_STRBYTES counts the closing zero, so a text of that length or more cannot be a
    // hash made by passwort_berechnen.
    if (hash.size() >= static_cast<qsizetype>(crypto_pwhash_STRBYTES)) return false;
    sodium_bereit();
    const Klartext klar(eingabe);
    return crypto_pwhash_str_verify(hash.constData(), klar.daten(), klar.laenge()) == 0;
}

} // namespace

Aufwand aufwand() { return aktueller_aufwand; }
void aufwand_setzen(Aufwand a) { aktueller_aufwand = a; }

QString passwort_berechnen(const QString& roh) {
    // Normalising comes before the length test: "abc" with a decomposed "ä" is five characters as
    // typed but four here, and yields the empty text.
    const QString text = roh.normalized(QString::NormalizationForm_C);
    if (text.size() < k_min_laenge_passwort) return QString();
    sodium_bereit();
    const Klartext klar(text);
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, klar.daten(), klar.laenge(), aktueller_aufwand.rechenschritte,
                          aktueller_aufwand.speicher) != 0)
        throw std::runtime_error("out of memory while hashing the data password");
    return QString::fromLatin1(hash);
}

QString passwort_aktiv_zahl(bool aktiv, bool schluesselbund) {
    int zahl = zufall(k_min_multiplikator, k_max_multiplikator) * k_modulus;
    // The product alone leaves remainder 0, which means off. A residue of 1 to 48 means on, 49 to
    // 96 on with the keychain: 1000 * 97 + 5 = 97005 leaves 5 and reads as on.
    if (aktiv) {
        zahl += schluesselbund ? zufall(k_rest_schluesselbund_von, k_rest_schluesselbund_bis)
                               : zufall(k_rest_aktiv_von, k_rest_aktiv_bis);
    }
    return daten_wandlung::normierte_hexzahl(zahl, k_laenge_flagzahl);
}

bool flagzahl_lesbar(const QString& wert) {
    return wert.size() >= k_laenge_flagzahl && ist_hex(wert.left(k_laenge_flagzahl));
}

Wertzustand zustand(const QString& wert) {
    if (wert.isEmpty()) return Wertzustand::Aus;
    // A flag that is not eight hexadecimal digits reads as switched on.
    const bool aus = flagzahl_lesbar(wert) && wert.left(k_laenge_flagzahl).toLongLong(nullptr, 16) % k_modulus == 0;
    // The writer puts nothing behind a switched-off flag.
    if (aus) return wert.size() == k_laenge_flagzahl ? Wertzustand::Aus : Wertzustand::Beschaedigt;
    if (ist_alte_form(wert)) return Wertzustand::An;
    if (!ist_neue_form(wert)) return Wertzustand::Beschaedigt;
    const QByteArray hash = wert.mid(k_laenge_flagzahl).toLatin1();
    if (hash.size() >= static_cast<qsizetype>(crypto_pwhash_STRBYTES)) return Wertzustand::Beschaedigt;
    // needs_rehash serves here as a parser. Its results 0 and 1 both count as An, so a hash made
    // at another cost than the current one is not taken for damaged.
    sodium_bereit();
    // -1: the encoded hash does not parse.
    return crypto_pwhash_str_needs_rehash(hash.constData(), aktueller_aufwand.rechenschritte,
                                          aktueller_aufwand.speicher) < 0
               ? Wertzustand::Beschaedigt
               : Wertzustand::An;
}

bool checke_pw_aktiv(const QString& wert) { return zustand(wert) != Wertzustand::Aus; }

namespace {

bool passt(const QString& eingabe, const QString& wert) {
    if (eingabe.size() < k_min_laenge_passwort) return false;
    if (ist_neue_form(wert)) return hash_passt(eingabe, wert);
    if (ist_alte_form(wert)) return alte_form_passt(eingabe, wert);
    return false;
}

} // namespace

// The raw entry gets its second try just when normalising changed it; otherwise a wrong password
// would cost two hash computations with the same outcome.
bool ueberpruefe_passwort(const QString& roh, const QString& wert) {
    const QString eingabe = roh.normalized(QString::NormalizationForm_C);
    // A value made before entries were normalised may hold the entry as it was typed.
    return passt(eingabe, wert) || (eingabe != roh && passt(roh, wert));
}

bool ist_alte_form(const QString& wert) { return wert.size() == k_laenge_alte_form && ist_hex(wert); }

QString erneuerter_wert(const QString& eingabe, const QString& wert) {
    if (!ist_alte_form(wert) || !ueberpruefe_passwort(eingabe, wert)) return wert;
    // The flag number is carried over unchanged, so its remainder, and with it the keychain range,
    // survives the renewal.
    return wert.left(k_laenge_flagzahl) + passwort_berechnen(eingabe);
}

QString passwort_inaktiv_schalten(const QString&) { return passwort_aktiv_zahl(false, false); }

QString passwort_aktiv_schalten(const QString& passwort, bool schluesselbund) {
    if (passwort.size() < k_min_laenge_passwort) return QString();
    return passwort_aktiv_zahl(true, schluesselbund) + passwort_berechnen(passwort);
}

QString verschluesseln(const QString& text) {
    QByteArray klar = text.toUtf8();
    const int laenge = static_cast<int>(klar.size());
    // The length was taken before this padding, so the zero bytes can be cut off again. "Ja" gives
    // the head "0002" and 8 masked bytes, 20 digits in all.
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
    // The byte count must agree with the head: a length of 2 needs the 8 padded bytes, a length of
    // 10 exactly 10. A shortened or extended text ends here.
    if (daten.size() != std::max(laenge, k_min_bloecke)) return QString();
    for (int i = 0; i < daten.size(); ++i) daten[i] = static_cast<char>(daten[i] ^ maske(i));
    return QString::fromUtf8(daten.left(laenge));
}

} // namespace Verschluesselung
