// The year data file: loading, with the checks that keep a damaged file from being saved over.
#include "core/base/programm_sperre.h"
#include "core/model/aktien.h"
#include "core/model/aktienverwaltung.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/dateiabbild.h"
#include "core/base/datum.h"
#include "core/base/dienstprogramme_datum.h"
#include "core/base/dienstprogramme_werkzeuge.h"
#include "core/model/dienstprogramme_buchungsnummer.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/meldungen.h"
#include "core/base/menuekonstanten_shell.h"
#include "core/base/speicher_vorrat.h"
#include "core/base/transl.h"
#include "core/base/zeichensaetze.h"
#include "core/model/daten_wandlung_aktien.h"
#include "core/model/daten_wandlung_buchung.h"
#include "core/model/daten_wandlung_felder.h"
#include "core/settings/daten_wandlung_grunddaten.h"
#include "core/settings/grunddaten_block.h"
#include "core/model/daten_wandlung_posten.h"
#include "core/model/kavelo_daten_texte.h"
#include "core/model/daten_wandlung_waehrung.h"
#include "core/model/jahresdatei_pruefung.h"
#include "core/model/kavelo_daten.h"
#include "core/model/kavelo_daten_intern.h"
#include "core/model/summen_probe.h"
#include "core/model/waehrungs_daten.h"
#include "core/model/waehrungsverwaltung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <exception>
#include <iterator>
#include <unordered_map>
#include <unordered_set>

#include <cstdio>
#include <sys/stat.h>

namespace {

namespace KD = Konstanten_definitionen;
using daten_wandlung::felder::k_tab;

constexpr std::int64_t k_kuerzeste_volle_nummer = 100000000000; // twelve digits

// The loaded year set that stands first in the year list is the working year; a load while
// no other year is loaded counts as the first load.
bool ist_arbeitsjahr(const KAVELO_daten* daten) {
    const auto& liste = Felder_dim::haushalts_daten;
    if (!liste.empty() && liste.front().get() == daten) return true;
    return std::none_of(liste.begin(), liste.end(), [daten](const std::unique_ptr<KAVELO_daten>& d) {
        return d && d.get() != daten && d->gueltiges_jahr >= 1900;
    });
}

// Restores the loading flag however the load ends.
class Ladesperre {
public:
    Ladesperre() { Felder_dim::lade_flag = true; }
    ~Ladesperre() { Felder_dim::lade_flag = false; }
    Ladesperre(const Ladesperre&) = delete;
    Ladesperre& operator=(const Ladesperre&) = delete;
};

} // namespace

namespace {

namespace T = KAVELO_daten_texte;
namespace P = jahresdatei_pruefung;

// The outcome of reading one year file into a set.
struct Lesung {
    enum class Art { Fehlt, Gut, Teilweise, Fehler };
    Art art = Art::Fehlt;
    QString grund;           // why it failed (German)
    bool lesefehler = false; // a reader or a step after the last line failed
    qsizetype zeile = 0;     // line of the failure; 0: none or after the last line
    std::vector<qsizetype> nicht_gelesen;
    // Of those, the lines whose booking or standing order was taken all the same; of these, the
    // lines holding a standing order, which only a year whose file carries them writes again.
    std::vector<qsizetype> behalten;
    std::vector<qsizetype> behaltene_auftraege;
    std::vector<qsizetype> behaltene_buchungen;
    // Of behalten, the lines run on into the next whose cut-off record was left out.
    std::vector<qsizetype> abgeschnitten;
    // Of nicht_gelesen, the lines that were or may have held a booking (and bookings not put in).
    std::vector<qsizetype> buchungszeilen;
    dateizugriff::Dateistand stand;
    bool ohne_pruefzeilen = false; // of the older form, never checked
    QStringList auffaellig;        // what such a file shows of damage although it loads
    // Codes that bookings or standing orders of a file the program wrote name, no line defining them.
    QStringList codes_ohne_waehrung;
    std::optional<QStringList> fensterlagen; // what its settings record holds
};

// Whether a booking of the file was left out: a line not read and not taken that was or may
// have held one, or a cut-off record of a line run on into the next.
bool buchung_entfallen(const Lesung& l) {
    if (!l.abgeschnitten.empty()) return true;
    return std::any_of(l.buchungszeilen.begin(), l.buchungszeilen.end(), [&l](qsizetype z) {
        return std::find(l.behalten.begin(), l.behalten.end(), z) == l.behalten.end();
    });
}

// The year that the base name ends with; 0 for the template or a name without one.
int jahr_des_namens(const QString& basis) {
    const QStringView ende = QStringView(basis).right(4);
    if (ende.size() != 4) return 0;
    for (const QChar c : ende)
        if (!c.isDigit()) return 0;
    return ende.toInt();
}

bool gleiche_datei(const QString& a, const QString& b) {
    struct stat sa {}, sb {};
    if (::stat(QFile::encodeName(a).constData(), &sa) != 0 || ::stat(QFile::encodeName(b).constData(), &sb) != 0)
        return false;
    if (sa.st_dev == sb.st_dev && sa.st_ino == sb.st_ino) return true;
    if (sa.st_size != sb.st_size) return false;
    QFile fa(a), fb(b);
    return fa.open(QIODevice::ReadOnly) && fb.open(QIODevice::ReadOnly) && fa.readAll() == fb.readAll();
}

bool hat_gueltige_pruefzeilen(const QString& pfad) {
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return false;
    return P::pruefe(datei.readAll()).befund == P::Befund::Gueltig;
}

// What an interrupted save left beside the year's files, found by the names only this
// program's saves make (Dienstprogramme::neue_fassung_von, zweiter_name_von): whole copies of
// the data, dealt with while this program holds the data folder's lock. Every other file
// there is the user's and stays as it is. The new bytes never replaced the file and go. The
// old file's second name on its way to the backup is the version between the file and the
// backup when the save was cut off after the replacement: it becomes the backup when its
// check lines hold and it is newer (or the copy kept before the first checked save, when that
// is missing); otherwise it goes.
void raeume_reste_auf(const QString& basis) {
    const QFileInfo info(basis);
    if (!Programm_sperre::haelt(info.absolutePath())) return;
    const QString kvd = basis + QStringLiteral(".kvd");
    const QString kvb = basis + QStringLiteral(".kvb");
    Dienstprogramme::entferne_reste_von(kvd);
    // The older backup's copy, written once before the rotation replaced it.
    Dienstprogramme::entferne_reste_von(kvb + P::k_endung_vor_umstellung);

    QStringList ziele{kvb};
    const QDir ordner(info.absolutePath());
    const QString zweiter = QLatin1String(Dienstprogramme::k_endung_zweiter_name);
    for (const QLatin1StringView endung : {P::k_endung_vor_umstellung, P::k_endung_abgelehnt}) {
        const QString kopie = QFileInfo(kvd).fileName() + endung;
        const QRegularExpression muster(QStringLiteral("^%1(-[0-9]+)?%2$")
                                            .arg(QRegularExpression::escape(kopie), QRegularExpression::escape(zweiter)));
        for (const QString& name : ordner.entryList({kopie + QStringLiteral("*") + zweiter}, QDir::Files | QDir::Hidden))
            if (muster.match(name).hasMatch()) ziele << ordner.filePath(name.chopped(zweiter.size()));
    }

    for (const QString& ziel : ziele) {
        const QString rest = Dienstprogramme::zweiter_name_von(ziel);
        if (!QFileInfo(rest).isFile()) continue;
        // Something else than a file stands where the copy belongs (a folder): the copy stays.
        const QFileInfo z(ziel);
        if ((z.exists() || z.isSymLink()) && !z.isFile()) continue;
        bool nachholen = !gleiche_datei(rest, kvd);
        if (nachholen && ziel == kvb) {
            const QFileInfo r(rest), b(kvb);
            nachholen = hat_gueltige_pruefzeilen(rest) && (!b.isFile() || r.lastModified() >= b.lastModified());
        } else if (nachholen) {
            nachholen = !QFileInfo::exists(ziel);
        }
        if (nachholen) {
            // A copy that cannot take its place is kept as it is.
            if (::rename(QFile::encodeName(rest).constData(), QFile::encodeName(ziel).constData()) == 0)
                Felder_dim::e_protokoll.append(QStringLiteral("laden: %1 wird zu %2").arg(rest, ziel));
            continue;
        }
        QFile::remove(rest);
    }
}

// A date YYYYMMDD with a possible month and day, in the year when one is given.
bool datum_im_jahr(int datum, int jahr) {
    const int monat = datum / 100 % 100;
    const int tag = datum % 100;
    return datum >= 10000101 && datum <= 99991231 && (jahr <= 0 || datum / 10000 == jahr) && monat >= 1 &&
           monat <= 12 && tag >= 1 && tag <= 31;
}

// Lines met before, by two independent hashes of their bytes (the bytes themselves are given
// back while the file is read).
struct Doppelte_zeilen {
    std::unordered_map<std::size_t, std::uint32_t> gesehen;
    std::vector<qsizetype> nummern;
    void zeile(QByteArrayView bytes, qsizetype nummer) {
        const std::uint32_t crc = dateizugriff::crc32(bytes);
        const auto [stelle, neu] = gesehen.emplace(qHash(bytes, 0x5bd1e995u), crc);
        if (!neu && stelle->second == crc) nummern.push_back(nummer);
    }
};

// The first twenty of a finding's entries, "…" for the rest.
QString aufzaehlung(QStringList eintraege) {
    if (eintraege.size() > 20) {
        eintraege.resize(20);
        eintraege << QStringLiteral("…");
    }
    return eintraege.join(QStringLiteral(", "));
}

} // namespace

namespace {

// 1. The file's bytes and their check lines. Nothing of the set changes here: a missing file,
// a folder, a file of NUL bytes, a cut file or one whose check line does not match leave it as
// it was. False when the load ends here (l tells why).
bool pruefe_datei(const QString& pfad, dateiabbild::Abbild& puffer, P::Ergebnis& pruefung, Lesung& l) {
    const QFileInfo info(pfad);
    if (info.isDir()) {
        l.art = Lesung::Art::Fehler;
        l.grund = T::k_txt_ordner_statt_datei();
        return false;
    }
    if (!info.exists()) return false;
    l.art = Lesung::Art::Fehler;
    {
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly)) {
            l.grund = datei.errorString();
            return false;
        }
        // The booking texts (at most twice the bytes, where they keep UTF-16) and the records
        // (about the bytes again); the file's own bytes are mapped.
        speicher_vorrat::bereitstellen(static_cast<std::size_t>(std::max<qint64>(datei.size(), 0)) * 3);
        const int fehler = puffer.lesen(datei);
        if (fehler != 0 || datei.error() != QFileDevice::NoError) {
            l.grund = datei.error() != QFileDevice::NoError ? datei.errorString() : dateizugriff::fehlertext(fehler, pfad);
            return false;
        }
    }
    const QByteArrayView roh = puffer.bytes();
    l.stand = dateizugriff::stand_ohne_pruefsumme(pfad);
    if (!roh.isEmpty() && roh.at(0) == '\0') {
        l.stand.pruefsumme = dateizugriff::crc32(roh);
        l.grund = T::k_txt_nullbytes();
        return false;
    }
    // Where the file's ends show it whole, its lines are read once, by the load itself.
    pruefung = P::pruefe_enden(roh);
    // The checksum of the whole file goes on from that of the check, where there was one.
    if (pruefung.befund == P::Befund::Gueltig && pruefung.nur_cr) {
        const char* summe = pruefung.letzte_zeile.data();
        l.stand.pruefsumme = dateizugriff::crc32(QByteArrayView(summe, roh.constData() + roh.size() - summe),
                                                 pruefung.crc_davor);
    } else {
        l.stand.pruefsumme = dateizugriff::crc32(roh);
    }
    if (puffer.abgeschnitten()) {
        l.grund = dateizugriff::fehlertext(EIO, pfad);
        return false;
    }
    if (pruefung.befund == P::Befund::Ungueltig) {
        l.grund = pruefung.grund;
        return false;
    }
    l.ohne_pruefzeilen = pruefung.befund == P::Befund::Ohne;
    // The writer ends every line with its end; an older file without one was cut off.
    if (pruefung.ohne_ende) {
        l.grund = T::k_txt_endet_mitten_in_zeile();
        l.zeile = pruefung.zeilen;
        return false;
    }
    return true;
}

// 2. The set emptied for the lines, with room for the file's bookings.
void leere_satz(KAVELO_daten& d, qsizetype buchungen) {
    d.haushaltn.clear();
    d.konton.clear();
    d.ext_konto.clear();
    d.dauerauftraegen.clear();
    d.index_feld.clear();
    d.aktien_depot_daten.clear();
    d.geaenderte_daten = QStringList{QString()};
    d.anzahl_geaenderter_daten = 0;
    d.monats_index.assign(13, 0);
    d.dauer_auftrags_nr = 0;
    d.anzahl_dauerauftraege = 0;
    d.konton.push_back(std::make_unique<Konto_haushaltsdaten>());
    d.ext_konto.append(QString());
    // A little more than the file holds: the bookings of a session go in without moving the list.
    const auto anzahl = static_cast<std::size_t>(buchungen);
    d.index_feld.reserve(anzahl + anzahl / 64 + 16);
}

// 3. The lines one after the other, up to the closing line: each is checked on its bytes, and
// a booking that passed is read from the fields the check split (where the reader split them
// while it sought the line's end, in the same scan).
class Zeilenlauf {
public:
    Zeilenlauf(KAVELO_daten& d, const QString& pfad, const QString& basis, const P::Ergebnis& pruefung, Lesung& l)
        : d_(d), pfad_(pfad), l_(l), mit_kopf_(pruefung.befund == P::Befund::Gueltig),
          speicher_(static_cast<std::size_t>(pruefung.arten['B'] + pruefung.arten['D'])),
          setzt_landeswaehrung_(ist_arbeitsjahr(&d)), jahr_name_(jahr_des_namens(basis)) {}

    // The encoding line leads the file, or follows the check line: found as every reader finds it.
    void kodierung_finden(QByteArrayView roh) { kodierung_ = zeichensaetze::jahresdatei_kodierung(roh); }

    // One line; false when the load ends at it (l tells why). i counts the lines from 0.
    bool zeile(const P::Zeile& roh_zeile, qsizetype i);
    // Where the line reader puts the fields of a booking line it splits.
    P::Buchungsfelder* felder() { return &felder_; }

    bool mit_grunddaten() const { return mit_grunddaten_; }
    bool ungeordnet() const { return ungeordnet_; }
    int kopf_haus() const { return kopf_haus_; }
    int kopf_konto() const { return kopf_konto_; }
    const std::vector<qsizetype>& doppelte() const { return doppelte_.nummern; }
    const std::vector<qsizetype>& ausser_folge() const { return ausser_folge_; }
    // After the last line: the codes that the bookings and orders name but no currency line
    // defines (a damaged or lost line, a damaged code).
    void waehrungen_pruefen();
    // After the last line, where an item or account line was not read: the bookings and
    // standing orders whose item or account no line defines. Kept as they are, counted as not
    // read. Without such a line they load whole: the purge of a deleted item or account leaves
    // them so.
    void verweise_pruefen();
    // Once the kept lines are sorted: those of them that hold a standing order.
    void behaltene_auftraege_nennen() {
        std::set_intersection(l_.behalten.begin(), l_.behalten.end(), auftragszeilen_.begin(), auftragszeilen_.end(),
                              std::back_inserter(l_.behaltene_auftraege));
        std::set_intersection(l_.behalten.begin(), l_.behalten.end(), buchungszeilen_.begin(), buchungszeilen_.end(),
                              std::back_inserter(l_.behaltene_buchungen));
    }
    // Share lines that still wait for the year of a G line.
    void wartende_aktien_nehmen() {
        for (const QString& aktie : wartende_aktien_)
            nimm_aktie(aktie);
        wartende_aktien_.clear();
    }

private:
    void nicht_gelesen(qsizetype nummer, const QString& grund) {
        l_.nicht_gelesen.push_back(nummer);
        Felder_dim::e_protokoll.append(QStringLiteral("laden: %1 %2").arg(pfad_, T::k_txt_zeile().arg(nummer).arg(grund)));
    }
    // Reported, its record taken: a save writes it again from what was read.
    void nicht_gelesen_behalten(qsizetype nummer, const QString& grund) {
        nicht_gelesen(nummer, grund);
        l_.behalten.push_back(nummer);
    }
    // A line not read whose records were taken (once, where it held several).
    void behalten(qsizetype nummer) {
        if (l_.behalten.empty() || l_.behalten.back() != nummer) l_.behalten.push_back(nummer);
    }
    // A line not read that was, or may have held, a booking: of that kind, of no known kind (its
    // letter damaged), or with a booking's start within (lines run together): its letter and TAB,
    // then a date's digits up to its TAB or cut short by the line's end.
    static bool haelt_buchung(QByteArrayView bytes, char art) {
        if (art == 'B' || !P::bekannte_art(art) || bytes.endsWith("\x01B")) return true;
        for (qsizetype p = bytes.indexOf(QByteArrayView("B\t"), 1); p > 0; p = bytes.indexOf(QByteArrayView("B\t"), p + 1)) {
            qsizetype k = p + 2;
            while (k < bytes.size() && k < p + 10 && bytes[k] >= '0' && bytes[k] <= '9')
                ++k;
            if (k == bytes.size() || (k == p + 10 && bytes[k] == '\t')) return true;
        }
        return false;
    }
    // A line not read by its own bytes that was, or may have held, an item or account line:
    // of that kind, of no known kind (its letter damaged), or holding their end mark (joined).
    void eigener_fehler(QByteArrayView bytes, char art) {
        if (art == 'H' || art == 'K' || !P::bekannte_art(art) || bytes.contains(QByteArrayView("\x02\x08\x01")))
            posten_oder_konto_fehlt_ = true;
        if (art == 'W' || !P::bekannte_art(art) || bytes.indexOf(QByteArrayView("W\t"), 1) > 0) waehrungszeile_fehlt_ = true;
    }
    void verweis_merken(qsizetype nummer, const index_datum& b) {
        if (!verweis_bekannt(b.haushaltstyp, b.q_konto, b.z_konto))
            verweise_.push_back({nummer, b.haushaltstyp, b.q_konto, b.z_konto});
    }
    void nimm_aktie(const QString& zeile) {
        auto aktie = daten_wandlung::wandele_daten_in_aktien(zeile);
        if (!aktie->kurs.empty() && aktie->kurs.front().jahr != d_.gueltiges_jahr)
            aktie->kurs.front().jahr = d_.gueltiges_jahr;
        aktienverwaltung::uebernehme_aktie(std::move(aktie));
        Felder_dim::kavelo_30_flag = true;
    }
    buchungs_zeiger lies_buchung(const P::Zeile& roh_zeile);
    buchungs_zeiger lies_auftrag(const P::Zeile& roh_zeile);
    // A record read from line nummer; grund: why the line was not read (its record is then kept
    // without further checks).
    void buchung_einsetzen(buchungs_zeiger buchung, qsizetype nummer, const QString& grund, int jahr);
    void auftrag_einsetzen(buchungs_zeiger auftrag, qsizetype nummer, const QString& grund);
    void nimm_verbundene(const std::vector<QByteArray>& teile, qsizetype nummer, const QString& grund, int jahr,
                         bool streng, bool abgeschnitten);
    // The currency of a record read from line nummer; of a kept one (gelesen false) only its code
    // where no line defines it.
    void merke_waehrung(qsizetype nummer, const QString& code, bool gelesen = true);
    // A currency field that holds no code (digits, signs, blanks or marks within: a damaged or
    // shifted field) and that no line defines: the record is not taken, as one whose amount is
    // unreadable, and the line counts as not read. False then.
    bool waehrung_lesbar(const QString& code, qsizetype nummer, const QString& grund) {
        const QString kern = code.trimmed();
        const bool codeform = !kern.isEmpty() && kern.size() <= 4 &&
                              std::all_of(kern.begin(), kern.end(), [](QChar c) { return c.isLetter(); });
        if (code.isEmpty() || codeform || waehrungsverwaltung::suche_waehrungs_index(code) >= 0) return true;
        if (grund.isEmpty()) nicht_gelesen(nummer, T::k_txt_grund_waehrungscode().arg(code));
        return false;
    }
    bool nimm_grunddaten(const QString& zeile, qsizetype nummer);
    void nimm_zeile(char art, const QString& zeile, qsizetype nummer);

    KAVELO_daten& d_;
    const QString& pfad_;
    Lesung& l_;
    const bool mit_kopf_;
    const buchungsspeicher::Speicher speicher_;
    const bool setzt_landeswaehrung_;
    const int jahr_name_;
    zeichensaetze::Dateikodierung kodierung_{};
    bool mit_grunddaten_ = false;
    // Share lines take the file's year, which the G line gives; those before it wait for it.
    std::vector<QString> wartende_aktien_;
    P::Buchungsfelder felder_; // of the line at hand
    bool ungeordnet_ = false;  // a booking came before an earlier date
    // A file of the older form has no check line: what can be seen of damage is counted.
    Doppelte_zeilen doppelte_;
    std::vector<qsizetype> ausser_folge_; // bookings dated before one that came earlier
    int spaetestes_datum_ = 0;
    int kopf_haus_ = -1, kopf_konto_ = -1; // the item counts of the G line
    // Lines whose currency no currency line had defined when they were read; the last code found.
    std::vector<std::pair<qsizetype, QString>> ohne_waehrungszeile_;
    std::vector<QString> behalten_ohne_waehrungszeile_; // the same of records kept from lines not read
    QString bekannte_waehrung_;
    std::vector<std::pair<qsizetype, QString>> landeswaehrungszeilen_; // the kind-1 currency lines, their codes
    std::vector<qsizetype> auftragszeilen_; // the lines a standing order was taken from
    std::vector<qsizetype> buchungszeilen_; // the lines not read a booking was taken from
    // The internal numbers of the item and account lines read so far: a bitmap for the small
    // numbers the program hands out, a set for the others. Items by their magnitude, as the
    // year's lookup compares them.
    class Nummern {
    public:
        void dazu(std::int64_t n) {
            if (n >= 0 && n < k_klein) {
                if (static_cast<std::size_t>(n) >= bits_.size()) bits_.resize(static_cast<std::size_t>(n) + 1, false);
                bits_[static_cast<std::size_t>(n)] = true;
            } else {
                gross_.insert(n);
            }
        }
        // 0 names none.
        bool kennt(std::int64_t n) const {
            if (n == 0) return true;
            if (n > 0 && n < k_klein) return static_cast<std::size_t>(n) < bits_.size() && bits_[static_cast<std::size_t>(n)];
            return gross_.contains(n);
        }

    private:
        static constexpr std::int64_t k_klein = 1 << 16;
        std::vector<bool> bits_;
        std::unordered_set<std::int64_t> gross_;
    };
    Nummern posten_, konten_;
    // Bookings and standing orders that named an item or account not read before them, with
    // their line; whether a line not read was or held an item or account line.
    struct Verweis {
        qsizetype nummer;
        int posten, q_konto, z_konto;
    };
    std::vector<Verweis> verweise_;
    bool posten_oder_konto_fehlt_ = false;
    bool waehrungszeile_fehlt_ = false; // a line not read was, or may have held, a currency line
    bool verweis_bekannt(int posten, int q_konto, int z_konto) const {
        return posten_.kennt(BasicFunktionen::AbsInt64(posten)) && konten_.kennt(BasicFunktionen::AbsInt64(q_konto)) &&
               konten_.kennt(BasicFunktionen::AbsInt64(z_konto));
    }
};

bool Zeilenlauf::zeile(const P::Zeile& roh_zeile, qsizetype i) {
    const qsizetype nummer = roh_zeile.nummer;
    if (roh_zeile.bytes.isEmpty()) return true;
    const char art = roh_zeile.bytes.front();
    if (l_.ohne_pruefzeilen && (art == 'B' || art == 'D' || art == 'H' || art == 'K'))
        doppelte_.zeile(roh_zeile.bytes, nummer);
    const bool streng = mit_grunddaten_ && d_.daten_version >= KD::k_daten_version;
    // Before the G line the file name gives the year.
    const int jahr = mit_grunddaten_ ? d_.gueltiges_jahr : jahr_name_;
    QString grund = P::zeilenfehler(roh_zeile, jahr, streng, &felder_);
    if (grund.isEmpty() && mit_grunddaten_ && (art == 'G' || art == 'I' || art == 'S' || art == 'P' || art == 'F'))
        grund = art == 'G' ? T::k_txt_grund_zweite_grunddaten() : T::k_txt_grund_einstellungen_spaet();
    if (grund.isEmpty() && art == 'C' && i > (mit_kopf_ ? 1 : 0)) grund = T::k_txt_grund_unbekannte_art();
    std::vector<QByteArray> verbunden;
    bool abgeschnitten = false;
    if (!grund.isEmpty()) {
        nicht_gelesen(nummer, grund);
        if (haelt_buchung(roh_zeile.bytes, art)) l_.buchungszeilen.push_back(nummer);
        eigener_fehler(roh_zeile.bytes, art);
        // A booking with a readable date whose fields stand whole is still taken: it stays
        // visible and is not lost. One cut off or changed in what a booking needs is not taken
        // with empty or made-up fields, which a save would write.
        if (art != 'B' && art != 'D') return true;
        verbunden = P::verbundene_zeilen(roh_zeile.bytes, jahr, streng, &abgeschnitten);
        if (verbunden.empty() && !P::ganze_buchungsfelder(roh_zeile.bytes, streng, felder_)) return true;
    }
    try {
        if (!verbunden.empty()) {
            nimm_verbundene(verbunden, nummer, grund, jahr, streng, abgeschnitten);
        } else if (art == 'B') {
            buchung_einsetzen(lies_buchung(roh_zeile), nummer, grund, jahr);
        } else if (art == 'D') {
            auftrag_einsetzen(lies_auftrag(roh_zeile), nummer, grund);
        } else {
            // Booking lines are read from their bytes; the others are decoded whole.
            const QString text = zeichensaetze::dekodiere(kodierung_, roh_zeile.bytes);
            if (art == 'G') return nimm_grunddaten(text, nummer);
            nimm_zeile(art, text, nummer);
        }
    } catch (const std::exception& e) {
        if (grund.isEmpty()) {
            nicht_gelesen(nummer, T::k_txt_grund_leser().arg(QString::fromLocal8Bit(e.what())));
            if (haelt_buchung(roh_zeile.bytes, art)) l_.buchungszeilen.push_back(nummer);
            eigener_fehler(roh_zeile.bytes, art);
        }
    }
    return true;
}

buchungs_zeiger Zeilenlauf::lies_buchung(const P::Zeile& roh_zeile) {
    const bool reparatur = d_.daten_version < KD::k_daten_version;
    // A line that passed the check comes split already.
    return felder_.anzahl > 0
               ? daten_wandlung::wandele_daten_postendaten_in(felder_, kodierung_, reparatur, &speicher_)
               : daten_wandlung::wandele_daten_postendaten_in(roh_zeile.bytes, kodierung_, reparatur, &speicher_);
}

void Zeilenlauf::buchung_einsetzen(buchungs_zeiger buchung, qsizetype nummer, const QString& grund, int jahr) {
    if (!grund.isEmpty() && !datum_im_jahr(buchung->datum, jahr)) return;
    if (!waehrung_lesbar(buchung->waehrung[0], nummer, grund)) return;
    // A number shorter than twelve digits is kept by the reader only beside a standing-order
    // mark, which the writer clears; the next load would drop it.
    if (buchung->datensatz_nummer < k_kuerzeste_volle_nummer)
        buchung->datensatz_nummer = Dienstprogramme::Berechne_neue_buchungs_nr(buchung->datum);
    // Bookings in date order go straight in; from the first one out of order on, the list is
    // sorted once after the last line.
    const bool in_folge = !ungeordnet_ && (d_.index_feld.empty() || d_.index_feld.back()->datum <= buchung->datum);
    if (!in_folge && buchung->datum >= 1) ungeordnet_ = true;
    // The writer keeps the bookings in date order; a file of the older form that does not
    // shows swapped or moved lines.
    if (buchung->datum >= 1 && buchung->datum < spaetestes_datum_) ausser_folge_.push_back(nummer);
    spaetestes_datum_ = std::max(spaetestes_datum_, buchung->datum);
    const int stelle = in_folge ? d_.sortiere_daten_satz_ein(buchung, Einsortierung::geladen) : d_.buchung_anhaengen(buchung);
    if (stelle < 0) {
        if (grund.isEmpty()) nicht_gelesen(nummer, T::k_txt_grund_nicht_eingefuegt());
        l_.buchungszeilen.push_back(nummer);
        return;
    }
    if (!grund.isEmpty()) {
        behalten(nummer);
        if (buchungszeilen_.empty() || buchungszeilen_.back() != nummer) buchungszeilen_.push_back(nummer);
        merke_waehrung(nummer, buchung->waehrung[0], false);
        return;
    }
    merke_waehrung(nummer, buchung->waehrung[0]);
    // Item and account lines come before the bookings; one read later is looked for at the end.
    verweis_merken(nummer, *buchung);
}

// Lines run together, their CRs lost: the whole records among them (abgeschnitten: a cut-off
// one was left out), each taken as the line it was where every one would be taken; otherwise
// none (the line is then dropped at a save, as its message says). A line of which a record
// was left out is named as written in part, never as kept.
void Zeilenlauf::nimm_verbundene(const std::vector<QByteArray>& teile, qsizetype nummer, const QString& grund,
                                 int jahr, bool streng, bool abgeschnitten) {
    std::vector<std::pair<char, buchungs_zeiger>> saetze;
    saetze.reserve(teile.size());
    for (const QByteArray& teil : teile) {
        const char art = teil.front();
        if ((art != 'B' && art != 'D') || !P::zeilenfehler(teil, jahr, streng, &felder_).isEmpty()) return;
        const P::Zeile zeile{teil, nummer, nullptr};
        buchungs_zeiger satz = art == 'B' ? lies_buchung(zeile) : lies_auftrag(zeile);
        if (!datum_im_jahr(satz->datum, art == 'B' ? jahr : 0) || (art == 'D' && satz->datum <= KD::k_grund_datum) ||
            !waehrung_lesbar(satz->waehrung[0], nummer, grund))
            return;
        saetze.emplace_back(art, std::move(satz));
    }
    for (auto& [art, satz] : saetze) {
        if (art == 'B')
            buchung_einsetzen(std::move(satz), nummer, grund, jahr);
        else
            auftrag_einsetzen(std::move(satz), nummer, grund);
    }
    if (abgeschnitten && !l_.behalten.empty() && l_.behalten.back() == nummer) l_.abgeschnitten.push_back(nummer);
}

void Zeilenlauf::merke_waehrung(qsizetype nummer, const QString& code, bool gelesen) {
    // An empty code is the reader's own matter (a line cut short).
    if (code.isEmpty() || code == bekannte_waehrung_) return;
    if (waehrungsverwaltung::suche_waehrungs_index(code) >= 0)
        bekannte_waehrung_ = code;
    else if (gelesen)
        ohne_waehrungszeile_.emplace_back(nummer, code);
    else
        behalten_ohne_waehrungszeile_.push_back(code);
}

void Zeilenlauf::waehrungen_pruefen() {
    if (ohne_waehrungszeile_.empty() && behalten_ohne_waehrungszeile_.empty()) return;
    const QString heim = d_.haushalts_waehrung.trimmed();
    // The file's only home-currency line names another code than its base data while bookings
    // name the household currency, which no line defines: that line is the household
    // currency's, its code damaged. It takes the code of the base data and counts as not read.
    const auto ist_heim = [&heim](const QString& code) { return kavelo_daten_intern::gleiche_waehrung(code.trimmed(), heim); };
    const bool heim_genannt =
        std::any_of(ohne_waehrungszeile_.begin(), ohne_waehrungszeile_.end(), [&](const auto& z) { return ist_heim(z.second); }) ||
        std::any_of(behalten_ohne_waehrungszeile_.begin(), behalten_ohne_waehrungszeile_.end(), ist_heim);
    if (heim_genannt && !heim.isEmpty() && landeswaehrungszeilen_.size() == 1 &&
        waehrungsverwaltung::suche_waehrungs_index(heim) < 0) {
        const auto& [nummer, code] = landeswaehrungszeilen_.front();
        const int stelle = waehrungsverwaltung::suche_waehrungs_index(code);
        waehrungs_daten* w = stelle >= 0 ? Felder_dim::waehrungen[static_cast<std::size_t>(stelle)].get() : nullptr;
        if (w && w->landeswaehrung == 1) {
            w->wkn = heim;
            if (setzt_landeswaehrung_ && Felder_dim::e_landes_waehrung == code) daten_wandlung::setze_landeswaehrung(heim);
            nicht_gelesen_behalten(nummer, T::k_txt_grund_landeswaehrung_beschaedigt().arg(code, heim));
        }
    }
    // The home currency of the base data comes back whole: its rate is 1 by definition, and the
    // next save writes its line again. Other codes are not guessed: such a line counts as not
    // read (the user is told, a save asks first), its booking keeps its currency. So does the
    // program's home currency where bookings name it and base data damaged in their currency
    // field name another.
    const bool ohne_heim = std::none_of(Felder_dim::waehrungen.begin(), Felder_dim::waehrungen.end(),
                                        [](const auto& w) { return w && w->landeswaehrung == 1; });
    const QString landes = Felder_dim::e_landes_waehrung.trimmed();
    const auto ist_landes = [&landes](const QString& code) { return kavelo_daten_intern::gleiche_waehrung(code.trimmed(), landes); };
    const bool landes_genannt =
        std::any_of(ohne_waehrungszeile_.begin(), ohne_waehrungszeile_.end(), [&](const auto& z) { return ist_landes(z.second); }) ||
        std::any_of(behalten_ohne_waehrungszeile_.begin(), behalten_ohne_waehrungszeile_.end(), ist_landes);
    if (ohne_heim && !landes.isEmpty() && (heim == landes || landes_genannt) &&
        waehrungsverwaltung::suche_waehrungs_index(landes) < 0) {
        auto w = std::make_unique<waehrungs_daten>();
        w->wkn = landes;
        w->anzeige_text = KD::ist_euro(landes) ? QStringLiteral("\u20AC") : landes;
        w->landeswaehrung = 1;
        w->aktueller_umrechnungskurs = 1.0;
        kurs_daten tabelle;
        tabelle.jahr = d_.gueltiges_jahr;
        tabelle.kurse.clear();
        w->kurs.push_back(std::move(tabelle));
        waehrungsverwaltung::uebernehme_waehrung(std::move(w));
    }
    // In a file whose check lines hold and whose currency lines were all read, the program wrote
    // such a code itself (kept at a save the user allowed): the record loads, the code is named.
    const bool eigene = mit_kopf_ && !waehrungszeile_fehlt_;
    for (const auto& [nummer, code] : ohne_waehrungszeile_) {
        if (waehrungsverwaltung::suche_waehrungs_index(code) >= 0) continue;
        if (!eigene)
            nicht_gelesen_behalten(nummer, T::k_txt_grund_unbekannte_waehrung().arg(code));
        else if (!l_.codes_ohne_waehrung.contains(code))
            l_.codes_ohne_waehrung << code;
    }
    std::sort(l_.nicht_gelesen.begin(), l_.nicht_gelesen.end());
}

void Zeilenlauf::verweise_pruefen() {
    if (verweise_.empty() || !posten_oder_konto_fehlt_) return;
    std::unordered_set<qsizetype> schon(l_.nicht_gelesen.begin(), l_.nicht_gelesen.end());
    bool gemeldet = false;
    for (const Verweis& v : verweise_) {
        QString grund;
        if (!posten_.kennt(BasicFunktionen::AbsInt64(v.posten)))
            grund = T::k_txt_grund_unbekannter_posten().arg(v.posten);
        else if (!konten_.kennt(BasicFunktionen::AbsInt64(v.q_konto)))
            grund = T::k_txt_grund_unbekanntes_konto().arg(v.q_konto);
        else if (!konten_.kennt(BasicFunktionen::AbsInt64(v.z_konto)))
            grund = T::k_txt_grund_unbekanntes_konto().arg(v.z_konto);
        // Once per line, also where its currency is unknown as well.
        if (grund.isEmpty() || !schon.insert(v.nummer).second) continue;
        nicht_gelesen_behalten(v.nummer, grund);
        gemeldet = true;
    }
    if (gemeldet) std::sort(l_.nicht_gelesen.begin(), l_.nicht_gelesen.end());
}

buchungs_zeiger Zeilenlauf::lies_auftrag(const P::Zeile& roh_zeile) {
    // In UTF-8 a byte above 127 after the letter may begin a longer character.
    const QByteArrayView b = roh_zeile.bytes;
    // A checked line begins with a date, never with the "B" the reader would skip.
    return felder_.anzahl > 0
               ? daten_wandlung::wandele_daten_postendaten_in(felder_, kodierung_, true, &speicher_)
           : kodierung_ == zeichensaetze::Dateikodierung::Utf8 && b.size() > 1 && static_cast<unsigned char>(b[1]) >= 0x80
               ? daten_wandlung::wandele_daten_postendaten_in(QStringView(zeichensaetze::dekodiere(kodierung_, b)).mid(2))
               : daten_wandlung::wandele_daten_postendaten_in(b.sliced(std::min<qsizetype>(2, b.size())), kodierung_,
                                                              true, &speicher_);
}

void Zeilenlauf::auftrag_einsetzen(buchungs_zeiger auftrag, qsizetype nummer, const QString& grund) {
    if (!grund.isEmpty() && !datum_im_jahr(auftrag->datum, 0)) return;
    // An undated line is no order (an empty place once saved as one).
    if (auftrag->datum <= KD::k_grund_datum) return;
    if (!waehrung_lesbar(auftrag->waehrung[0], nummer, grund)) return;
    if (grund.isEmpty()) {
        merke_waehrung(nummer, auftrag->waehrung[0]);
        verweis_merken(nummer, *auftrag);
    } else {
        behalten(nummer);
        merke_waehrung(nummer, auftrag->waehrung[0], false);
    }
    if (auftragszeilen_.empty() || auftragszeilen_.back() != nummer) auftragszeilen_.push_back(nummer);
    auftrag->record_nr = ++d_.dauer_auftrags_nr;
    d_.dauerauftraegen.push_back(std::move(auftrag));
    ++d_.anzahl_dauerauftraege;
}

bool Zeilenlauf::nimm_grunddaten(const QString& zeile, qsizetype nummer) {
    d_.grunddaten_satz = zeile;
    d_.hole_grunddaten(d_.grunddaten_satz);
    mit_grunddaten_ = true;
    // As the line holds them (the index built from the line may change them).
    kopf_haus_ = d_.grunddaten.value(3).toInt(nullptr, 16);
    kopf_konto_ = d_.grunddaten.value(4).toInt(nullptr, 16);
    // The year of the line must be the year of the file name.
    const std::int64_t jahr = daten_wandlung::felder::ganzzahl64(daten_wandlung::felder::stueck(zeile, k_tab, 3));
    if (jahr_name_ > 0 && (d_.gueltiges_jahr != jahr_name_ || (jahr >= 1990 && jahr != jahr_name_))) {
        l_.grund = T::k_txt_falsches_jahr().arg(jahr).arg(jahr_name_);
        l_.zeile = nummer;
        return false;
    }
    wartende_aktien_nehmen();
    return true;
}

void Zeilenlauf::nimm_zeile(char art, const QString& zeile, qsizetype nummer) {
    switch (art) {
    case 'A':
        if (mit_grunddaten_)
            nimm_aktie(zeile);
        else
            wartende_aktien_.push_back(zeile);
        break;
    case 'E':
        d_.ext_konto.append(zeile);
        break;
    case 'H':
        d_.haushaltn.push_back(daten_wandlung::wandele_daten_in_haushalt_neu(zeile));
        // The first entry is the expense root, which the year's lookup passes over.
        if (d_.haushaltn.size() > 1) posten_.dazu(BasicFunktionen::AbsInt64(d_.haushaltn.back()->nr));
        break;
    case 'I':
        l_.fensterlagen = daten_wandlung::fensterpositionen_im_satz(zeile);
        if (Felder_dim::inf_daten_laden_flag && Felder_dim::keine_inf_daten_flag) {
            daten_wandlung::wandele_inf_daten_in(zeile);
            Felder_dim::inf_daten_laden_flag = false;
        }
        break;
    case 'K':
        d_.konton.push_back(daten_wandlung::wandele_daten_in_konto_neu(zeile));
        konten_.dazu(d_.konton.back()->nr);
        break;
    case 'W': {
        const auto kopf = daten_wandlung::wandele_waehrungsdaten_in(zeile, setzt_landeswaehrung_);
        if (kopf.landeswaehrung == 1) landeswaehrungszeilen_.emplace_back(nummer, kopf.wkn);
        break;
    }
    case 'X':
        if (auto bestand = daten_wandlung::wandele_daten_in_depot_aktien(zeile))
            d_.aktien_depot_daten.push_back(std::move(bestand));
        Felder_dim::kavelo_30_flag = true;
        break;
    default:
        break;
    }
}

// 4. What a file of the older form shows of damage although it loads. The household list holds
// its two roots and the live items up to typanz_haus, the account list the live accounts up to
// typanz_konto; deleted ones may follow.
void befunde_ohne_pruefzeilen(const Zeilenlauf& lauf, const P::Ergebnis& pruefung, Lesung& l) {
    if (lauf.kopf_haus() >= 1 && pruefung.arten['H'] < lauf.kopf_haus() + 1)
        l.auffaellig << T::k_txt_weniger_posten().arg(pruefung.arten['H']).arg(lauf.kopf_haus() + 1);
    if (lauf.kopf_konto() >= 0 && pruefung.arten['K'] < lauf.kopf_konto())
        l.auffaellig << T::k_txt_weniger_konten().arg(pruefung.arten['K']).arg(lauf.kopf_konto());
    if (!lauf.doppelte().empty()) l.auffaellig << T::k_txt_doppelte_zeilen().arg(kavelo_daten_intern::zeilenliste(lauf.doppelte()));
    if (!lauf.ausser_folge().empty())
        l.auffaellig << T::k_txt_ausser_datumsfolge().arg(kavelo_daten_intern::zeilenliste(lauf.ausser_folge()));
}

// 5. After the last line: the template's date, the indexes, the shares in their depots, the
// older form's sums check and the household currency of today's year. False when the file
// lacked its base data.
bool nach_der_letzten_zeile(KAVELO_daten& d, Zeilenlauf& lauf, Lesung& l) {
    const bool vorlage = d.lade_datei.right(10) == QLatin1String("KAVELOXXXX");
    if (!lauf.mit_grunddaten() && !vorlage) {
        l.grund = T::k_txt_keine_grunddaten();
        return false;
    }
    d.monat_in(KD::k_haus, 1, KD::k_pos_einnahmen, QString(), QStringLiteral("1"));
    if (vorlage && Felder_dim::datumf) {
        while (d.grunddaten.size() < 3)
            d.grunddaten.append(QString());
        d.grunddaten[2] = Felder_dim::datumf->aktuelles_jahr();
        // Today as the base-data line holds a date: hexadecimal.
        d.grunddaten[1] = QString::number(Felder_dim::datumf->ak_datum(true).toInt(), 16).toUpper();
        // The template takes the current year from the updated field list.
        d.hole_grunddaten(QString());
        lauf.wartende_aktien_nehmen();
    }
    d.index_erstellen(KD::k_haus);
    d.index_erstellen(KD::k_konto);
    d.depot_aktien_verteilen();
    // Without a check line only the sums can tell a lost or changed booking; before any
    // currency correction moves them.
    if (l.ohne_pruefzeilen) {
        const QStringList abweichend = summen_probe::abweichende_summen(d);
        if (!abweichend.isEmpty()) l.auffaellig << T::k_txt_summen_abweichend().arg(aufzaehlung(abweichend));
    }
    const bool heutiges = d.gueltiges_jahr == Dienstprogramme::laufendes_jahr();
    if (!heutiges) d.speicher_flag = false;
    Felder_dim::lade_flag = false;
    // A home currency that the base-data line cannot carry (a damaged code of the currency
    // lines) would be read back as another currency and the sums converted once more at the
    // next load: the household keeps its currency and its sums.
    const QString& heim = Felder_dim::e_landes_waehrung;
    const bool traegt = kavelo_daten_intern::haushaltswaehrung_im_grundsatz(heim) == heim;
    if (heutiges && heim != d.haushalts_waehrung && !traegt && l.ohne_pruefzeilen)
        l.auffaellig << T::k_txt_landeswaehrung_unlesbar().arg(heim, d.haushalts_waehrung);
    if (heutiges && heim != d.haushalts_waehrung && traegt) {
        d.aendere_waehrung(KD::k_haus, 0, Felder_dim::e_landes_waehrung);
        d.haushalts_waehrung = Felder_dim::e_landes_waehrung;
        while (d.grunddaten.size() < 9)
            d.grunddaten.append(QString());
        d.grunddaten[8] = Felder_dim::e_landes_waehrung;
        meldungen::meldung(allgemeine_text_definitionen::k_txt_waehrung_korrigiert());
    }
    return true;
}

// Reads the file at pfad into the set: the check, the emptied set, the lines, what an older
// file shows, the steps after the last line.
Lesung lies_jahresdatei(KAVELO_daten& d, const QString& pfad, const QString& basis) {
    Lesung l;
    dateiabbild::Abbild puffer;
    P::Ergebnis pruefung;
    if (!pruefe_datei(pfad, puffer, pruefung, l)) return l;
    const QByteArrayView roh = puffer.bytes();

    Ladesperre sperre;
    qsizetype zeilennummer = 0;
    try {
        leere_satz(d, pruefung.arten['B']);
        Zeilenlauf lauf(d, pfad, basis, pruefung, l);
        lauf.kodierung_finden(roh);
        P::Zeilenleser leser(roh, pruefung.nur_cr);
        leser.teile_buchungen_in(lauf.felder());
        // The lines that carry data: all up to the closing line.
        const char* const inhalt_ende =
            pruefung.befund == P::Befund::Gueltig ? pruefung.letzte_zeile.data() : roh.data() + roh.size();
        P::Zaehler gezaehlt{};
        P::Zeile roh_zeile;
        for (qsizetype i = 0; leser.naechste(roh_zeile) && roh_zeile.bytes.data() < inhalt_ende; ++i) {
            // The lines before this one are taken and never looked at again.
            puffer.freigeben_bis(roh_zeile.bytes.data());
            zeilennummer = roh_zeile.nummer;
            ++gezaehlt[roh_zeile.bytes.isEmpty() ? 0 : static_cast<unsigned char>(roh_zeile.bytes.front())];
            if (!lauf.zeile(roh_zeile, i)) return l;
        }
        if (puffer.abgeschnitten()) {
            l.grund = dateizugriff::fehlertext(EIO, pfad);
            return l;
        }
        // The counts of the lines read against those of the closing line.
        if (pruefung.zaehlung_offen && !P::zaehlung_stimmt(pruefung, gezaehlt)) {
            l.grund = T::k_txt_pruefsumme_falsch();
            return l;
        }
        if (lauf.ungeordnet()) d.buchungen_ordnen();
        lauf.waehrungen_pruefen();
        lauf.verweise_pruefen();
        std::sort(l.behalten.begin(), l.behalten.end());
        lauf.behaltene_auftraege_nennen();
        if (l.ohne_pruefzeilen) befunde_ohne_pruefzeilen(lauf, pruefung, l);
        zeilennummer = 0;
        if (!nach_der_letzten_zeile(d, lauf, l)) return l;
    } catch (const std::exception& e) {
        l.lesefehler = true;
        l.zeile = zeilennummer;
        l.grund = QString::fromLocal8Bit(e.what());
        return l;
    }
    l.art = l.nicht_gelesen.empty() ? Lesung::Art::Gut : Lesung::Art::Teilweise;
    return l;
}

// Which lines a save of the year just loaded drops and which it writes again, as the save
// question tells them.
void melde_teilweise(const QString& pfad, const KAVELO_daten& jahr) {
    meldungen::Dialog d;
    d.art = meldungen::Dialog::Art::Warnung;
    d.text = kavelo_daten_intern::teilweise_geladen(pfad, jahr);
    d.erklaerung = kavelo_daten_intern::teilweise_gelesene_zeilen(jahr) + QLatin1Char(' ') + T::k_txt_teilweise_erklaerung();
    meldungen::hinweis(d);
}

// A file of the older form loaded with signs of damage: what was seen, the lines not read as
// at a partial load, and that the file is kept as it is at the first save.
void melde_auffaellig(const QString& pfad, QStringList befunde, const KAVELO_daten& jahr) {
    if (!jahr.nicht_gelesene_zeilen.empty()) befunde << kavelo_daten_intern::teilweise_gelesene_zeilen(jahr);
    meldungen::Dialog d;
    d.art = meldungen::Dialog::Art::Warnung;
    d.text = T::k_txt_ohne_pruefzeile_auffaellig().arg(pfad);
    d.erklaerung = befunde.join(QLatin1Char('\n')) + QStringLiteral("\n\n") +
                   T::k_txt_ohne_pruefzeile_erklaerung().arg(P::kopie_vor_umstellung(pfad));
    meldungen::hinweis(d);
}

// A file the program wrote whose bookings or standing orders name a currency no line defines:
// each of them with its code, and what ends the report.
void melde_codes_ohne_waehrung(const QString& pfad, const KAVELO_daten& jahr, const QStringList& codes) {
    QStringList saetze;
    const auto nenne = [&](const index_datum& b) {
        if (!codes.contains(b.waehrung[0])) return;
        saetze << T::k_txt_satz_ohne_waehrung()
                      .arg(QString::asprintf("%02d.%02d.%04d", b.datum % 100, b.datum / 100 % 100, b.datum / 10000),
                           QString(b.e_text), b.waehrung[0]);
    };
    for (const auto& b : jahr.index_feld)
        if (b) nenne(*b);
    for (const auto& b : jahr.dauerauftraegen)
        if (b) nenne(*b);
    meldungen::Dialog d;
    d.art = meldungen::Dialog::Art::Warnung;
    d.text = T::k_txt_codes_ohne_waehrung().arg(pfad);
    d.erklaerung = T::k_txt_codes_ohne_waehrung_erklaerung().arg(
        aufzaehlung(saetze), Menuekonstanten::k_txt_daten_aendern(), Menuekonstanten::k_txt_daueraend());
    meldungen::hinweis(d);
}

} // namespace

bool KAVELO_daten::laden(const QString& name) {
    speicher_flag = false;
    const QString basis = name.isEmpty() ? datei_name : name;
    lade_datei = basis;
    raeume_reste_auf(basis);

    const QString pfad = basis + QStringLiteral(".kvd");
    const Lesung l = lies_jahresdatei(*this, pfad, basis);
    if (l.art == Lesung::Art::Fehlt) return false;
    // The settings block read from a refused file at the start or a folder change is not kept.
    const bool block_zurueck = Felder_dim::grunddaten_datei_geladen(pfad, l.art == Lesung::Art::Fehler);
    if (l.art != Lesung::Art::Fehler) {
        laden_fehlgeschlagen = false;
        datei_stand = {pfad, l.stand, l.art == Lesung::Art::Gut, l.ohne_pruefzeilen, false, l.fensterlagen};
        datei_stand.tag = letztes_datum;
        datei_stand.behaltene_zeilen = l.behalten;
        datei_stand.behaltene_auftraege = l.behaltene_auftraege;
        datei_stand.behaltene_buchungen = l.behaltene_buchungen;
        datei_stand.abgeschnittene_zeilen = l.abgeschnitten;
        datei_stand.buchung_entfallen = buchung_entfallen(l);
        nicht_gelesene_zeilen = l.nicht_gelesen;
        if (!l.auffaellig.isEmpty() || (l.ohne_pruefzeilen && !l.nicht_gelesen.empty()))
            melde_auffaellig(pfad, l.auffaellig, *this);
        else if (!l.nicht_gelesen.empty())
            melde_teilweise(pfad, *this);
        if (!l.codes_ohne_waehrung.isEmpty()) melde_codes_ohne_waehrung(pfad, *this, l.codes_ohne_waehrung);
        return true;
    }

    laden_fehlgeschlagen = true;
    Felder_dim::e_protokoll.append(QStringLiteral("laden: %1 %2: %3")
                                       .arg(pfad,
                                            l.zeile > 0 ? QStringLiteral("Zeile %1").arg(l.zeile)
                                                        : QStringLiteral("nach der letzten Zeile"),
                                            l.grund));
    meldungen::Dialog meldung;
    meldung.art = meldungen::Dialog::Art::Stop;
    meldung.text = l.lesefehler ? Transl::k_txt_fehler_beim_laden_der_daten_in_der_datenbank()
                                : T::k_txt_datei_nicht_geladen().arg(pfad);
    meldung.erklaerung = l.zeile > 0 ? T::k_txt_zeile().arg(l.zeile).arg(l.grund) : l.grund;
    if (l.lesefehler) meldung.erklaerung = pfad + QStringLiteral(": ") + meldung.erklaerung;
    const QString sicherung = basis + QStringLiteral(".kvb");
    if (!QFileInfo(sicherung).isFile()) {
        meldungen::hinweis(meldung);
        return false;
    }
    // The backup is offered; the damaged file is kept unchanged beside the year at the next
    // save, never as the backup.
    meldung.erklaerung += QStringLiteral("\n\n") + T::k_txt_sicherung_laden_frage().arg(sicherung);
    if (QFileInfo(pfad).isFile())
        meldung.erklaerung += QLatin1Char(' ') + T::k_txt_abgelehnt_bleibt().arg(P::kopie_abgelehnt(pfad));
    meldung.knopf_ok = T::k_txt_sicherung_laden();
    meldung.knopf_abbruch = T::k_txt_abbrechen();
    if (meldungen::frage(meldung, meldungen::Antwort::Abbruch) != meldungen::Antwort::Ok) return false;
    const Lesung s = lies_jahresdatei(*this, sicherung, basis);
    if (s.art == Lesung::Art::Gut || s.art == Lesung::Art::Teilweise) {
        if (block_zurueck) Felder_dim::lies_grunddaten(sicherung);
        laden_fehlgeschlagen = false;
        datei_stand = {pfad, l.stand, false, l.ohne_pruefzeilen, true, {}};
        datei_stand.behaltene_zeilen = s.behalten;
        datei_stand.behaltene_auftraege = s.behaltene_auftraege;
        datei_stand.behaltene_buchungen = s.behaltene_buchungen;
        datei_stand.abgeschnittene_zeilen = s.abgeschnitten;
        datei_stand.buchung_entfallen = buchung_entfallen(s);
        nicht_gelesene_zeilen = s.nicht_gelesen;
        speicher_flag = true;
        if (!s.nicht_gelesen.empty()) melde_teilweise(sicherung, *this);
        if (!s.codes_ohne_waehrung.isEmpty()) melde_codes_ohne_waehrung(sicherung, *this, s.codes_ohne_waehrung);
        return true;
    }
    meldungen::Dialog zweite;
    zweite.art = meldungen::Dialog::Art::Stop;
    zweite.text = T::k_txt_datei_nicht_geladen().arg(sicherung);
    zweite.erklaerung = s.zeile > 0 ? T::k_txt_zeile().arg(s.zeile).arg(s.grund) : s.grund;
    meldungen::hinweis(zweite);
    return false;
}
