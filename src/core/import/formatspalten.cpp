/*
 * Keeps the editor's columns as a list of field names and turns them into field numbers and back.
 * The position in the name table is the field number, and the position in the list is the column,
 * so skipped columns hold their place as "nicht belegt". The form becomes a description text only
 * at the end, when its names are looked up again.
 */
#include "core/import/formatspalten.h"

#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"

#include <set>

namespace KD = Konstanten_definitionen;

namespace Formatspalten {
namespace {

// The fields a kind does not offer.
bool nicht_angeboten(int art, int feld)
{
    // Kinds 0 and 1 list what they leave out, kinds 2 and 3 what they offer: for kind 3 field 7 is
    // offered and field 6 is not. Other kinds offer everything.
    switch (art) {
    case 0: return std::set<int>{23, 24, 25, 27, 28, 31, 32}.count(feld) > 0;
    case 1: return std::set<int>{23, 24, 25, 27, 28, 29, 30, 31}.count(feld) > 0;
    case 2: return std::set<int>{0, 23, 24, 25, 26, 27, 28, 31}.count(feld) == 0;
    case 3: return std::set<int>{0, 7, 27}.count(feld) == 0;
    default: return false;
    }
}

} // namespace

QStringList feldliste(int art, bool alle, const QStringList& spalten)
{
    QStringList zeilen;
    const QStringList& texte = KD::import_texte;
    for (qsizetype k = 0; k < texte.size(); ++k) {
        const QString& name = texte.at(k);
        if (name.isEmpty() || (!alle && nicht_angeboten(art, static_cast<int>(k))) || spalten.contains(name))
            continue;
        zeilen << name;
    }
    // Added even when a column already shows it, as several columns may be skipped.
    zeilen << KD::k_txt_nicht_belegt();
    return zeilen;
}

QStringList spalten_aus(const Importformate::Format_beschreibung& format)
{
    QStringList spalten;
    std::set<int> gesehen;
    for (int n : format.felder) {
        const QString name = n >= 0 && n < KD::import_texte.size() ? KD::import_texte.at(n) : QString();
        // The name is tested first, so only named fields count as seen. Two columns with field 6
        // give its name once, then "nicht belegt".
        if (name.isEmpty() || !gesehen.insert(n).second)
            spalten << KD::k_txt_nicht_belegt();
        else
            spalten << name;
    }
    return spalten;
}

std::vector<int> feldnummern(const QStringList& spalten)
{
    std::vector<int> nummern;
    for (const QString& s : spalten)
        nummern.push_back(Importformate::feldnummer(s));
    return nummern;
}

bool verschieben(QStringList& spalten, int von, int nach)
{
    if (von == nach || von < 0 || von >= spalten.size() || nach < 0)
        return false;
    const QString text = spalten.at(von);
    // The copy goes in before the old entry comes out, so moving up shifts the old one to von + 1.
    // In A B C D E, 3 to 1 gives A D B C E, but 1 to 3 gives A C B D E, with B landing at 2.
    if (nach < spalten.size() - 1) {
        spalten.insert(nach, text);
        spalten.removeAt(nach < von ? von + 1 : von);
    } else {
        spalten.append(text);
        spalten.removeAt(von);
    }
    return true;
}

int schieben(QStringList& spalten, int von, int richtung)
{
    const int nach = von + richtung;
    if (von < 0 || von >= spalten.size() || nach < 0 || nach >= spalten.size())
        return von;
    spalten.move(von, nach);
    return nach;
}

QString beschreibung(const Formular& form)
{
    Importformate::Format_beschreibung f;
    f.name = form.name;
    f.art = form.art;
    f.computer = form.computer;
    f.feld_trenner = form.feld_code;
    f.felder = feldnummern(form.spalten);
    f.satz_trenner = form.satz_code;
    f.mit_datum = true;
    f.datum_trenner_code = form.datum_trenner.isEmpty() ? '.' : form.datum_trenner.at(0).unicode();
    f.datums_folge = form.datums_folge;
    return Importformate::schreibe_editor(f);
}

} // namespace Formatspalten
