/*
 * Converts between the tab-separated lines that describe items and accounts and the form fields
 * used to edit them, and supplies the standard lines and the welcome text. posten_aus_zeile and
 * konto_aus_zeile read a line; posten_zeile and konto_zeile check the amounts and return either a
 * new line or an error text. A minus at the start of a line marks a fixed entry. Nothing is stored
 * here between calls.
 */
#include "core/model/einrichtungs_zeilen.h"

#include "core/base/kontodaten_texte.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/dienstprogramme_betrag.h"
#include "core/base/haushalts_eingabe_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/menuekonstanten_shell.h"
#include "core/base/texte.h"
#include "core/base/transl_shell.h"
#include "core/model/kraftstoff_texte.h"
#include "core/model/waehrungs_fenster_texte.h"

namespace einrichtungs_zeilen {

namespace {

namespace HT = Haushalts_eingabe_texte;
const QChar k_tab(9);

QString zeile(const QStringList& felder) { return felder.join(k_tab); }

} // namespace

QString k_txt_start_erklaerung()
{
    const QChar q(34);
    // Empty entries become blank lines when the list is joined with carriage returns (13). q is
    // the double quote, character 34.
    const QStringList zeilen = {
        QStringLiteral("Willkommen bei KAVELO, das Haushaltsprogramm."),
        QString(),
        QStringLiteral("Sie haben das Programm zum 1. Mal gestartet."),
        QString(),
        QStringLiteral("Das folgende Fenster stellt die grundlegenden Funktionen zum Einrichten von KAVELO zur "
                       "Verfügung."),
        QStringLiteral("Im oberen Teil werden die Haushaltsposten definiert, im unteren Teil werden die Konten "
                       "definiert."),
        QStringLiteral("Mit den Pluszeichen unter den Listboxen können neue Posten/Konten eingerichtet werden. "),
        QStringLiteral("Eine Texteingabe in das Namensfeld bewirkt das Gleiche, wenn anschließend der Knopf "),
        q + QStringLiteral("Übernehmen") + q + QStringLiteral(" gedrückt wird. "),
        QStringLiteral("Alle vordefinierten Posten können im Namen und Position per Drag und Drop verändert werden. "),
        QStringLiteral("Lediglich der Posten Gehalt und das Konto Kasse können in diesem Formular nicht verschoben "
                       "und gelöscht werden."),
        QStringLiteral("Das Minuszeichen unter den Listboxen oder der Knopf ") + q + QStringLiteral("Löschen") + q +
            QStringLiteral(" löscht den jeweils angewählten Eintrag."),
        QStringLiteral("Mit dem Knopf ") + q + QStringLiteral("Fertig mit Einrichten") + q +
            QStringLiteral(" werden alle Posten/Konten eingerichtet, Das Programm startet und man kann sofort "
                           "loslegen. "),
        QStringLiteral("Über das Menü ") + q + Menuekonstanten::k_txt_eingaben() + q +
            QStringLiteral(" mit den Menüpunkten ") + q +
            Menuekonstanten::k_txt_einrichten_von_haushaltsposten().trimmed() + q + QStringLiteral(" und ") + q +
            Menuekonstanten::k_txt_einrichten_von_konten().trimmed() + q +
            QStringLiteral(" können später Posten/Konten bearbeitet bzw neue eingerichtet werden."),
        QString(),
        QStringLiteral("Viel Spaß wünscht der Programmierer von KAVELO"),
    };
    return texte::lookup(QStringLiteral("Einrichtungs_window.k_txt_start_erklaerung"), zeilen.join(QChar(13)));
}

QString k_txt_tachostand_falsch()
{
    return QStringLiteral("Tachostandeingabe ist falsch. Es muss eine Zahl mit maximal 2 Nackommastellen sein");
}

// Fields are the name, the kind and up to six sub-items; short lines are fine because feld returns
// an empty text for a missing field. The car's sub-items use the same text functions as
// auto_verlassen, which recognises them by comparison.
QStringList standard_haushaltsposten()
{
    return {
        zeile({"-Gehalt", "1", "Gehalt", "Zulagen"}),
        zeile({"Lebensmittel", "0"}),
        zeile({"Wohnen", "0", "Miete", "Strom", "Wasser", "Heizung"}),
        zeile({"Auto", "2", HT::k_txt_kraftstoff(), HT::k_txt_wartung(), HT::k_txt_reparatur(),
               HT::k_txt_versicherung(), HT::k_txt_steuer()}),
        zeile({"Sonstiges", "0", "Postgebühren", "Geschenke", "Taschengeld"}),
        zeile({"Freizeit", "0", "Zeitungen", "Hobbies", "Urlaub", "Veranstaltungen"}),
        zeile({"Hygiene", "0", "Körperpflege", "Reinigungsmittel", "Kleidung"}),
        zeile({"Anschaffungen", "0", "Geräte", "Haus", "Garten"}),
        zeile({"Telekomunikation", "0", "Telefon", "Handy", "Fernsehen", "Internet", "Website"}),
        zeile({"Computer", "0"}),
    };
}

// The field order must match konto_aus_zeile: name, kontostand, art, waehrung, zinsperiode,
// uebernahmeperiode, sollzins, habenzins, bilanziert.
QStringList standard_konten()
{
    return {
        zeile({"-Kasse", "0.00", "0", "", "0", "-1", "0.00", "0.00", "1"}),
        zeile({"Girokonto", "0.00", "1", "", "4", "1", "12.75", "0.00", "1"}),
        zeile({"Kreditkarte", "0.00", "1", "", "0", "-1", "0.00", "0.00", "1"}),
        zeile({"Sparbuch", "0.00", "3", "", "4", "0", "0.00", "0.50", "1"}),
        zeile({Kontodaten_texte::k_txt_Bausparkonto(), "0.00", "4", "", "4", "0", "3.75", "1.5", "1"}),
        zeile({"Kreditkonto", "0.00", "2", "", "4", "2", "7.49", "0.00", "1"}),
        zeile({"Hypothek", "0.00", "5", "", "3", "2", "5.00", "0.00", "1"}),
    };
}

// Fields count from 1. A number out of range gives the same empty text as an empty field.
QString feld(const QString& z, int n)
{
    const QStringList felder = z.split(k_tab);
    return n >= 1 && n <= felder.size() ? felder[n - 1] : QString();
}

// Only the part before the first colon counts: "2:1:350" gives 2, while an empty or unreadable
// field gives 0.
int feld_zahl(const QString& z, int n)
{
    const QString f = feld(z, n).section(QLatin1Char(':'), 0, 0).trimmed();
    bool ok = false;
    const int wert = f.toInt(&ok);
    return ok ? wert : 0;
}

bool fest(const QString& z) { return z.startsWith(QLatin1Char('-')); }

// Only a fixed name is cut, and then also at its next minus: "-Gehalt" gives "Gehalt", "-A-B"
// gives "A", but "A-B" stays whole.
QString form_name(const QString& name)
{
    if (!name.startsWith(QLatin1Char('-')))
        return name;
    return name.mid(1).section(QLatin1Char('-'), 0, 0);
}

// Drops the characters below 32, since a tab inside a name would shift every later field of the
// line.
QString ohne_trenner(const QString& text)
{
    QString sauber;
    for (const QChar c : text)
        if (c.unicode() >= 32)
            sauber += c;
    return sauber;
}

Posten_formular posten_aus_zeile(const QString& z, int standard_einheit)
{
    Posten_formular f;
    f.name = form_name(feld(z, 1));
    const QString art = feld(z, 2);
    bool ok = false;
    f.art = art.section(QLatin1Char(':'), 0, 0).trimmed().toInt(&ok);
    if (!ok)
        f.art = 0;
    f.einheit = standard_einheit;
    if (f.art == 2) {
        // For kind 2 the field reads art:einheit:strecke. "2:1:350" gives einheit 1 and strecke
        // "350"; a bare "2" keeps standard_einheit and leaves strecke empty.
        const QString einheit = art.section(QLatin1Char(':'), 1, 1);
        if (!einheit.isEmpty())
            f.einheit = einheit.toInt();
        f.strecke = art.section(QLatin1Char(':'), 2, 2);
    }
    for (int i = 0; i < 6; ++i)
        f.unter_posten[static_cast<std::size_t>(i)] = feld(z, 3 + i);
    return f;
}

Ergebnis posten_zeile(const Posten_formular& f, bool ist_fest)
{
    const QString name = ohne_trenner(f.name);
    QString art = QString::number(f.art < 0 ? 0 : f.art);
    if (f.art == 2) {
        // eingabe_test reports rejected input by a text starting with M; otherwise its result, not
        // the typed text, goes into the line.
        const QString strecke = Dienstprogramme::eingabe_test(f.strecke, 2);
        if (strecke.startsWith(QLatin1Char('M')))
            return {false, QString(), k_txt_tachostand_falsch()};
        art = QStringLiteral("2:") + QString::number(f.einheit) + QLatin1Char(':') + strecke;
    }
    // form_name took the minus off on reading, so it must be put back here, or fest would no
    // longer recognise the entry as fixed.
    QStringList felder{(ist_fest ? QStringLiteral("-") : QString()) + name, art};
    // All six sub-items are written even when empty, so each keeps its place in fields 3 to 8.
    for (const QString& u : f.unter_posten)
        felder << ohne_trenner(u);
    return {true, zeile(felder), QString()};
}

std::array<QString, 6> auto_unterposten(std::array<QString, 6> felder)
{
    const std::array<QString, 5> auto_texte{HT::k_txt_kraftstoff(), HT::k_txt_wartung(), HT::k_txt_reparatur(),
                                            HT::k_txt_versicherung(), HT::k_txt_steuer()};
    // Only the first five fields are overwritten; the sixth keeps its text.
    for (std::size_t i = 0; i < 5; ++i)
        felder[i] = auto_texte[i];
    return felder;
}

std::array<QString, 6> auto_verlassen(std::array<QString, 6> felder)
{
    // The fuel text in the first field is the sign that the car's names are still filled in; then
    // all six fields are cleared, the sixth included. Once the first has been renamed, nothing is
    // touched.
    if (felder[0] == HT::k_txt_kraftstoff())
        felder.fill(QString());
    return felder;
}

Konto_formular konto_aus_zeile(const QString& z)
{
    Konto_formular f;
    // Unlike an item's name, this one keeps its leading minus. konto_zeile writes the name as it
    // stands, and so the fixed mark survives the round trip.
    f.name = feld(z, 1);
    f.kontostand = feld(z, 2);
    f.art = feld_zahl(z, 3);
    f.waehrung = feld(z, 4);
    f.zinsperiode = feld_zahl(z, 5);
    // Without an interest period the stored value is ignored and -1 is used.
    f.uebernahmeperiode = f.zinsperiode > 0 ? feld_zahl(z, 6) : -1;
    f.sollzins = feld(z, 7);
    f.habenzins = feld(z, 8);
    f.zinsen_aktiv = zinsen_fuer_art(f.art);
    f.bilanziert = feld_zahl(z, 9) == 1;
    return f;
}

// Kinds 1 to 5 have interest fields; kind 0, as in the standard line of -Kasse, has none.
bool zinsen_fuer_art(int art) { return art >= 1 && art <= 5; }

Ergebnis konto_zeile(const Konto_formular& f)
{
    QString meldung;
    const QString stand = Dienstprogramme::eingabe_test(f.kontostand, 2);
    if (stand.startsWith(QLatin1Char('M')))
        meldung = Transl::C05582873();
    // Errors are appended to meldung instead of ending the check, so one attempt reports the
    // balance and both rates together. When interest is inactive the typed text is not checked and
    // 0 is written, so a leftover entry cannot block the account.
    auto zins = [&](const QString& text, const QString& fehler) {
        if (!f.zinsen_aktiv)
            return QStringLiteral("0");
        const QString wert = Dienstprogramme::eingabe_test(text, 3);
        if (wert.startsWith(QLatin1Char('M')))
            meldung += Konstanten_definitionen::k_txt_zeilenumbruch + fehler;
        return wert;
    };
    const QString soll = zins(f.sollzins, Transl::C01351044());
    const QString haben = zins(f.habenzins, Transl::C05701528());
    if (!meldung.isEmpty())
        return {false, QString(), meldung};
    // The -1 set without an interest period becomes 0 once there is one: period 4 with -1 writes
    // 0, while period 0 still writes -1.
    const int uebernahme = f.zinsperiode > 0 && f.uebernahmeperiode < 0 ? 0 : f.uebernahmeperiode;
    return {true,
            zeile({ohne_trenner(f.name), stand, QString::number(f.art), f.waehrung, QString::number(f.zinsperiode),
                   QString::number(uebernahme), soll, haben, f.bilanziert ? QStringLiteral("1") : QStringLiteral("0")}),
            QString()};
}

QStringList ohne_unbestimmte_art(QStringList zeilen)
{
    for (QString& z : zeilen) {
        QStringList felder = z.split(k_tab);
        // Only a negative kind is replaced, together with anything after its colon: "-1:2:3"
        // becomes "0". An unreadable kind counts as 0 and stays as it is.
        if (felder.size() >= 2 && felder[1].section(QLatin1Char(':'), 0, 0).trimmed().toInt() < 0) {
            felder[1] = QStringLiteral("0");
            z = felder.join(k_tab);
        }
    }
    return zeilen;
}

// Gives the target index for a dragged line, or -1 when alt is out of range or the line is fixed.
// Index 0 is never a target, as the standard lists keep their fixed entry there: neu 0 becomes 1.
// A neu beyond the end is returned unchanged.
int ziehen_nach(const QStringList& zeilen, int alt, int neu)
{
    if (alt < 0 || alt >= zeilen.size() || fest(zeilen[alt]))
        return -1;
    return neu < 1 ? 1 : neu;
}

} // namespace einrichtungs_zeilen
