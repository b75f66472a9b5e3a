// The year data file: saving with the previous version kept as backup.
#include "core/base/programm_sperre.h"
#include "core/base/startvermerk.h"
#include "core/model/aktien.h"
#include "core/model/aktienverwaltung.h"
#include "core/model/waehrungs_daten.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/datum.h"
#include "core/base/dienstprogramme_datum.h"
#include "core/base/depot_konto_texte.h"
#include "core/base/dienstprogramme_werkzeuge.h"
#include "core/base/felder_dim.h"
#include "core/base/fortschritt.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/meldungen.h"
#include "core/base/menuekonstanten_shell.h"
#include "core/base/transl.h"
#include "core/base/zeichensaetze.h"
#include "core/model/daten_wandlung_aktien.h"
#include "core/model/daten_wandlung_buchung.h"
#include "core/model/daten_wandlung_felder.h"
#include "core/model/dienstprogramme_jahre.h"
#include "core/settings/daten_wandlung_grunddaten.h"
#include "core/model/daten_wandlung_posten.h"
#include "core/model/kavelo_daten_texte.h"
#include "core/model/daten_wandlung_waehrung.h"
#include "core/model/jahresdatei_pruefung.h"
#include "core/model/kavelo_daten.h"
#include "core/model/kavelo_daten_intern.h"
#include "core/model/summen_nachrechnung.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <exception>
#include <iterator>
#include <optional>
#include <stdexcept>

namespace {

namespace KD = Konstanten_definitionen;
using daten_wandlung::felder::k_tab;

constexpr qsizetype k_ext_laenge = KD::k_daten_satz_laenge_haus;
constexpr qsizetype k_stueck = 1 << 20;
constexpr char k_utf8_zeile[] = "C\tUTF8\r";
// A text of the year that MacRoman cannot hold.
struct Utf8_noetig {};

void spur(const QString& text) {
    Felder_dim::e_protokoll.append(text);
}

// The bar of the save progress window (while it is open): 1000 places, 950 of them spread
// over the lines written.
class Speicherfortschritt {
public:
    explicit Speicherfortschritt(long anzahl) {
        aktiv_ = Felder_dim::speicher_status_anzeige_flag;
        if (!aktiv_) return;
        fortschritt::dienst().speicher_anzeige_maximum(1000);
        weite_ = anzahl > 0 ? 950.0 / static_cast<double>(anzahl) : 950.0;
        naechster_ = std::max(1, static_cast<int>(weite_));
    }
    // The part of the file that is written next, named in the window.
    void teil(const QString& name) {
        if (aktiv_) fortschritt::dienst().speicher_anzeige_text(name);
    }
    void schritt() {
        if (!aktiv_) return;
        zaehler_ += weite_;
        if (zaehler_ >= naechster_) {
            fortschritt::dienst().speicher_anzeige_wert(naechster_);
            naechster_ += std::max(1, static_cast<int>(weite_));
        }
    }

private:
    bool aktiv_ = false;
    double weite_ = 0.0;
    double zaehler_ = 0.0;
    int naechster_ = 1;
};

// Where the save's bytes go: the file's safe writer, or a comparison with the file as it is.
class Ausgabe {
public:
    Ausgabe(const QString& pfad, bool vergleichen) {
        if (!vergleichen) {
            schreiber_.emplace(pfad);
            return;
        }
        datei_.setFileName(pfad);
        gleich_ = datei_.open(QIODevice::ReadOnly);
    }
    bool schreibe(QByteArrayView daten) {
        if (schreiber_) return schreiber_->schreibe(daten);
        if (gleich_) gleich_ = datei_.read(daten.size()) == daten;
        return true;
    }
    bool abschliessen(const QString& sicherungs_pfad, QString* fehler, bool* ersetzt) {
        return schreiber_->abschliessen(sicherungs_pfad, fehler, ersetzt);
    }
    bool gleich_bis_zum_ende() { return gleich_ && datei_.atEnd(); }
    void gespeichert_als(const QString& text) {
        if (schreiber_) schreiber_->gespeichert_als(text);
    }

private:
    std::optional<Dienstprogramme::Sichere_datei> schreiber_;
    QFile datei_;
    bool gleich_ = false;
};

// The window places the block in front of a year's G line holds; none for a year without it.
std::optional<QStringList> geschriebene_fensterlagen(const QString& grunddaten_satz) {
    const QString satz = grunddaten_satz.section(Konstanten_definitionen::k_txt_zeilenumbruch_mac, 0, 0);
    if (!satz.startsWith(QLatin1String("I\t"))) return std::nullopt;
    return daten_wandlung::fensterpositionen_im_satz(satz);
}

void behalte_aeltere_sicherung(const QString& sicherungs_pfad) {
    const QString kopie = sicherungs_pfad + jahresdatei_pruefung::k_endung_vor_umstellung;
    if (!sicherungs_pfad.endsWith(QStringLiteral(".kvb")) || !QFileInfo(sicherungs_pfad).isFile() ||
        QFileInfo::exists(kopie))
        return;
    QFile alt(sicherungs_pfad);
    if (!alt.open(QIODevice::ReadOnly)) return;
    const QByteArray bytes = alt.readAll();
    if (bytes.isEmpty() || jahresdatei_pruefung::pruefe(bytes).befund != jahresdatei_pruefung::Befund::Ohne) return;
    QString fehler;
    if (!Dienstprogramme::sicher_speichern(kopie, bytes, QString(), &fehler))
        throw KAVELO_daten::Speicherfehler(fehler.toStdString());
    spur(QStringLiteral("speichern: %1 bleibt als %2").arg(sicherungs_pfad, kopie));
}

// Behind a question whose save leaves the backup as it is: says so where there is one.
QString sicherung_bleibt(const QString& pfad) {
    if (!QFileInfo(pfad.chopped(4) + QStringLiteral(".kvb")).isFile()) return QString();
    return QLatin1Char(' ') + KAVELO_daten_texte::k_txt_teilweise_speichern_erklaerung();
}

} // namespace

QString kavelo_daten_intern::zeilenliste(const std::vector<qsizetype>& zeilen) {
    QStringList t;
    for (std::size_t i = 0; i < zeilen.size() && i < 20; ++i)
        t << QString::number(zeilen[i]);
    if (zeilen.size() > 20) t << QStringLiteral("…");
    return t.join(QStringLiteral(", "));
}

QString kavelo_daten_intern::teilweise_gelesene_zeilen(const std::vector<qsizetype>& nicht_gelesen,
                                                      const std::vector<qsizetype>& behalten,
                                                      const std::vector<qsizetype>& teilweise,
                                                      const std::vector<qsizetype>& abgeschnitten) {
    namespace T = KAVELO_daten_texte;
    std::vector<qsizetype> entfallen, in_teilen, ganz;
    std::set_difference(nicht_gelesen.begin(), nicht_gelesen.end(), behalten.begin(), behalten.end(),
                        std::back_inserter(entfallen));
    std::set_union(teilweise.begin(), teilweise.end(), abgeschnitten.begin(), abgeschnitten.end(),
                   std::back_inserter(in_teilen));
    std::set_difference(behalten.begin(), behalten.end(), in_teilen.begin(), in_teilen.end(), std::back_inserter(ganz));
    QStringList teile;
    if (!entfallen.empty()) teile << T::k_txt_teilweise_entfallen().arg(zeilenliste(entfallen));
    if (!ganz.empty()) teile << T::k_txt_teilweise_behalten().arg(zeilenliste(ganz));
    if (!teilweise.empty()) teile << T::k_txt_teilweise_nur_buchungen().arg(zeilenliste(teilweise));
    if (!abgeschnitten.empty()) teile << T::k_txt_teilweise_abgeschnitten().arg(zeilenliste(abgeschnitten));
    return teile.join(QLatin1Char(' '));
}

bool KAVELO_daten::schreibt_als_arbeitsjahr() const {
    if (als_vorjahr) return false;
    const auto& liste = Felder_dim::haushalts_daten;
    // A set outside the year list has no role there (a copy, a tool writing one year alone):
    // it goes by the present-day rule.
    const bool in_der_liste = std::any_of(liste.begin(), liste.end(),
                                          [this](const std::unique_ptr<KAVELO_daten>& d) { return d.get() == this; });
    if (!in_der_liste) return gueltiges_jahr == Dienstprogramme::laufendes_jahr();
    return liste.front().get() == this;
}

bool KAVELO_daten::traegt_dauerauftraege() const {
    return auftraege_behalten || schreibt_als_arbeitsjahr();
}

kavelo_daten_intern::Gelesene_zeilen kavelo_daten_intern::gelesene_zeilen(const KAVELO_daten& jahr) {
    const auto& stand = jahr.datei_stand;
    Gelesene_zeilen z{jahr.nicht_gelesene_zeilen, stand.behaltene_zeilen, {}, {}};
    // A line whose cut-off record was left out is written in part, as long as anything of it is.
    const auto abgeschnitten = [&z, &stand] {
        std::set_intersection(stand.abgeschnittene_zeilen.begin(), stand.abgeschnittene_zeilen.end(),
                              z.behalten.begin(), z.behalten.end(), std::back_inserter(z.abgeschnitten));
    };
    // Written again where the year's file carries its standing orders, or the new year's file
    // built from it at a change of year.
    if (stand.behaltene_auftraege.empty() || jahr.traegt_dauerauftraege() ||
        (jahr.als_vorjahr && jahr.auftraege_im_neuen_jahr)) {
        abgeschnitten();
        return z;
    }
    // Otherwise the lines of a standing order alone are dropped, those holding a booking as
    // well written in part.
    std::vector<qsizetype> ohne_buchung;
    std::set_difference(stand.behaltene_auftraege.begin(), stand.behaltene_auftraege.end(),
                        stand.behaltene_buchungen.begin(), stand.behaltene_buchungen.end(),
                        std::back_inserter(ohne_buchung));
    std::set_intersection(stand.behaltene_auftraege.begin(), stand.behaltene_auftraege.end(),
                          stand.behaltene_buchungen.begin(), stand.behaltene_buchungen.end(),
                          std::back_inserter(z.teilweise));
    z.behalten.clear();
    std::set_difference(stand.behaltene_zeilen.begin(), stand.behaltene_zeilen.end(), ohne_buchung.begin(),
                        ohne_buchung.end(), std::back_inserter(z.behalten));
    abgeschnitten();
    return z;
}

QString kavelo_daten_intern::teilweise_gelesene_zeilen(const KAVELO_daten& jahr) {
    const Gelesene_zeilen z = gelesene_zeilen(jahr);
    return teilweise_gelesene_zeilen(z.nicht_gelesen, z.behalten, z.teilweise, z.abgeschnitten);
}

QString kavelo_daten_intern::teilweise_geladen(const QString& pfad, const KAVELO_daten& jahr) {
    const Gelesene_zeilen z = gelesene_zeilen(jahr);
    std::vector<qsizetype> in_teilen;
    std::set_union(z.teilweise.begin(), z.teilweise.end(), z.abgeschnitten.begin(), z.abgeschnitten.end(),
                   std::back_inserter(in_teilen));
    // Each line once: dropped, written again whole, or written in part.
    const std::size_t ganz = z.behalten.size() - in_teilen.size();
    return KAVELO_daten_texte::k_txt_teilweise_geladen()
        .arg(pfad)
        .arg(z.nicht_gelesen.size() - z.behalten.size())
        .arg(ganz)
        .arg(in_teilen.size());
}

// Whether the file at pfad may be replaced, asking the user where this run did not load it
// cleanly or write it; sicherung when it may also become the backup. Throws Speicherfehler when
// the user declines. Nobody to answer (an end signal) answers "save over it": the file as it
// stands is then kept beside the year (behalten); over a partly read year nobody answers the
// question before that save too, as the user would after "Überschreiben" (its copy, its sums).
KAVELO_daten::Ueberschreiben KAVELO_daten::darf_ueberschreiben(const QString& pfad) {
    namespace T = KAVELO_daten_texte;
    const QString jahr = QString::number(gueltiges_jahr);
    Ueberschreiben u;
    const bool bekannt = datei_stand.pfad == pfad;
    if (bekannt && dateizugriff::unveraendert(pfad, datei_stand.stand)) {
        u.sicherung = datei_stand.sicherung_erlaubt;
    } else if (bekannt || QFileInfo::exists(pfad)) {
        meldungen::Dialog frage;
        frage.art = meldungen::Dialog::Art::Warnung;
        frage.text = T::k_txt_aussen_geaendert_frage().arg(pfad);
        frage.erklaerung = T::k_txt_aussen_geaendert_erklaerung() + sicherung_bleibt(pfad);
        frage.knopf_ok = T::k_txt_ueberschreiben();
        frage.knopf_abbruch = T::k_txt_abbrechen();
        if (meldungen::frage(frage, meldungen::Antwort::Ok) != meldungen::Antwort::Ok)
            throw Speichern_abgelehnt(T::k_txt_nicht_gespeichert().arg(jahr, pfad).toStdString());
        if (meldungen::antwortet_niemand() && QFileInfo(pfad).isFile()) {
            u.behalten = startvermerk::Art::Aussen;
            u.vermerken = true;
            if (nicht_gelesene_zeilen.empty()) return u;
        }
    }
    // Also where no file stands at pfad (gone, or a year written into another folder): what the
    // save drops is said first.
    if (nicht_gelesene_zeilen.empty())
        return u;
    // The sums and balances of a year whose load left out a booking still count it: the save
    // writes them as the bookings it writes make them.
    std::unique_ptr<KAVELO_daten> nachgerechnet;
    try {
        if (datei_stand.buchung_entfallen)
            nachgerechnet = summen_nachrechnung::kopie(*this);
    } catch (const std::exception&) {
        nachgerechnet.reset();
    }
    const bool summen_neu = nachgerechnet &&
                            summen_nachrechnung::angleichen(*nachgerechnet, *this, summen_nachrechnung::Teil::alles, false);
    // The file as it stands, with the lines not read, is kept beside the year under its own
    // name; a refused file or one of the older form has a copy of its own already.
    const bool eigene_kopie = bekannt && (datei_stand.abgelehnt || datei_stand.ohne_pruefzeilen);
    const bool kopie = QFileInfo(pfad).isFile() && !eigene_kopie;
    meldungen::Dialog frage;
    frage.art = meldungen::Dialog::Art::Warnung;
    frage.text = T::k_txt_teilweise_speichern_frage().arg(jahr, pfad);
    frage.erklaerung = kavelo_daten_intern::teilweise_gelesene_zeilen(*this) +
                       (summen_neu ? QLatin1Char(' ') + T::k_txt_teilweise_summen_neu() : QString()) +
                       (kopie ? QLatin1Char(' ') +
                                    T::k_txt_teilweise_kopie_bleibt().arg(startvermerk::kopie_teilweise_geladen(pfad))
                              : QString()) +
                       sicherung_bleibt(pfad);
    frage.knopf_ok = T::k_txt_speichern();
    frage.knopf_abbruch = T::k_txt_abbrechen();
    if (meldungen::frage(frage, meldungen::Antwort::Ok) != meldungen::Antwort::Ok)
        throw Speichern_abgelehnt(T::k_txt_nicht_gespeichert().arg(jahr, pfad).toStdString());
    u.sicherung = false;
    // A backup read in place of a refused file keeps that file beside the year anyway.
    // Nobody to answer: the next start names the copy; the user asked was told of it here.
    const bool niemand = meldungen::antwortet_niemand();
    if (kopie || (niemand && QFileInfo(pfad).isFile() && !(bekannt && datei_stand.abgelehnt))) {
        u.behalten = startvermerk::Art::Teilweise;
        u.vermerken = niemand;
    }
    // Rebuilt from the bookings as they stand after the answer: one taken while the question
    // stood (its box runs the event loop) is written with the others and counts as they do.
    if (summen_neu) {
        try {
            nachgerechnet = summen_nachrechnung::kopie(*this);
        } catch (const std::exception&) {
            nachgerechnet.reset();
        }
    }
    if (nachgerechnet && summen_neu) {
        summen_nachrechnung::angleichen(*nachgerechnet, *this, summen_nachrechnung::Teil::alles, true);
        initiere_fenster_neu();
    }
    return u;
}

void KAVELO_daten::speichern(const QString& name) { speichern_oder_vergleichen(name, nullptr); }

bool KAVELO_daten::speichern_aendert_datei() {
    if (!speicher_flag && !dauer_speicher_flag) return false;
    const QStringList protokoll = Felder_dim::e_protokoll;
    bool gleich = false;
    try {
        speichern_oder_vergleichen(QString(), &gleich);
    } catch (const std::exception&) {
        gleich = false;
    }
    Felder_dim::e_protokoll = protokoll;
    return !gleich;
}

bool KAVELO_daten::datei_wie_zuletzt(const QString& pfad) const {
    return datei_stand.pfad == pfad && !datei_stand.abgelehnt && !datei_stand.ohne_pruefzeilen &&
           nicht_gelesene_zeilen.empty() && dateizugriff::unveraendert(pfad, datei_stand.stand);
}

bool KAVELO_daten::speichern_aendert_daten() {
    // The window places and the day the year has reached are stored at the end without a question:
    // the file's own stand in for them. The block writer takes the places and rebuilds its settings
    // line from them; the G line writer takes the day.
    struct Stand_der_datei {
        KAVELO_daten& jahr;
        QStringList lagen = Felder_dim::fenster_grunddaten;
        QStringList zeilen = Felder_dim::inf_daten;
        int datum = jahr.aktuelles_datum;
        QStringList felder = jahr.grunddaten;
        QString satz = jahr.grunddaten_satz;
        ~Stand_der_datei() {
            Felder_dim::fenster_grunddaten = std::move(lagen);
            Felder_dim::inf_daten = std::move(zeilen);
            jahr.aktuelles_datum = datum;
            jahr.grunddaten = std::move(felder);
            jahr.grunddaten_satz = std::move(satz);
        }
    } zurueck{*this};
    if (datei_stand.fensterlagen) Felder_dim::fenster_grunddaten = *datei_stand.fensterlagen;
    if (datei_stand.tag > 0) aktuelles_datum = datei_stand.tag;
    return speichern_aendert_datei();
}

bool KAVELO_daten::fensterlagen_speichern() {
    // Only the working year's file carries the places (in its settings block): a year loaded to
    // be read has none to write.
    if (!schreibt_als_arbeitsjahr()) return false;
    if (laden_fehlgeschlagen || datei_name.isEmpty() || !datei_wie_zuletzt(datei_name + QStringLiteral(".kvd")))
        return false;
    // A marked year goes only when its save would write the file's own data again (as after the
    // load's mark of the current year); a change of its own waits for the save the user decides on.
    const bool markiert = speicher_flag || dauer_speicher_flag;
    const bool flag = speicher_flag;
    speicher_flag = true;
    try {
        if (speichern_aendert_datei() && (!markiert || !speichern_aendert_daten())) {
            speichern();
            return true;
        }
    } catch (...) {
        speicher_flag = flag;
        throw;
    }
    speicher_flag = flag;
    return false;
}

void KAVELO_daten::speichern_oder_vergleichen(const QString& name, bool* gleich) {
    if (gleich) *gleich = false;
    if (speicher_flag || dauer_speicher_flag) {
        // An end signal's save never runs inside this one (in one of its questions).
        const meldungen::Signal_wartet speichert;
        if (laden_fehlgeschlagen)
            throw Speicherfehler(KAVELO_daten_texte::k_txt_unvollstaendig_geladen().toStdString());

        const auto obergrenze = [](auto n) { return static_cast<long>(n) - 1; };
        // One step per line that advances the bar, so that it ends at 950.
        Speicherfortschritt fortschritt(static_cast<long>(index_feld.size() + dauerauftraegen.size() +
                                                          haushaltn.size() + aktien_depot_daten.size() +
                                                          Felder_dim::aktien_daten.size()) +
                                        obergrenze(ext_konto.size()) + obergrenze(konton.size()));

        const QString basis = name.isEmpty() ? datei_name : name;
        spur(QStringLiteral("speichern:  dateiname: ") + basis);
        // Without a data folder the file would land in whatever folder the program runs in.
        if (basis.isEmpty() || QFileInfo(basis).isRelative())
            throw Speicherfehler(QStringLiteral("Kein Datenordner für die Jahresdatei: \"%1\"").arg(basis).toStdString());
        const QString pfad = basis + QStringLiteral(".kvd");
        // Only a file this run loaded cleanly or wrote, unchanged since, can hold the same bytes.
        if (gleich && !datei_wie_zuletzt(pfad))
            return;
        const Ueberschreiben ueber = gleich ? Ueberschreiben{} : darf_ueberschreiben(pfad);
        // A file of the older form was never checked and may hold damage no one can see any
        // more: the first save that adds the check lines keeps it as it is beside the year and
        // leaves the backup alone.
        QString sicherungs_pfad = ueber.sicherung ? basis + QStringLiteral(".kvb") : QString();
        // Saved over with nobody to ask: the file as it stands is kept beside the year under a
        // name of its own (a partly read year's; one another program changed, below).
        if (ueber.behalten) sicherungs_pfad = startvermerk::kopie_fuer(*ueber.behalten, pfad);
        const bool aussen = ueber.behalten == startvermerk::Art::Aussen;
        if (!aussen && datei_stand.pfad == pfad && datei_stand.ohne_pruefzeilen && QFileInfo(pfad).isFile())
            sicherungs_pfad = jahresdatei_pruefung::kopie_vor_umstellung(pfad);
        // A refused file, whose backup was loaded in its place, is kept as it is beside the year.
        if (!aussen && datei_stand.pfad == pfad && datei_stand.abgelehnt && QFileInfo(pfad).isFile())
            sicherungs_pfad = jahresdatei_pruefung::kopie_abgelehnt(pfad);

        // A backup of the older form is the last version no converted year has touched: before
        // the rotation replaces it, it is kept once beside it, unchanged.
        if (!gleich) behalte_aeltere_sicherung(sicherungs_pfad);
        // Since a backup failed, the previous file waits under its second name: later saves leave it.
        if (sicherung_fehlt && sicherungs_pfad == sicherung_fehlt->sicherung &&
            QFileInfo::exists(sicherung_fehlt->alte_fassung))
            sicherungs_pfad.clear();
        // The copy's exact name is noted before it comes into being: the next start names it.
        // Where no note can be written, the file stays as it is and the run's work goes beside it.
        // A copy the user was told of in the save's own question needs no note.
        QString ziel = pfad;
        if (ueber.behalten && ueber.vermerken &&
            !startvermerk::notieren({*ueber.behalten, gueltiges_jahr, pfad, sicherungs_pfad, {}, {}})) {
            ziel = startvermerk::kopie_dieses_laufs(pfad);
            sicherungs_pfad.clear();
        }

        // The complete text is built first; a line that cannot be written ends the save here.
        // A locked (read-only) data or backup file is unlocked first, as the rotation always did.
        for (const QString& p : {pfad, basis + QStringLiteral(".kvb")}) {
            if (gleich) break;
            const QFileInfo info(p);
            if (info.isFile() && !info.isWritable())
                QFile::setPermissions(p, QFile::permissions(p) | QFileDevice::WriteOwner);
        }
        // MacRoman as always; a year that holds a text MacRoman lacks is written in UTF-8,
        // led by its encoding line behind the check line.
        for (bool utf8 = false;; utf8 = true) {
            spur(QStringLiteral("speichern: datei oeffnen"));
            Ausgabe datei(ziel, gleich != nullptr);
            jahresdatei_pruefung::Summe summe;
            QByteArray bytes;
            // The booking being written, for the trace of a failed save.
            std::optional<std::size_t> buchung_bis;
            const auto buchungen_nachtragen = [this, &buchung_bis] {
                if (!buchung_bis) return;
                for (std::size_t p = 0; p <= *buchung_bis && p < index_feld.size(); ++p)
                    if (const auto& b = index_feld[p])
                        spur(QStringLiteral("speichern: buchung nr : ") + QString::number(p) +
                             QStringLiteral(" datum : ") + QString::number(b->datum));
            };
            try {
                // Each line is built as text and appended in the file's encoding at once (bookings
                // and standing orders straight as bytes): the file is never held as one UTF-16 text.
                QString text;
                text.reserve(4096);
                bytes.reserve(k_stueck + 64 * 1024);
                const auto haenge_buchung_an = [&bytes, utf8](const index_datum& b) {
                    if (utf8)
                        daten_wandlung::haenge_postendaten_utf8_an(bytes, b);
                    else if (!daten_wandlung::haenge_postendaten_an(bytes, b))
                        throw Utf8_noetig{};
                };
                bytes = jahresdatei_pruefung::kopfzeile();
                if (utf8) bytes += QByteArrayView(k_utf8_zeile);

                const auto bytezeile_fertig = [&bytes, &summe, &datei] {
                    bytes += '\r';
                    if (bytes.size() >= k_stueck) {
                        summe.zeilen(bytes);
                        datei.schreibe(bytes);
                        bytes.truncate(0);
                    }
                };
                const auto zeile_fertig = [&text, &bytes, &bytezeile_fertig, utf8] {
                    if (utf8)
                        bytes += text.toUtf8();
                    else if (zeichensaetze::in_macroman(text))
                        zeichensaetze::haenge_macroman_an(bytes, text);
                    else
                        throw Utf8_noetig{};
                    text.truncate(0); // keeps its capacity for the next line
                    bytezeile_fertig();
                };

                fortschritt.teil(Menuekonstanten::k_txt_haushaltsdaten());
                spur(QStringLiteral("speichern: grunddaten uebernehmen"));
                grunddaten_satz = uebernehme_grunddaten();
                text += grunddaten_satz;
                zeile_fertig();

                for (const auto& w : Felder_dim::waehrungen) {
                    if (!w) continue;
                    spur(QStringLiteral("speichern: waehrung :  ") + w->wkn);
                    daten_wandlung::haenge_waehrung_an(text, *w, gueltiges_jahr);
                    zeile_fertig();
                }

                spur(QStringLiteral("speichern: Haushaltsposten Anzahl : ") +
                     QString::number(obergrenze(haushaltn.size())));
                for (const auto& h : haushaltn) {
                    if (h) {
                        spur(QStringLiteral("speichern: Haushaltsposten : ") + h->namen.value(0));
                        daten_wandlung::haenge_haushalt_an(text, *h);
                    }
                    zeile_fertig();
                    fortschritt.schritt();
                }

                // One external account per line, so that every entry loads back as its own.
                fortschritt.teil(KAVELO_daten_texte::k_txt_externe_konten());
                const long ext_anzahl = obergrenze(ext_konto.size());
                spur(QStringLiteral("speichern: externe konten Anzahl : ") + QString::number(ext_anzahl));
                for (long p = 1; p <= ext_anzahl; ++p) {
                    spur(QStringLiteral("speichern: externes konto nr : ") + QString::number(p - 1));
                    const QString& eintrag = ext_konto.at(p);
                    const qsizetype anfang = text.size();
                    daten_wandlung::felder::text(text, eintrag);
                    if (text.size() - anfang < k_ext_laenge)
                        text += QString(k_ext_laenge - (text.size() - anfang), QLatin1Char('0'));
                    zeile_fertig();
                    fortschritt.schritt();
                }

                fortschritt.teil(KAVELO_daten_texte::k_txt_interne_konten());
                spur(QStringLiteral("speichern: interne konten Anzahl : ") +
                     QString::number(obergrenze(konton.size())));
                for (std::size_t p = 1; p < konton.size(); ++p) {
                    if (!konton[p]) throw Speicherfehler("speichern: leerer Kontoplatz " + std::to_string(p));
                    spur(QStringLiteral("speichern: konto : ") + konton[p]->namen.value(0));
                    datiere_tages_kontostand_auf(static_cast<int>(p), -1, 360);
                    datiere_monatskontostaende_auf(static_cast<int>(p), 1, aktueller_monat);
                    daten_wandlung::haenge_konto_an(text, *konton[p]);
                    zeile_fertig();
                    fortschritt.schritt();
                }

                spur(QStringLiteral("speichern: aktien_depots Anzahl : ") +
                     QString::number(aktien_depot_daten.size()));
                for (std::size_t p = 0; p < aktien_depot_daten.size(); ++p) {
                    if (!aktien_depot_daten[p]) continue;
                    spur(QStringLiteral("speichern: depot_aktie nr : ") + QString::number(p));
                    daten_wandlung::haenge_depot_aktie_an(text, *aktien_depot_daten[p]);
                    zeile_fertig();
                    fortschritt.schritt();
                }

                fortschritt.teil(Depot_konto_texte::k_txt_aktien_daten());
                spur(QStringLiteral("speichern: aktien Anzahl : ") +
                     QString::number(Felder_dim::aktien_daten.size()));
                for (const auto& a : Felder_dim::aktien_daten) {
                    if (!a) continue;
                    spur(QStringLiteral("speichern: depot_aktie  : ") + a->name);
                    daten_wandlung::haenge_aktie_an(text, *a, gueltiges_jahr);
                    zeile_fertig();
                    fortschritt.schritt();
                }

                if (traegt_dauerauftraege()) {
                    fortschritt.teil(Menuekonstanten::k_txt_dauerauftraege());
                    spur(QStringLiteral("speichern: dauerautraege Anzahl : ") +
                         QString::number(dauerauftraegen.size()));
                    for (std::size_t p = 0; p < dauerauftraegen.size(); ++p) {
                        const auto& d = dauerauftraegen[p];
                        if (!d) continue;
                        spur(QStringLiteral("speichern: dauerauftrag nr : ") + QString::number(p) +
                             QStringLiteral(" datum : ") + QString::number(d->datum));
                        bytes += "D\t";
                        haenge_buchung_an(*d);
                        bytezeile_fertig();
                        fortschritt.schritt();
                    }
                }

                fortschritt.teil(Depot_konto_texte::k_txt_buchungen());
                spur(QStringLiteral("speichern: buchungen Anzahl : ") + QString::number(index_feld.size()));
                // The trace line of each booking is built only when the save fails (see below).
                for (std::size_t p = 0; p < index_feld.size(); ++p) {
                    const auto& b = index_feld[p];
                    if (!b) continue;
                    buchung_bis = p;
                    b->dauer_auftrags_flag = false;
                    bytes += "B\t";
                    haenge_buchung_an(*b);
                    bytezeile_fertig();
                    fortschritt.schritt();
                }

                summe.zeilen(bytes);
                bytes += summe.zeile();
                datei.schreibe(bytes);
            } catch (const Utf8_noetig&) {
                // A text MacRoman cannot hold: the file is written again in UTF-8.
                spur(QStringLiteral("speichern: in UTF-8"));
                continue;
            } catch (const Speicherfehler&) {
                buchungen_nachtragen();
                throw;
            } catch (const std::exception& e) {
                buchungen_nachtragen();
                throw Speicherfehler(std::string("speichern: ") + e.what());
            }

            if (gleich) {
                *gleich = datei.gleich_bis_zum_ende();
                return;
            }
            // Only once the new file is complete does the old one become the backup.
            QString fehler;
            bool ersetzt = false;
            datei.gespeichert_als(KAVELO_daten_texte::k_txt_jahr_gespeichert().arg(QString::number(gueltiges_jahr), ziel));
            const bool gut = datei.abschliessen(sicherungs_pfad, &fehler, &ersetzt);
            if (ersetzt && !gut)
                sicherung_fehlt = Sicherung_fehlt{sicherungs_pfad,
                                                  Dienstprogramme::zweiter_name_von(sicherungs_pfad), fehler};
            else if (gut && !sicherungs_pfad.isEmpty())
                sicherung_fehlt.reset();
            if (ersetzt && ziel == pfad) {
                // The file now holds what this run wrote, whatever failed after the replacement.
                datei_stand = {pfad, dateizugriff::stand_ohne_pruefsumme(pfad), true, false, false, {}};
                datei_stand.stand.pruefsumme = summe.pruefsumme_mit(summe.zeile());
                datei_stand.fensterlagen = geschriebene_fensterlagen(grunddaten_satz);
                datei_stand.tag = aktuelles_datum;
                nicht_gelesene_zeilen.clear();
            }
            // Replaced but without its backup: the year is saved all the same.
            if (!gut && !ersetzt) throw Speicherfehler(fehler.toStdString());
            break;
        }
        spur(QStringLiteral("speichern: speichern abgeschlossen"));

        eingabenn.assign(1, nullptr);
        anzahl_eingaben = 0;
    }
    speicher_flag = false;
    dauer_speicher_flag = false;
    Felder_dim::e_protokoll.clear();
}

