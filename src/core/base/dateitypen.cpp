/*
 * Builds the table of file kinds and answers questions about it. Each kind lives in a
 * function-local static made on its first request, so the references handed out and the pointers
 * collected by alle() stay valid while the program runs. filter() and passt() both start from
 * endungsliste(), which cuts the stored text at its semicolons; nach_name() searches the kinds in
 * the order of alle().
 */
#include "core/base/dateitypen.h"

namespace FileTypes {
namespace {

Dateityp typ(const char* name, const char* endungen, const char* code, const char* creator)
{
    return {QString::fromUtf8(name), QString::fromUtf8(endungen), QString::fromUtf8(code), QString::fromUtf8(creator)};
}

} // namespace

QStringList Dateityp::endungsliste() const { return endungen.split(QLatin1Char(';'), Qt::SkipEmptyParts); }

QString Dateityp::filter() const
{
    QStringList muster;
    // The star goes directly before the stored text, so a dot appears where the entry has one:
    // ".csv" gives "*.csv" and "kpl" gives "*kpl".
    for (const QString& e : endungsliste())
        muster << QStringLiteral("*") + e;
    if (muster.isEmpty())
        muster << QStringLiteral("*");
    return name + QStringLiteral(" (") + muster.join(QLatin1Char(' ')) + QLatin1Char(')');
}

// Compares the end of the name with each entry; a kind without extensions matches no name here,
// although its filter() shows every file.
bool Dateityp::passt(const QString& dateiname) const
{
    for (const QString& e : endungsliste()) {
        if (dateiname.endsWith(e, Qt::CaseInsensitive))
            return true;
    }
    return false;
}

// Qt's file dialogs take ";;" as the boundary between two filters.
QString filter_und_jede_datei(const Dateityp& typ) { return typ.filter() + QStringLiteral(";;* (*)"); }

const Dateityp& pApplicationApplefile()
{
    static const Dateityp t = typ("application/applefile", "", "BINA", "TIGR");
    return t;
}
const Dateityp& pKAVELOPosten()
{
    static const Dateityp t = typ("KAVELO/posten", "tda", "kvlp", "KVLO");
    return t;
}
const Dateityp& pKAVELODauerauftraege()
{
    static const Dateityp t = typ("KAVELO/Dauerauftraege", "", "kvla", "KVLO");
    return t;
}
const Dateityp& pKAVELOPlan()
{
    static const Dateityp t = typ("KAVELO/plan", "kpl", "kvgp", "KVLO");
    return t;
}
const Dateityp& pKAVELODat()
{
    static const Dateityp t = typ("KAVELO/dat", "kvd", "kvgd", "KVLO");
    return t;
}
const Dateityp& pKAVELOPrefs()
{
    static const Dateityp t = typ("KAVELO/Prefs", "", "PREF", "KVLO");
    return t;
}
const Dateityp& pText()
{
    static const Dateityp t = typ("text", ".1st;.nfo;.readme;readme;.asc;.csv;.txt;.text;qif;ofx", "TEXT", "????");
    return t;
}
const Dateityp& pKAVELOBak()
{
    static const Dateityp t = typ("KAVELO/bak", "kvb", "kvgd", "KVLO");
    return t;
}

const std::vector<const Dateityp*>& alle()
{
    static const std::vector<const Dateityp*> liste = {&pApplicationApplefile(), &pKAVELOPosten(),
                                                       &pKAVELODauerauftraege(), &pKAVELOPlan(),
                                                       &pKAVELODat(),            &pKAVELOPrefs(),
                                                       &pText(),                 &pKAVELOBak()};
    return liste;
}

// The comparison is exact, with regard to case: "KAVELO/plan" is found, "kavelo/plan" gives
// nullptr.
const Dateityp* nach_name(const QString& name)
{
    for (const Dateityp* t : alle()) {
        if (t->name == name)
            return t;
    }
    return nullptr;
}

} // namespace FileTypes
