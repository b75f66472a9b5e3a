/*
 * Holds the program's shared tables and settings and fills them at start. Definitionen() runs the
 * steps in order: general defaults, then names and the date object, then error texts and
 * currencies. The values are plain globals that other code reads directly, so they carry their
 * real content only after that run. zuruecksetzen() empties them again and destroys the date
 * object.
 */
#include "core/base/konstanten_definitionen.h"

#include "core/base/datum.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/base/konstanten_definitionen_texte.h"

#include <cmath>

namespace Konstanten_definitionen {

namespace {
// Indexed access to a QStringList needs an existing entry, so the tables start with empty strings
// instead of no entries: leere_liste(13) makes indexes 0 to 12 valid before the names are filled
// in.
QStringList leere_liste(int n) {
    QStringList l;
    l.reserve(n);
    for (int i = 0; i < n; ++i)
        l.append(QString());
    return l;
}

// Sizes of the tables at program start.
constexpr int k_anzahl_monate = 13;
constexpr int k_anzahl_wochentage = 8;
constexpr int k_anzahl_import_texte = 33;

// Months count from 1, so index 0 is a filler. This constant keeps 28 for February, while the copy
// in k_monats_tage can be changed by Datum.
constexpr std::array<int, 13> k_tage_je_monat = {0, 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<int, 4> k_standard_raender = {42, 14, 28, 28}; // left, right, top, bottom
} // namespace

QString datum_trenner;
std::array<int, 13> k_monats_tage{};
QStringList monate = leere_liste(k_anzahl_monate);
QStringList wochentage = leere_liste(k_anzahl_wochentage);
// The header only forward-declares Datum. Creating and destroying the object needs the complete
// type, which is why datum.h is included here.
std::unique_ptr<Datum> datumfunc;
std::array<int, 4> raender_definitionen{};
int textgroesse = 0;
QString text_font;
bool macos_x_printflag = false;
QString ps;

QStringList fehler_text = leere_liste(1);
QStringList def_waehrungen;
std::vector<double> z_umrechnungskurs;
QStringList laenderkennung;

QStringList import_beschreibung = leere_liste(1);
QStringList import_texte = leere_liste(k_anzahl_import_texte);

QString grunddatei_name;
bool euro_flag = false;
bool internes_datenflag = false;
bool datensatz_vorhanden_flag = false;
QString anzeige_waehrung;
QString ofx_import_beschreibung;
QString qif_import_beschreibung;
int start_freie_importbeschreibung = 0;
int anzahl_sub_men_export_items = 0;

void Definitionen() {
    // This has to run before initiere_datum(): it sets the separator to "." and February to 28
    // days, and would overwrite what Datum puts there if it ran later.
    allgemeine_definitionen();
    initiere_datum();
    definiere_fehler();
    Euro_umrechnung();
}

void allgemeine_definitionen() {
    datum_trenner = QStringLiteral(".");
    Felder_dim::schalter_fuer_anzeige = 0;

    k_monats_tage = k_tage_je_monat;

    // A new page setup: no stored text, no offsets.
    ps.clear();
    raender_definitionen[k_linker_rand] = k_standard_raender[k_linker_rand];
    textgroesse = 8;
    text_font = QStringLiteral("Monaco");
    // With ps just emptied the text has no XML marker, so this call sets all four default margins
    // and clears macos_x_printflag.
    uebernehme_raender(ps, 0.0, 0.0);

    // Tax categories: "<hex digit>;" at 1-15, the default texts behind 1-8.
    auto& st = Felder_dim::steuer_texte;
    // Only missing entries are added, so a list that already has its full size does not grow on a
    // second run.
    while (st.size() < Felder_dim::k_anzahl_steuer_texte)
        st.append(QString());
    // Plain assignment discards any earlier text, so the += lines below cannot double it on a
    // second run. Index 1 gives "1;" and index 10 gives "A;", which keeps the code before the
    // semicolon one character long up to 15.
    for (int i = 1; i < Felder_dim::k_anzahl_steuer_texte; ++i)
        st[i] = QString::number(i, 16).toUpper() + QLatin1Char(';');
    st[1] += k_txt_Werbungskosten_Aufwendungen_fuer_Arbeitsmittel();
    st[2] += k_txt_Werbungskosten_Aufwendungen_fuer_Fahrten();
    st[3] += k_txt_Werbungskosten_Beitraege_zu_Berufsverbaenden();
    st[4] += k_txt_Werbungskosten_Weiteres();
    st[5] += k_txt_Sonderausgaben_Kranken_und_Pflegeversicherung();
    st[6] += k_txt_Sonderausgaben_Unfallversicherung();
    st[7] += k_txt_Sonderausgaben_Lebensversicherung();
    st[8] += k_txt_Sonderausgaben_Haftpflichtversicherung();
}

void uebernehme_raender(const QString& einrichtungs_text, double linker_offset, double oberer_offset) {
    // An empty or other text ignores both offsets. The search disregards case and accepts the
    // marker anywhere in the text.
    if (!einrichtungs_text.contains(QLatin1String("xml version="), Qt::CaseInsensitive)) {
        raender_definitionen = k_standard_raender;
        macos_x_printflag = false;
        return;
    }
    macos_x_printflag = true;
    // The sign of an offset is dropped and the value rounded: -18.4 from the left and 22.5 from
    // the top give 18 and 23. The right margin then reuses the left value and the bottom margin
    // the top one, so the result is 18, 18, 23, 23.
    const int links = static_cast<int>(std::lround(std::fabs(linker_offset)));
    const int oben = static_cast<int>(std::lround(std::fabs(oberer_offset)));
    raender_definitionen[k_rechter_rand] = links;
    raender_definitionen[k_oberer_rand] = oben;
    raender_definitionen[k_unterer_rand] = oben;
    raender_definitionen[k_linker_rand] = links;
}

void initiere_datum() {
    monate = QStringList{k_txt_aktueller_monat(), k_txt_januar(),    k_txt_februar(), k_txt_maerz(),
                         k_txt_april(),           k_txt_mai(),       k_txt_juni(),    k_txt_juli(),
                         k_txt_august(),          k_txt_september(), k_txt_oktober(), k_txt_november(),
                         k_txt_dezember()};
    // The empty first entry lets weekday numbers 1 (Sunday) to 7 (Saturday) serve directly as
    // indexes.
    wochentage = QStringList{QString(),        k_txt_sonntag(),    k_txt_montag(),  k_txt_dienstag(),
                             k_txt_mittwoch(), k_txt_donnerstag(), k_txt_freitag(), k_txt_samstag()};

    // Learns the system's date order and separator; writes datum_trenner.
    datumfunc = std::make_unique<Datum>();
    datumfunc->init(QString());
}

void zuruecksetzen() {
    datum_trenner.clear();
    k_monats_tage.fill(0);
    monate = leere_liste(k_anzahl_monate);
    wochentage = leere_liste(k_anzahl_wochentage);
    // datumfunc is null from here until initiere_datum() runs again, so it must not be
    // dereferenced in between.
    datumfunc.reset();
    raender_definitionen.fill(0);
    textgroesse = 0;
    text_font.clear();
    macos_x_printflag = false;
    ps.clear();

    fehler_text = leere_liste(1);
    def_waehrungen.clear();
    z_umrechnungskurs.clear();
    laenderkennung.clear();

    // The lists return to their starting lengths, not to zero, so that indexes valid at program
    // start stay valid after a reset.
    import_beschreibung = leere_liste(1);
    import_texte = leere_liste(k_anzahl_import_texte);

    grunddatei_name.clear();
    euro_flag = false;
    internes_datenflag = false;
    datensatz_vorhanden_flag = false;
    anzeige_waehrung.clear();
    ofx_import_beschreibung.clear();
    qif_import_beschreibung.clear();
    start_freie_importbeschreibung = 0;
    anzahl_sub_men_export_items = 0;
}

} // namespace Konstanten_definitionen
