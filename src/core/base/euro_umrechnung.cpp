/*
 * Fills the currency tables shared by the program and tells whether a code means the euro.
 * Euro_umrechnung() copies the constant table of former currencies into three parallel lists, in
 * which one index addresses one currency. Code that looks up a rate by position relies on these
 * lists being filled first and kept in step.
 */
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/waehrungstexte.h"

namespace Konstanten_definitionen {

namespace {
// One former euro currency: display code, fixed rate per euro, country mark.
struct Euro_waehrung {
    const char* kennung;
    // Units of the currency for one euro: 195.583 DM divided by 1.95583 gives 100 euro.
    double kurs;
    const char* land;
};

constexpr Euro_waehrung k_euro_waehrungen[] = {
    {" BFR", 40.3399, " B "},  {" DM ", 1.95583, " D "},   {" Fmk", 5.94573, " SF"}, {" FF ", 6.55957, " F "},
    {" IPf", 0.787564, "Irl"}, {" Lre", 1936.27, " I  "},  {" Lfr", 40.3399, " L "}, {" Hfl", 2.20371, " NL"},
    {" ÖS ", 13.7603, " A "},  {" Ecs", 200.482, " P "},   {" Esp", 166.386, " ES"}, {" Gdr", 340.75, " G "},
    {" Sit", 239.64, " SLO "}, {" Cyp", 0.585274, " CY "}, {" Skk", 30.126, " SK "},
};
} // namespace

void Euro_umrechnung() {
    // Positions come from the order of appending, so each table starts empty.
    def_waehrungen = QStringList{
        waehrungstexte::K_txt_euro(), waehrungstexte::k_txt_usd(), waehrungstexte::k_txt_chf(),
        waehrungstexte::k_txt_GBP(),  waehrungstexte::k_txt_cad(), waehrungstexte::k_txt_dkk(),
        waehrungstexte::k_txt_nor(),  waehrungstexte::k_txt_sek(), waehrungstexte::k_txt_polishzloty(),
        waehrungstexte::k_txt_czk(),  waehrungstexte::k_txt_hrk(), waehrungstexte::k_txt_aud(),
        waehrungstexte::k_txt_nzd(),  waehrungstexte::k_txt_rub(), waehrungstexte::k_txt_cny()};

    Felder_dim::euro_waehrung.clear();
    z_umrechnungskurs.clear();
    laenderkennung.clear();
    // One pass feeds the three lists, so index 1 gives " DM ", 1.95583 and " D ". The padding
    // blanks are copied too.
    for (const auto& w : k_euro_waehrungen) {
        Felder_dim::euro_waehrung.append(QString::fromUtf8(w.kennung));
        z_umrechnungskurs.push_back(w.kurs);
        laenderkennung.append(QString::fromUtf8(w.land));
    }
}

bool ist_euro(const QString& waehrung) {
    // Blanks around the code and its case do not matter: " eur " counts as euro, an empty text
    // does not.
    return waehrung.trimmed().compare(QLatin1String("EUR"), Qt::CaseInsensitive) == 0;
}

} // namespace Konstanten_definitionen
