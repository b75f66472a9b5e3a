#include "core/model/kavelo_daten.h"

#include "core/base/konstanten_definitionen.h"
#include "core/model/daten_wandlung.h"
#include "core/model/kavelo_daten_intern.h"

namespace KD = Konstanten_definitionen;
using namespace kavelo_daten_intern;

namespace {

QString feld(const QStringList& felder, qsizetype i)
{
    return i < felder.size() ? felder.at(i) : QString();
}

} // namespace

void KAVELO_daten::uebernehme_planungssummen(const QString& zeile)
{
    const QStringList kopf = zeile.split(KD::k_txt_tab);
    const int intern = ganzzahl(lies_zahl(feld(kopf, 2)));
    int nummer = intern != 0 ? nr_zu_index(KD::k_haus, intern) : ganzzahl(lies_zahl(feld(kopf, 1)));
    if (intern != 0 && nummer == 0)
        nummer = -1;
    if (nummer < 0 || nummer >= static_cast<int>(haushaltn.size()) || !haushaltn[static_cast<std::size_t>(nummer)])
        return;
    Beschaeftigt_sperre sperre(*this);
    const QString waehrung = feld(kopf, 4);
    const QStringList teile = zeile.split(QChar(7));
    const QStringList fest = feld(teile, 1).split(KD::k_txt_tab);
    const QStringList variabel = feld(teile, 2).split(KD::k_txt_tab);
    for (int p = 13; p <= 25; ++p)
        monat_in_bin(KD::k_haus, nummer, p, waehrung,
                     daten_wandlung::hexkommazahl_zu_doublezahl(feld(fest, p - 13))
                         + daten_wandlung::hexkommazahl_zu_doublezahl(feld(variabel, p - 13)));
    haushaltn[static_cast<std::size_t>(nummer)]->planungs_summen = zeile;
    speicher_flag = true;
}

void KAVELO_daten::plansummen_berechnen()
{
    Beschaeftigt_sperre sperre(*this);
    for (std::size_t i = 0; i < haushaltn.size(); ++i) {
        if (!haushaltn[i])
            continue;
        const int nummer = static_cast<int>(i);
        double summe = 0.0;
        for (int p = 14; p <= aktueller_monat + 13; ++p)
            summe += monat_out_bin(KD::k_haus, nummer, p, QString());
        monat_in_bin(KD::k_haus, nummer, 13, QString(), summe);
    }
}

void KAVELO_daten::plandaten_in(int nummer, const QString& text)
{
    satz(haushaltn, nummer).planungs_summen = text;
}

QString KAVELO_daten::plandaten_out(int nummer) const
{
    return satz(haushaltn, nummer).planungs_summen;
}
