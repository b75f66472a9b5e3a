/*
 * Turns error numbers into messages for the user and writes the error protocol to a file after an
 * exception. An error shown at once and one handed back as a dialog take their text from the same
 * table lookup, which falls back to entry 0. For an exception, its kind and the stack frames reach
 * the save routine as plain texts, are joined with the shared Felder_dim::e_protokoll and go out
 * through sicher_ausgeben. The protocol is emptied here only after that write has succeeded.
 */
#include "core/base/dienstprogramme_fehler.h"

#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/dateitypen.h"
#include "core/base/dienstprogramme_werkzeuge.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_fehler.h"
#include "core/base/meldungen.h"
#include "core/base/transl.h"

#include <execinfo.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <new>
#include <optional>
#include <stdexcept>
#include <typeinfo>
#include <variant>

namespace Dienstprogramme {

namespace {

// Leading number of a text: blanks, an optional sign, digits; none gives 0.
int fuehrende_zahl(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text.at(i).isSpace()) ++i;
    bool negativ = false;
    if (i < text.size() && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negativ = text.at(i) == QLatin1Char('-');
        ++i;
    }
    // fehler_index passes at most three characters, so the value stays within 999 and cannot
    // overflow.
    int wert = 0;
    for (; i < text.size() && text.at(i) >= QLatin1Char('0') && text.at(i) <= QLatin1Char('9'); ++i)
        wert = wert * 10 + (text.at(i).unicode() - '0');
    return negativ ? -wert : wert;
}

} // namespace

int fehler_index(const QString& fehler_nr) {
    if (!fehler_nr.startsWith(QLatin1Char('M'), Qt::CaseInsensitive)) return 0;
    // "M007" leaves "007" and gives 7. "M12" leaves "M12", where the letter stops the scan at
    // once, and gives 0.
    const int index = fuehrende_zahl(fehler_nr.right(3));
    // A negative number can arise from a text such as "M-05", hence the lower bound.
    return index >= 0 && index < Konstanten_definitionen::fehler_text.size() ? index : 0;
}

QString fehler_nachricht(const QString& fehler_nr) {
    const QStringList& tabelle = Konstanten_definitionen::fehler_text;
    // Index 0 is valid only when the table has an entry, so an empty table needs its own text.
    return tabelle.isEmpty() ? Konstanten_definitionen::unbekannter_fehler() : tabelle.at(fehler_index(fehler_nr));
}

void fehler(const QString& fehler_nr) {
    const QString text = fehler_nachricht(fehler_nr);
    // The beep comes first because the message box returns only when the user has closed it.
    meldungen::dienst().beep();
    meldungen::meldung(text);
}

meldungen::Dialog fehler_within_dialog(const QString& fehler_nr) {
    meldungen::Dialog d;
    d.art = meldungen::Dialog::Art::Warnung;
    d.text = fehler_nachricht(fehler_nr);
    d.knopf_ok = allgemeine_text_definitionen::k_txt_ok();
    meldungen::dienst().beep();
    return d;
}

QString ausnahme_art(std::exception_ptr ausnahme) {
    if (!ausnahme) return QString();
    try {
        // An exception_ptr does not reveal its type, so it is rethrown and sorted by the handlers;
        // a null one must not get here. Derived types match too, for example std::bad_any_cast as
        // std::bad_cast.
        std::rethrow_exception(ausnahme);
    } catch (const std::out_of_range&) {
        return QStringLiteral("OutOfBoundsException");
    } catch (const std::invalid_argument&) {
        return QStringLiteral("UnsupportedFormatException");
    } catch (const std::bad_alloc&) {
        return QStringLiteral("OutOfMemoryException");
    } catch (const std::bad_cast&) {
        return QStringLiteral("IllegalCastException");
    } catch (const std::bad_variant_access&) {
        return QStringLiteral("TypeMismatchException");
    } catch (const std::bad_optional_access&) {
        // An empty optional, an empty std::function and an expired weak_ptr share one name: each
        // is an access to something that is not there.
        return QStringLiteral("NilObjectException");
    } catch (const std::bad_function_call&) {
        return QStringLiteral("NilObjectException");
    } catch (const std::bad_weak_ptr&) {
        return QStringLiteral("NilObjectException");
    } catch (...) {
        return QString();
    }
}

QStringList aufrufliste(int auslassen) {
    void* rahmen[128];
    // On a stack deeper than 128 frames the outermost ones are missing.
    const int anzahl = backtrace(rahmen, 128);
    QStringList ergebnis;
    char** namen = backtrace_symbols(rahmen, anzahl);
    if (!namen) return ergebnis;
    for (int i = std::max(0, auslassen); i < anzahl; ++i) ergebnis.append(QString::fromLocal8Bit(namen[i]));
    // The array and its strings are one malloc block, so a single free releases everything.
    std::free(namen);
    return ergebnis;
}

QString aufruf_block(const QString& art, const QStringList& aufrufe) {
    if (aufrufe.isEmpty()) return art;
    const QString& cr = Konstanten_definitionen::k_txt_zeilenumbruch;
    return QStringLiteral("Aufrufe ;") + cr + aufrufe.join(cr) + cr + QStringLiteral("Aufrufe ende");
}

QString fehler_protokoll_text(const QStringList& protokoll, const QString& block) {
    // Works on a copy, so the call-stack block never enters the protocol itself.
    QStringList zeilen = protokoll;
    zeilen.append(block);
    return zeilen.join(Konstanten_definitionen::k_txt_zeilenumbruch);
}

void fehler_datei_speichern(const QString& art, const QStringList& aufrufe) {
    // Whatever throws in here is swallowed; since the clearing comes last, the protocol then keeps
    // its lines.
    try {
        meldungen::meldung(Transl::C01570471());
        // Added before the file's text is built, so the file contains it. After a cancel it stays
        // and appears in the next saved file.
        Felder_dim::e_protokoll.append(Transl::C07936377() + art);
        const QString block = aufruf_block(art, aufrufe);
        const QString pfad = meldungen::dienst().datei_sichern(QString(), QStringLiteral("kavelo_fehler.txt"), FileTypes::pText());
        if (pfad.isEmpty()) return;
        QString grund;
        if (!sicher_ausgeben(pfad, fehler_protokoll_text(Felder_dim::e_protokoll, block).toUtf8(), &grund)) {
            // The user was just asked to save it: the failure is said, the protocol kept.
            meldungen::meldung(Transl::k_txt_fehlerdatei_nicht_gespeichert(), grund);
            return;
        }
        meldungen::meldung(Transl::C07606661());
        Felder_dim::e_protokoll.clear();
    } catch (...) {
    }
}

} // namespace Dienstprogramme
