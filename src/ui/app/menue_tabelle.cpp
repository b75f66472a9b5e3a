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

bool hauptfenster_offen()
{
    const auto& liste = Felder_dim::haushalts_daten;
    const KAVELO_daten* j = liste.empty() ? nullptr : liste.front().get();
    return j && j->fenster_flag && j->haupt_window;
}

QString interne_daten() { return QStringLiteral("Auswertung interner Daten"); }

} // namespace

const std::vector<QString (*)()>& menues()
{
    static const std::vector<QString (*)()> titel = {&MK::k_txt_datei,      &MK::k_txt_editieren, &MK::k_txt_eingaben,
                                                      &MK::k_txt_auflistung, &MK::k_txt_planung,   &MK::k_txt_fenster};
    return titel;
}

const std::vector<Zeile>& zeilen()
{
    static const std::vector<Zeile> t = {
        // Datei
        {0, A::Eintrag, "MenDatSpeichern", &MK::k_men_speichern, "S", -1, "", QAction::NoRole, false, TB::Keiner,
         [](Menu&) { App::_MenDatSpeichern_Action(); }},
        {0, A::Untermenue, "men_speichern_als", &Konstanten_definitionen::k_txt_speichern_als},
        {0, A::Eintrag, "sub_men_speichern_als", &MK::k_txt_text_speichern_mit_75_Zeichen, "", 0, "men_speichern_als"},
        {0, A::Eintrag, "sub_men_speichern_als", &MK::k_txt_text_komplett_speichern, "", 1, "men_speichern_als"},
        {0, A::Trenner, "UntitledMenu9"},
        {0, A::Untermenue, "MenDatenExport", &MK::k_men_export},
        {0, A::Eintrag, "sub_men_export", &Transl::C03588345, "", 0, "MenDatenExport"},
        {0, A::Eintrag, "MenDatenImport", &MK::k_men_import, "I", -1, "", QAction::NoRole, false, TB::Keiner,
         [](Menu&) { App::_MenDatenImport_Action(); }},
        {0, A::Trenner, "UntitledMenu8"},
        {0, A::Eintrag, "MenVoreinstellungen", &MK::k_men_voreinstellungen, ",", -1, "", QAction::PreferencesRole, false,
         TB::Keiner, [](Menu&) { App::_MenVoreinstellungen_Action(); }},
        {0, A::Eintrag, "MenDruckertreiber", &MK::k_txt_druckereinstellungen, "", -1, "", QAction::NoRole, false,
         TB::Keiner, [](Menu&) { App::_MenDruckertreiber_Action(); }},
        {0, A::Eintrag, "DateiDrucken", &MK::k_men_drucken, "P"},
        {0, A::Trenner, "UntitledMenu7"},
        {0, A::Eintrag, "MenFileQuit", &MK::k_men_quit, "Q", -1, "", QAction::QuitRole, false, TB::Keiner,
         [](Menu&) { App::_MenFileQuit_Action(); }},
        // Editieren
        {1, A::Eintrag, "EditUndo", &MK::k_men_rueckgaengig, "Z", -1, "", QAction::NoRole, false,
         TB::Rueckgaengig},
        {1, A::Trenner, "UntitledMenu6"},
        {1, A::Eintrag, "EditCut", &MK::k_men_ausschneiden, "X", -1, "", QAction::NoRole, false, TB::Ausschneiden},
        {1, A::Eintrag, "EditCopy", &MK::k_txt_kopieren, "C", -1, "", QAction::NoRole, false, TB::Kopieren},
        {1, A::Eintrag, "EditPaste", &MK::k_txt_einfuegen, "V", -1, "", QAction::NoRole, false, TB::Einfuegen},
        {1, A::Eintrag, "EditClear", &allgemeine_text_definitionen::k_txt_loeschen, "", -1, "", QAction::NoRole, false,
         TB::Loeschen},
        {1, A::Trenner, "strich"},
        {1, A::Eintrag, "Men_suchen", &MK::K_men_text_finden, "F"},
        {1, A::Trenner, "UntitledMenu5"},
        {1, A::Eintrag, "Men_aendern", &MK::k_txt_daten_aendern, "L", -1, "", QAction::NoRole, false, TB::Keiner,
         [](Menu&) { App::_Men_aendern_Action(); }},
        {1, A::Eintrag, "Men_dauer_aend", &MK::k_txt_daueraend, "", -1, "", QAction::NoRole, false, TB::Keiner,
         [](Menu&) { App::_Men_dauer_aend_Action(); }},
        {1, A::Eintrag, "Men_kontoeingaben_pruefen", &MK::k_txt_ueberpruefe_kontoeingaben, "", -1, "", QAction::NoRole,
         false, TB::Keiner, [](Menu&) { App::_Men_kontoeingaben_pruefen_Action(); }},
        {1, A::Trenner, "UntitledMenu4"},
        {1, A::Eintrag, "Men_summendaten_aendern", &MK::k_txt_summendaten_aendern, "", -1, "", QAction::NoRole, false,
         TB::Keiner, [](Menu&) { App::_Men_summendaten_aendern_Action(); }},
        // Eingaben
        {2, A::Eintrag, "MenKonto_ein", &MK::k_men_buchen, "E", -1, "", QAction::NoRole, false, TB::Keiner,
         [](Menu&) { App::_MenKonto_ein_Action(); }},
        {2, A::Eintrag, "MenDauer_ein", &MK::k_txt_eingeben_von_dauerauftraegen, "T", -1, "", QAction::NoRole, false,
         TB::Keiner, [](Menu&) { App::_MenDauer_ein_Action(); }},
        {2, A::Trenner, "UntitledMenu2"},
        {2, A::Eintrag, "Menhaushapostein", &MK::k_txt_einrichten_von_haushaltsposten, "R", -1, "", QAction::NoRole,
         false, TB::Keiner, [](Menu&) { App::_Menhaushapostein_Action(); }},
        {2, A::Eintrag, "MenEin_Kpost", &MK::k_txt_einrichten_von_konten, "K", -1, "", QAction::NoRole, false,
         TB::Keiner, [](Menu&) { App::_MenEin_Kpost_Action(); }},
        {2, A::Trenner, "UntitledMenu1"},
        {2, A::Eintrag, "Mein_ein_plan", &MK::k_txt_eingeben_von_planungssummen, "", -1, "", QAction::NoRole, false,
         TB::Keiner, [](Menu&) { App::_Mein_ein_plan_Action(); }},
        {2, A::Eintrag, "MenImportFormate", &MK::k_txt_Im_exportformate_eingeben, "", -1, "", QAction::NoRole, false,
         TB::Keiner, [](Menu&) { App::_MenImportFormate_Action(); }},
        {2, A::Eintrag, "menwaehrungseingabe", &waehrungstexte::k_txt_waehrungseingabe, "", -1, "", QAction::NoRole,
         false, TB::Keiner, [](Menu&) { App::_menwaehrungseingabe_Action(); }},
        {2, A::Eintrag, "Men_depoteingabe", &MK::k_txt_eingabe_von_depotdaten, "", -1, "", QAction::NoRole, false,
         TB::Keiner, [](Menu&) { App::_Men_depoteingabe_Action(); }},
        {2, A::Eintrag, "Men_aktiendaten", &MK::k_txt_aktiendaten_eingeben, "", -1, "", QAction::NoRole, false,
         TB::Keiner, [](Menu&) { App::_Men_aktiendaten_Action(); }},
        // Auflistung
        {3, A::Eintrag, "Men_Aufli_haus", &MK::k_txt_haushaltsdaten, "A", -1, "", QAction::NoRole, false,
         TB::Keiner, [](Menu&) { App::_Men_Aufli_haus_Action(); }},
        {3, A::Eintrag, "Men_aufli_konto", &MK::k_txt_kontodaten, "O", -1, "", QAction::NoRole, false, TB::Keiner,
         [](Menu&) { App::_Men_aufli_konto_Action(); }},
        {3, A::Eintrag, "Men_aufli_dauer", &MK::k_txt_dauerauftraege, "G", -1, "", QAction::NoRole, false,
         TB::Keiner, [](Menu&) { App::_Men_aufli_dauer_Action(); }},
        {3, A::Eintrag, "Men_steuerlistung", &MK::k_txt_steuerbuchungen, "", -1, "", QAction::NoRole, false,
         TB::Keiner, [](Menu&) { App::_Men_steuerlistung_Action(); }},
        // Planung
        {4, A::Eintrag, "MenPlan_Kont", &MK::k_txt_kontovorschau, "", -1, "", QAction::NoRole, false, TB::Keiner,
         [](Menu&) { App::_MenPlan_Kont_Action(); }},
        {4, A::Eintrag, "MenPlan_haushalt", &MK::k_txt_auswertung_haushalt, "", -1, "", QAction::NoRole, false,
         TB::Keiner, [](Menu&) { App::_MenPlan_haushalt_Action(); }},
        {4, A::Eintrag, "MenPlan_dauer", &MK::k_txt_men_fixe_kosten_berechnen, "", -1, "", QAction::NoRole, false,
         TB::Keiner, [](Menu&) { App::_MenPlan_dauer_Action(); }, &fixe_kosten_berechnen::auflistung_vorhanden},
        {4, A::Eintrag, "Men_auswertung_interner_daten", &interne_daten, "", -1, "", QAction::NoRole, false,
         TB::Keiner, [](Menu&) { App::_Men_auswertung_interner_daten_Action(); }},
        // Fenster
        {5, A::Eintrag, "MenFen_haushalt", &MK::K_txt_hauptfenster, "1", -1, "", QAction::NoRole, true, TB::Keiner,
         [](Menu& m) { App::_MenFen_haushalt_Action(m); }, &hauptfenster_offen},
        {5, A::Eintrag, "Men_posten_anzeige", &MK::k_txt_postendetail_anzeigen, "2", -1, "", QAction::NoRole, true},
        {5, A::Eintrag, "men_rechner", &Info_und_waehrungsrechner_texte::k_txt_rechner, "7", -1, "", QAction::NoRole,
         false, TB::Keiner, [](Menu&) { App::_men_rechner_Action(); }},
        {5, A::Eintrag, "Men_waehrungsrechner", &MK::k_txt_men_waehrungsrechner, "3", -1, "", QAction::NoRole, false,
         TB::Keiner, [](Menu&) { App::_Men_waehrungsrechner_Action(); }},
        {5, A::Trenner, "UntitledMenu0"},
        {5, A::Eintrag, "men_anzeige_art", &Einstellungs_dialog::k_txt_Monats_Jahresist, "4", 0, "", QAction::NoRole, true},
        {5, A::Eintrag, "men_anzeige_art", &MK::k_txt_monatsist_monatssoll, "5", 1, "", QAction::NoRole, true},
        {5, A::Eintrag, "men_anzeige_art", &MK::k_txt_jahresist_jahressoll, "6", 2, "", QAction::NoRole, true},
        {5, A::Eintrag, "AboutKavelo", &Konstanten_definitionen::k_txt_ueber_kavelo, "", -1, "", QAction::AboutRole,
         false, TB::Keiner, [](Menu&) { App::_AboutKavelo_Action(); }},
    };
    return t;
}

} // namespace menue_tabelle
