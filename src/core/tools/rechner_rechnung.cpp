/*
 * Evaluates calculator input key by key and shows each result through the view. op_ein is the
 * current entry, op1 the left operand and Operator[0] the pending operator; op3 and Operator[1]
 * hold an addition or subtraction back while a multiplication or division runs. taste maps typed
 * keys to ziffer_gedrueckt, operator_taste and berechnung. neue_zahl decides whether the next
 * digit replaces the display or is appended to it. nachkommastellen_Change has to run before the
 * first entry, because it sets the digit limit.
 */
#include "core/tools/rechner_rechnung.h"

#include "core/base/info_und_waehrungsrechner_texte.h"
#include "core/model/daten_wandlung.h"
#include "core/model/uebersicht_zellen.h"

#include <cmath>

namespace {

double wert_von(const QString& text) { return Uebersicht::fuehrende_zahl(text); }

bool strich_operator(const QString& op) { return op == QLatin1String("+") || op == QLatin1String("-"); }
bool punkt_operator(const QString& op) { return op == QLatin1String("x") || op == QLatin1String(":"); }

} // namespace

QString Rechner_rechnung::formatiert(double wert) const
{
    if (!std::isfinite(wert))
        return Info_und_waehrungsrechner_texte::k_txt_rechner_fehler();
    return daten_wandlung::normiere_double_betrag(wert, dezimalen);
}

void Rechner_rechnung::anzeige_text()
{
    // A result that is not finite, such as 1 : 0, sets the error state here, which blocks the sign
    // key and storing to memory until a new entry or a finite result clears it.
    fehler_ = !std::isfinite(op_ein);
    ansicht_.anzeige_setzen(formatiert(op_ein));
}

void Rechner_rechnung::anzeige_memory()
{
    // Right-aligned in 14 characters; a longer value is shown whole.
    ansicht_.memory_setzen(QStringLiteral("MEM=") + formatiert(mem).rightJustified(14));
}

void Rechner_rechnung::memory_Open() { ansicht_.memory_setzen(QStringLiteral("MEM=0")); }

void Rechner_rechnung::nachkommastellen_Change()
{
    const int n = ansicht_.nachkommastellen_text().toInt();
    // A text that is no number gives 0 from toInt and so falls back to 2 decimals.
    dezimalen = n >= 2 && n <= 4 ? n : 2;
    // Leaves 10, 9 or 8 digits before the point. The field starts at 0, and with that value no
    // whole digit can be appended.
    max_vorstellenzahl = 12 - dezimalen;
    if (!ansicht_.anzeige().isEmpty())
        anzeige_text();
    anzeige_memory();
}

void Rechner_rechnung::ziffer_gedrueckt(int index)
{
    const QString c = ansicht_.ziffer_text(index);
    const bool punkt = c == QLatin1String(".");
    if (neue_zahl) {
        ansicht_.anzeige_setzen(c);
        stellenzahl = 1;
        neue_zahl = false;
        punkt_flag = punkt;
        fehler_ = false;
    } else if (!punkt) {
        // The point counts as a place too: with 2 decimals, 10 digits, the point and 2 more digits
        // reach the limit of 13. Once the point is set, just that total limit holds.
        if ((stellenzahl < max_vorstellenzahl || punkt_flag) && stellenzahl < 13) {
            ansicht_.anzeige_setzen(ansicht_.anzeige() + c);
            ++stellenzahl;
        }
    } else if (!punkt_flag) {
        punkt_flag = true;
        ansicht_.anzeige_setzen(ansicht_.anzeige() + c);
        ++stellenzahl;
    }
    if (!fehler_)
        op_ein = wert_von(ansicht_.anzeige());
    ansicht_.fokus_abgeben();
}

void Rechner_rechnung::operator_taste(const QString& t)
{
    QString& P = Operator[0];
    QString& D = Operator[1];
    if (t == QLatin1String("+-")) {
        if (!fehler_) {
            const QString a = ansicht_.anzeige();
            ansicht_.anzeige_setzen(a.startsWith(QLatin1Char('-')) ? a.mid(1) : QStringLiteral("-") + a);
            op_ein = wert_von(ansicht_.anzeige());
        }
    } else if (t == QLatin1String("MIN")) {
        // No value that is no number reaches the memory.
        if (!fehler_) {
            mem = wert_von(ansicht_.anzeige());
            neue_zahl = true;
        }
    } else if (t == QLatin1String("MR")) {
        op_ein = mem;
        anzeige_text();
        punkt_flag = false;
        neue_zahl = true;
    } else if (t == QLatin1String("M+") || t == QLatin1String("M-")) {
        if (!fehler_) {
            mem = t == QLatin1String("M+") ? mem + op_ein : mem - op_ein;
            neue_zahl = true;
        }
    } else if (t == QLatin1String("MCL")) {
        mem = 0.0;
    } else if (t == QLatin1String("CL")) {
        op_ein = op1 = op3 = 0.0;
        D.clear();
        neue_zahl = true;
        P.clear();
        anzeige_text();
    } else if (t == QLatin1String("%")) {
        // Percent acts on a pending multiplication alone: 200 x 15 % gives 200 * 15 / 100 = 30.
        // With another operator the key changes nothing.
        if (P == QLatin1String("x")) {
            op1 = op1 * op_ein / 100.0;
            op_ein = op1;
            anzeige_text();
            neue_zahl = true;
            P.clear();
        }
    } else {
        bool gerechnet = false;
        if (!P.isEmpty()) {
            // An addition or subtraction waits when "x" or ":" follows. In 2 + 3 x 4 - the "x"
            // puts 2 into op3 and "+" into D, and op1 becomes 3.
            if (strich_operator(P) && punkt_operator(t)) {
                op3 = op1;
                D = P;
            } else if (punkt_operator(P) && strich_operator(t) && !D.isEmpty()) {
                // The "-" of that example first computes 3 x 4 = 12, which lands in op_ein. Then
                // the held "+" and the 2 are put back, and the second call gives 2 + 12 = 14.
                // berechnung clears P, so it must be set again in between.
                berechnung(false);
                P = D;
                D.clear();
                op1 = op3;
                berechnung(false);
                gerechnet = true;
            } else {
                berechnung(false);
                gerechnet = true;
            }
            punkt_flag = false;
        }
        op1 = op_ein;
        if (!gerechnet) {
            // The display no longer shows "Fehler": the entry that follows is a number again.
            ansicht_.anzeige_setzen(QString());
            fehler_ = false;
            stellenzahl = 0;
            punkt_flag = false;
        }
        op_ein = 0.0;
        P = t;
        // After a calculation the result stays visible and the next digit replaces it; otherwise
        // the display was emptied and digits are simply appended.
        neue_zahl = gerechnet;
    }
    anzeige_memory();
}

void Rechner_rechnung::berechnung(bool gleich)
{
    QString& P = Operator[0];
    QString& D = Operator[1];
    const double v = op_ein;
    if (P == QLatin1String("+"))
        op1 += v;
    else if (P == QLatin1String("-"))
        op1 -= v;
    else if (P == QLatin1String("x"))
        op1 *= v;
    else if (P == QLatin1String(":"))
        op1 /= v;
    else
        op1 = v; // with no pending operator "=" keeps the entry
    // The result becomes the entry, so it serves as the right operand of a held-back operation and
    // as the left one of the next operator.
    op_ein = op1;
    if (!gleich || D.isEmpty()) {
        P.clear();
        anzeige_text();
        neue_zahl = true;
        ansicht_.fokus_abgeben();
        return;
    }
    // Reached by "=" with an operation held back: 2 + 3 x 4 = has 12 in op_ein and now adds it to
    // the 2 from op3. D is empty by then, so the call does not recurse further.
    P = D;
    D.clear();
    op1 = op3;
    berechnung(false);
}

bool Rechner_rechnung::taste(const QString& t, bool im_anzeigefeld)
{
    // isDigit also accepts digits of other scripts; the limit to 128 keeps the subtraction within
    // 0 to 9.
    if (t.size() == 1 && t.at(0).isDigit() && t.at(0).unicode() < 128) {
        ziffer_gedrueckt(t.at(0).unicode() - '0');
        return false;
    }
    if (t == QLatin1String(".") || t == QLatin1String(",")) {
        ziffer_gedrueckt(10);
        return false;
    }
    for (const char* op : {"+", "-", "x", ":", "%"})
        if (t == QLatin1String(op)) {
            operator_taste(t);
            return false;
        }
    if (t == QLatin1String("X") || t == QLatin1String("*")) {
        operator_taste(QStringLiteral("x"));
        return false;
    }
    if (t == QLatin1String("/")) {
        operator_taste(QStringLiteral(":"));
        return false;
    }
    if (t == QLatin1String("=")) {
        berechnung(true);
        // With the focus in the display field "=" is reported as not consumed, though the
        // calculation has been done.
        return !im_anzeigefeld;
    }
    if (ansicht_.befehlstaste() && (t == QLatin1String("W") || t == QLatin1String("w")))
        ansicht_.schliessen();
    return true;
}

std::optional<double> Rechner_rechnung::angezeigter_wert() const
{
    if (fehler_)
        return std::nullopt;
    return wert_von(ansicht_.anzeige());
}

QString rechner_uebergabe_text(double wert, QChar dezimaltrenner)
{
    // Two decimals are used here whatever number of decimals the display is set to.
    QString t = daten_wandlung::normiere_double_betrag(wert, 2);
    const qsizetype punkt = t.indexOf(QLatin1Char('.'));
    if (punkt >= 0)
        t[punkt] = dezimaltrenner;
    return t;
}
