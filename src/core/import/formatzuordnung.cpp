/*
 * Supports matching the columns of a file to import fields. The offer is a list indexed by field
 * number, with an empty text at each field that is not on offer; assigning a column takes one name
 * out and puts the former one back at its number. The headings then become field numbers, these a
 * description without a name, and storing puts the name in front.
 */
#include "core/import/formatzuordnung.h"

#include "core/base/felder_dim.h"
#include "core/base/importzuordnung_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/import/importformate.h"

namespace KD = Konstanten_definitionen;

namespace Formatzuordnung {

QStringList angebotene_felder(int schalter)
{
    const QStringList& texte = KD::import_texte;
    if (schalter == k_buchungen)
        return texte;
    // Filled with empty texts to full length first, so that each name can stand at its own field
    // number.
    QStringList angebot;
    for (qsizetype i = 0; i < texte.size(); ++i)
        angebot << QString();
    const std::vector<int> felder = schalter == k_kurse ? std::vector<int>{0, 7, 27}
                                                        : std::vector<int>{0, 23, 24, 25, 27, 28, 31};
    for (int f : felder)
        if (f < angebot.size())
            angebot[f] = texte.at(f);
    return angebot;
}

void zuordnen(QStringList& angebot, const QString& alt, const QString& neu)
{
    if (neu != KD::k_txt_nicht_belegt()) {
        const qsizetype i = angebot.indexOf(neu);
        if (i >= 0 && !neu.isEmpty())
            angebot[i] = QString();
    }
    // A former text that names no field gives -1 and puts nothing back.
    const int k = Importformate::feldnummer(alt);
    if (k >= 0 && k < angebot.size())
        angebot[k] = alt;
}

QString Feldliste::text() const
{
    QStringList teile;
    for (int f : felder)
        teile << QString::number(f);
    return teile.join(QLatin1Char(';'));
}

Feldliste feldliste(const QStringList& ueberschriften, int schalter)
{
    Feldliste l;
    for (const QString& kopf : ueberschriften) {
        const int k = Importformate::feldnummer(kopf);
        l.felder.push_back(k);
        l.datum = l.datum || k == 0;
        // Field 27 counts as the amount only outside bookings; field 6 counts for every kind. Once
        // set, a flag stays set.
        l.betrag = l.betrag || k == 6 || (schalter != k_buchungen && k == 27);
    }
    return l;
}

QString beschreibung(const Feldliste& liste, int computer, const QString& feld_code, const QString& satz_code,
                     const QString& datums_tag)
{
    Importformate::Format_beschreibung f;
    f.computer = computer;
    f.feld_trenner = feld_code;
    f.felder = liste.felder;
    f.satz_trenner = satz_code;
    f.mit_datum = true;
    // Without a chosen date row the system's separator and order stand.
    const QString tag = datums_tag.contains(QLatin1Char(':'))
                            ? datums_tag
                            : QString::number(KD::datum_trenner.isEmpty() ? u'.' : KD::datum_trenner.at(0).unicode()) +
                                  QLatin1Char(':') + Felder_dim::e_datums_format;
    // Both sources have the form code:order, so one split serves them. The code is the character's
    // number, 46 for a point.
    f.datum_trenner_code = tag.section(QLatin1Char(':'), 0, 0).toInt();
    f.datums_folge = tag.section(QLatin1Char(':'), 1, 1);
    return Importformate::schreibe_zuordnung(f);
}

int speichern(const QString& ohne_name, bool merken, const QString& name)
{
    // A name that is empty after cleaning stores nothing and gives -1. Otherwise the description
    // is appended and its index returned, so earlier indexes stay valid.
    if (merken) {
        const QString sauber = Importformate::name_bereinigt(name);
        if (sauber.isEmpty())
            return -1;
        KD::import_beschreibung.append(sauber + ohne_name);
        Importformate::katalog_geaendert();
        return static_cast<int>(KD::import_beschreibung.size()) - 1;
    }
    // Entry 0 is the place of the unnamed format and is overwritten each time; the list must
    // already hold it.
    KD::import_beschreibung[0] = ImportZuordnung_texte::k_txt_freies_format() + ohne_name;
    return 0;
}

} // namespace Formatzuordnung
