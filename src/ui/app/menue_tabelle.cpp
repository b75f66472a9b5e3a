/*
 * Supplies the content of the menu bar as data: the titles of the menus and one row for each item,
 * submenu and separator. Menu's constructor walks the rows in order, so their sequence here is the
 * sequence on screen. Texts are held as functions and fetched when the menus are built. A row also
 * says who carries out its item: befehl leads to an action of App, textbefehl to the text field
 * with the focus, and with neither the item is left to the windows. The optional verfuegbar tells
 * whether the window that an item needs exists at the moment.
 */
#include "ui/app/menue_tabelle.h"

#include "core/app/app_texte.h"
#include "core/base/allgemeine_text_definitionen.h"
#include "core/base/einstellungs_dialog_texte.h"
#include "core/base/felder_dim.h"
#include "core/base/info_und_waehrungsrechner_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/menuekonstanten_shell.h"
#include "core/base/transl_shell.h"
#include "core/base/waehrungstexte.h"
#include "core/model/kavelo_daten.h"
#include "core/model/waehrungs_fenster_texte.h"
#include "ui/app/app.h"
#include "ui/planning/fixe_kosten_berechnen.h"

namespace menue_tabelle {

namespace {

namespace MK = Menuekonstanten;
using A = Art;
using TB = textbefehle::Befehl;

// The check for "MenFen_haushalt", the item that leads to the main window. It is true only if the
// first entry of the list exists, has its fenster_flag set and holds a haupt_window; further
// entries are not looked at. The order of the tests matters, because the pointer must be known to
// be set before its members are read. It is worked out afresh on each call, so the answer follows
// the window as it opens and closes.
bool hauptfenster_offen()
{
    // An empty list has no front(), so that case is turned into a null pointer first. An entry
    // that is itself null ends up the same way, and the one test of j in the return covers both.
    // The pointer is only borrowed for this call; the list keeps the ownership.
    const auto& liste = Felder_dim::haushalts_daten;
    const KAVELO_daten* j = liste.empty() ? nullptr : liste.front().get();
    return j && j->fenster_flag && j->haupt_window;
}

// A row takes its text as a function without arguments, so this fixed text needs one of its own.
// The other rows use functions from the text modules.
QString interne_daten() { return QStringLiteral("Auswertung interner Daten"); }

} // namespace

// The position of a title is the number of its menu: Menu's constructor creates the menus in this
// order and then uses the Menue value of each row as an index into them. The order here and that
// of the enumeration must therefore agree. If the first two titles were swapped, the rows of Datei
// would appear under the heading Editieren. A new menu needs both a title here and a matching
// value there.
const std::vector<QString (*)()>& menues()
{
    // Only the addresses of the text functions are stored, so no text is fetched here; the caller
    // does that by calling the element, as in titel(). The list is built on the first call and
    // then kept, which lets callers hold on to the reference.
    static const std::vector<QString (*)()> titel = {&MK::k_txt_datei,      &MK::k_txt_editieren, &MK::k_txt_eingaben,
                                                      &MK::k_txt_auflistung, &MK::k_txt_planung,   &MK::k_txt_fenster};
    return titel;
}

// Rules for a row: a submenu stands before the rows that name it in unter, or the constructor
// throws. Rows with the same name form an item array and must follow one another by index from 0,
// because Menu::eintrag() counts positions: "men_anzeige_art" with index 2 is the third row of
// that name. Items and submenus need a text, since the constructor calls it, while separators have
// none. The names are lookup keys; "MenDatenExport" and "sub_men_export" also stand as literals in
// Menu and have to be changed in both places.
const std::vector<Zeile>& zeilen()
{
    // The kuerzel is the key without its modifier: "S" acts as Ctrl+S. Each key may occur once in
    // the whole table, because all actions with a shortcut are added to the same windows and Qt
    // triggers neither of two equal shortcuts there. An item with neither befehl nor textbefehl,
    // such as "DateiDrucken" or "Men_suchen", starts disabled and does something only for a window
    // that has registered a handler through fenster_eintrag(). The fields of a row must be written
    // in the order in which Zeile declares them, or the row does not compile.
    static const std::vector<Zeile> t = {
        // Datei
        {.menue = Menue::datei, .art = A::Eintrag, .name = "MenDatSpeichern", .text = &MK::k_men_speichern,
         .kuerzel = "S", .befehl = [](Menu&) { App::_MenDatSpeichern_Action(); }},
        {.menue = Menue::datei, .art = A::Untermenue, .name = "men_speichern_als",
         .text = &Konstanten_definitionen::k_txt_speichern_als},
        {.menue = Menue::datei, .art = A::Eintrag, .name = "sub_men_speichern_als",
         .text = &MK::k_txt_text_speichern_mit_75_Zeichen, .index = 0, .unter = "men_speichern_als"},
        {.menue = Menue::datei, .art = A::Eintrag, .name = "sub_men_speichern_als",
         .text = &MK::k_txt_text_komplett_speichern, .index = 1, .unter = "men_speichern_als"},
        {.menue = Menue::datei, .art = A::Trenner, .name = "UntitledMenu9"},
        {.menue = Menue::datei, .art = A::Untermenue, .name = "MenDatenExport", .text = &MK::k_men_export},
        {.menue = Menue::datei, .art = A::Eintrag, .name = "sub_men_export", .text = &Transl::C03588345, .index = 0,
         .unter = "MenDatenExport"},
        {.menue = Menue::datei, .art = A::Eintrag, .name = "MenDatenImport", .text = &MK::k_men_import, .kuerzel = "I",
         .befehl = [](Menu&) { App::_MenDatenImport_Action(); }},
        {.menue = Menue::datei, .art = A::Trenner, .name = "UntitledMenu8"},
        {.menue = Menue::datei, .art = A::Eintrag, .name = "MenVoreinstellungen", .text = &MK::k_men_voreinstellungen,
         .kuerzel = ",", .rolle = QAction::PreferencesRole,
         .befehl = [](Menu&) { App::_MenVoreinstellungen_Action(); }},
        {.menue = Menue::datei, .art = A::Eintrag, .name = "MenDruckertreiber", .text = &MK::k_txt_druckereinstellungen,
         .befehl = [](Menu&) { App::_MenDruckertreiber_Action(); }},
        {.menue = Menue::datei, .art = A::Eintrag, .name = "DateiDrucken", .text = &MK::k_men_drucken, .kuerzel = "P"},
        {.menue = Menue::datei, .art = A::Trenner, .name = "UntitledMenu7"},
        {.menue = Menue::datei, .art = A::Eintrag, .name = "MenFileQuit", .text = &MK::k_men_quit, .kuerzel = "Q",
         .rolle = QAction::QuitRole, .befehl = [](Menu&) { App::_MenFileQuit_Action(); }},
        // Editieren
        {.menue = Menue::editieren, .art = A::Eintrag, .name = "EditUndo", .text = &MK::k_men_rueckgaengig,
         .kuerzel = "Z", .textbefehl = TB::Rueckgaengig},
        {.menue = Menue::editieren, .art = A::Trenner, .name = "UntitledMenu6"},
        {.menue = Menue::editieren, .art = A::Eintrag, .name = "EditCut", .text = &MK::k_men_ausschneiden,
         .kuerzel = "X", .textbefehl = TB::Ausschneiden},
        {.menue = Menue::editieren, .art = A::Eintrag, .name = "EditCopy", .text = &MK::k_txt_kopieren, .kuerzel = "C",
         .textbefehl = TB::Kopieren},
        {.menue = Menue::editieren, .art = A::Eintrag, .name = "EditPaste", .text = &MK::k_txt_einfuegen,
         .kuerzel = "V", .textbefehl = TB::Einfuegen},
        {.menue = Menue::editieren, .art = A::Eintrag, .name = "EditClear",
         .text = &allgemeine_text_definitionen::k_txt_loeschen, .textbefehl = TB::Loeschen},
        {.menue = Menue::editieren, .art = A::Trenner, .name = "strich"},
        {.menue = Menue::editieren, .art = A::Eintrag, .name = "Men_suchen", .text = &MK::K_men_text_finden,
         .kuerzel = "F"},
        {.menue = Menue::editieren, .art = A::Trenner, .name = "UntitledMenu5"},
        {.menue = Menue::editieren, .art = A::Eintrag, .name = "Men_aendern", .text = &MK::k_txt_daten_aendern,
         .kuerzel = "L", .befehl = [](Menu&) { App::_Men_aendern_Action(); }},
        {.menue = Menue::editieren, .art = A::Eintrag, .name = "Men_dauer_aend", .text = &MK::k_txt_daueraend,
         .befehl = [](Menu&) { App::_Men_dauer_aend_Action(); }},
        {.menue = Menue::editieren, .art = A::Eintrag, .name = "Men_kontoeingaben_pruefen",
         .text = &MK::k_txt_ueberpruefe_kontoeingaben,
         .befehl = [](Menu&) { App::_Men_kontoeingaben_pruefen_Action(); }},
        {.menue = Menue::editieren, .art = A::Trenner, .name = "UntitledMenu4"},
        {.menue = Menue::editieren, .art = A::Eintrag, .name = "Men_summendaten_aendern",
         .text = &MK::k_txt_summendaten_aendern, .befehl = [](Menu&) { App::_Men_summendaten_aendern_Action(); }},
        // Eingaben
        {.menue = Menue::eingaben, .art = A::Eintrag, .name = "MenKonto_ein", .text = &MK::k_men_buchen, .kuerzel = "E",
         .befehl = [](Menu&) { App::_MenKonto_ein_Action(); }},
        {.menue = Menue::eingaben, .art = A::Eintrag, .name = "MenDauer_ein",
         .text = &MK::k_txt_eingeben_von_dauerauftraegen, .kuerzel = "T",
         .befehl = [](Menu&) { App::_MenDauer_ein_Action(); }},
        {.menue = Menue::eingaben, .art = A::Trenner, .name = "UntitledMenu2"},
        {.menue = Menue::eingaben, .art = A::Eintrag, .name = "Menhaushapostein",
         .text = &MK::k_txt_einrichten_von_haushaltsposten, .kuerzel = "R",
         .befehl = [](Menu&) { App::_Menhaushapostein_Action(); }},
        {.menue = Menue::eingaben, .art = A::Eintrag, .name = "MenEin_Kpost", .text = &MK::k_txt_einrichten_von_konten,
         .kuerzel = "K", .befehl = [](Menu&) { App::_MenEin_Kpost_Action(); }},
        {.menue = Menue::eingaben, .art = A::Trenner, .name = "UntitledMenu1"},
        {.menue = Menue::eingaben, .art = A::Eintrag, .name = "Mein_ein_plan",
         .text = &MK::k_txt_eingeben_von_planungssummen, .befehl = [](Menu&) { App::_Mein_ein_plan_Action(); }},
        {.menue = Menue::eingaben, .art = A::Eintrag, .name = "MenImportFormate",
         .text = &MK::k_txt_Im_exportformate_eingeben, .befehl = [](Menu&) { App::_MenImportFormate_Action(); }},
        {.menue = Menue::eingaben, .art = A::Eintrag, .name = "menwaehrungseingabe",
         .text = &waehrungstexte::k_txt_waehrungseingabe, .befehl = [](Menu&) { App::_menwaehrungseingabe_Action(); }},
        {.menue = Menue::eingaben, .art = A::Eintrag, .name = "Men_depoteingabe",
         .text = &MK::k_txt_eingabe_von_depotdaten, .befehl = [](Menu&) { App::_Men_depoteingabe_Action(); }},
        {.menue = Menue::eingaben, .art = A::Eintrag, .name = "Men_aktiendaten",
         .text = &MK::k_txt_aktiendaten_eingeben, .befehl = [](Menu&) { App::_Men_aktiendaten_Action(); }},
        // Auflistung
        {.menue = Menue::auflistung, .art = A::Eintrag, .name = "Men_Aufli_haus", .text = &MK::k_txt_haushaltsdaten,
         .kuerzel = "A", .befehl = [](Menu&) { App::_Men_Aufli_haus_Action(); }},
        {.menue = Menue::auflistung, .art = A::Eintrag, .name = "Men_aufli_konto", .text = &MK::k_txt_kontodaten,
         .kuerzel = "O", .befehl = [](Menu&) { App::_Men_aufli_konto_Action(); }},
        {.menue = Menue::auflistung, .art = A::Eintrag, .name = "Men_aufli_dauer", .text = &MK::k_txt_dauerauftraege,
         .kuerzel = "G", .befehl = [](Menu&) { App::_Men_aufli_dauer_Action(); }},
        {.menue = Menue::auflistung, .art = A::Eintrag, .name = "Men_steuerlistung", .text = &MK::k_txt_steuerbuchungen,
         .befehl = [](Menu&) { App::_Men_steuerlistung_Action(); }},
        // Planung
        {.menue = Menue::planung, .art = A::Eintrag, .name = "MenPlan_Kont", .text = &MK::k_txt_kontovorschau,
         .befehl = [](Menu&) { App::_MenPlan_Kont_Action(); }},
        {.menue = Menue::planung, .art = A::Eintrag, .name = "MenPlan_haushalt", .text = &MK::k_txt_auswertung_haushalt,
         .befehl = [](Menu&) { App::_MenPlan_haushalt_Action(); }},
        {.menue = Menue::planung, .art = A::Eintrag, .name = "MenPlan_dauer",
         .text = &MK::k_txt_men_fixe_kosten_berechnen, .befehl = [](Menu&) { App::_MenPlan_dauer_Action(); },
         .verfuegbar = &fixe_kosten_berechnen::auflistung_vorhanden},
        {.menue = Menue::planung, .art = A::Eintrag, .name = "Men_auswertung_interner_daten", .text = &interne_daten,
         .befehl = [](Menu&) { App::_Men_auswertung_interner_daten_Action(); }},
        // Fenster
        {.menue = Menue::fenster, .art = A::Eintrag, .name = "MenFen_haushalt", .text = &MK::K_txt_hauptfenster,
         .kuerzel = "1", .abhakbar = true, .befehl = [](Menu& m) { App::_MenFen_haushalt_Action(m); },
         .verfuegbar = &hauptfenster_offen},
        {.menue = Menue::fenster, .art = A::Eintrag, .name = "Men_posten_anzeige",
         .text = &MK::k_txt_postendetail_anzeigen, .kuerzel = "2", .abhakbar = true},
        {.menue = Menue::fenster, .art = A::Eintrag, .name = "men_rechner",
         .text = &Info_und_waehrungsrechner_texte::k_txt_rechner, .kuerzel = "7",
         .befehl = [](Menu&) { App::_men_rechner_Action(); }},
        {.menue = Menue::fenster, .art = A::Eintrag, .name = "Men_waehrungsrechner",
         .text = &MK::k_txt_men_waehrungsrechner, .kuerzel = "3",
         .befehl = [](Menu&) { App::_Men_waehrungsrechner_Action(); }},
        {.menue = Menue::fenster, .art = A::Trenner, .name = "UntitledMenu0"},
        {.menue = Menue::fenster, .art = A::Eintrag, .name = "men_anzeige_art",
         .text = &Einstellungs_dialog::k_txt_Monats_Jahresist, .kuerzel = "4", .index = 0, .abhakbar = true},
        {.menue = Menue::fenster, .art = A::Eintrag, .name = "men_anzeige_art", .text = &MK::k_txt_monatsist_monatssoll,
         .kuerzel = "5", .index = 1, .abhakbar = true},
        {.menue = Menue::fenster, .art = A::Eintrag, .name = "men_anzeige_art", .text = &MK::k_txt_jahresist_jahressoll,
         .kuerzel = "6", .index = 2, .abhakbar = true},
        {.menue = Menue::fenster, .art = A::Eintrag, .name = "AboutKavelo",
         .text = &Konstanten_definitionen::k_txt_ueber_kavelo, .rolle = QAction::AboutRole,
         .befehl = [](Menu&) { App::_AboutKavelo_Action(); }},
    };
    // The rows live until the program ends and do not change, so callers loop over them by
    // reference. fenster_eintraege() relies on this too: it derives its list of names from the
    // rows once and keeps it.
    return t;
}

} // namespace menue_tabelle
