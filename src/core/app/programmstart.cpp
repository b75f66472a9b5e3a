#include "core/app/programmstart.h"

#include "core/app/app_texte.h"
#include "core/app/fehler_behandlung.h"
#include "core/app/passwort_abfrage.h"
#include "core/app/programm_ende.h"
#include "core/model/waehrungsverwaltung.h"
#include "core/settings/einstellungen_datei.h"
#include "core/settings/startpruefung.h"
#include "core/base/felder_dim.h"
#include "core/program/jahreswechsel.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/meldungen.h"
#include "core/base/menuekonstanten.h"
#include "core/program/hauptfenster_timer.h"
#include "core/program/arbeitsjahr_wechsel.h"
#include "core/model/buchungs_bearbeitung.h"
#include "core/model/jahresstart_zustand.h"
#include "core/model/kavelo_daten.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

namespace Felder_dim {
bool debug_flag = false;
bool test_flag = false;
} // namespace Felder_dim

namespace programmstart {
namespace {

KAVELO_daten* arbeitsjahr()
{
    auto& liste = Felder_dim::haushalts_daten;
    return liste.empty() ? nullptr : liste.front().get();
}

} // namespace

void werte_vor_den_einstellungen()
{
    using namespace Felder_dim;
    fehler_fang_flag = true;
    debug_flag = false;
    test_flag = false;
    ausnahmefehler = std::make_unique<Fehler_behandlung>();
    Konstanten_definitionen::exception_flag = false;
    Programm_ende::prog_ende_flag = true;
    inf_daten_laden_flag = false;
    keine_inf_daten_flag = false;
    anzeige_font = QStringLiteral("Monaco");
    anzeige_text_groesse = 11;
    auswahl_text_groesse = 11;
    neuer_start = false;
    programm_start = true;
    Konstanten_definitionen::internes_datenflag = false;
    Konstanten_definitionen::datensatz_vorhanden_flag = false;
}

void werte_nach_den_einstellungen()
{
    using namespace Felder_dim;
    Eingabe_flag = true;
    Dauerein_flag = false;
    buchungs_flag = false;
    eingabe_sperre_flag = true;
    inf_speicher_flag = false;
    speicher_status_anzeige_flag = false;
}

void bildschirm_grenzen(int links, int oben, int breite, int hoehe)
{
    Felder_dim::max_x_pos = links + breite - 75;
    Felder_dim::max_y_pos = oben + hoehe - 20;
}

Startweg startweg()
{
    if (Felder_dim::wandel_daten_flag)
        return Startweg::Altes_format;
    if (Felder_dim::neuer_start)
        return Startweg::Erster_start;
    // An empty settings value while the year file's copy asks: the settings lost it.
    if (Felder_dim::passwort_aktiv_flag || passwort_nur_in_der_jahresdatei())
        return Startweg::Passwort;
    return Startweg::Laden;
}

Jahreswechsel jahreswechsel(int geladenes_jahr, int kalenderjahr)
{
    if (geladenes_jahr < kalenderjahr)
        return Jahreswechsel::Wechsel;
    if (geladenes_jahr > kalenderjahr)
        return Jahreswechsel::Spaeteres_jahr;
    return Jahreswechsel::Keiner;
}

void jahresdatei_abgelehnt_melden(const QString& text, const QString& datei)
{
    const QString sicherung = datei.chopped(4) + QStringLiteral(".kvb");
    meldungen::Dialog d;
    d.art = meldungen::Dialog::Art::Stop;
    d.text = text;
    d.erklaerung = QFileInfo(sicherung).isFile() ? App_texte::k_txt_sicherung_bleibt().arg(sicherung)
                                                 : App_texte::k_txt_keine_sicherung().arg(sicherung);
    meldungen::hinweis(d);
}

namespace {

// The file of the new year that the start left beside the old one, refused (empty: none).
QString neben_abgelehnter_datei;

bool arbeitsjahr_abgelehnt(const KAVELO_daten* jahr)
{
    // A refused file may have filled the set before it was refused; a file that was not there
    // leaves it without a year.
    return !jahr || jahr->laden_fehlgeschlagen || jahr->gueltiges_jahr <= 1900;
}

} // namespace

bool neben_abgelehntem_jahr_weiter(const QString& datei, int jahr, const QString& nein_knopf)
{
    const QString sicherung = datei.chopped(4) + QStringLiteral(".kvb");
    const bool mit_sicherung = QFileInfo(sicherung).isFile();
    meldungen::Dialog d;
    d.art = meldungen::Dialog::Art::Warnung;
    d.text = App_texte::k_txt_spaeteres_jahr_abgelehnt().arg(datei);
    const QString jahr_text = QString::number(jahr);
    d.erklaerung = (mit_sicherung ? App_texte::k_txt_sicherung_bleibt().arg(sicherung) + QLatin1Char(' ') +
                                        App_texte::k_txt_spaeteres_jahr_was_tun().arg(jahr_text)
                                  : App_texte::k_txt_keine_sicherung().arg(sicherung) + QLatin1Char(' ') +
                                        App_texte::k_txt_spaeteres_jahr_ohne_sicherung_was_tun().arg(jahr_text));
    d.knopf_ok = App_texte::k_txt_im_jahr_weiterarbeiten().arg(jahr_text);
    d.knopf_abbruch = nein_knopf;
    return meldungen::frage(d, meldungen::Antwort::Abbruch) == meldungen::Antwort::Ok &&
           !meldungen::antwortet_niemand();
}

QString neueres_jahr_text(int jahr, int bisher)
{
    const QString neu = QString::number(jahr), alt = QString::number(bisher);
    QString text = App_texte::k_txt_neueres_jahr_im_ordner().arg(neu, alt);
    if (jahr > bisher + 1)
        text += QLatin1Char(' ') + App_texte::k_txt_neueres_jahr_nicht_verglichen().arg(neu, alt);
    return text;
}

bool abgelehntes_arbeitsjahr_melden()
{
    const KAVELO_daten* jahr = arbeitsjahr();
    if (!arbeitsjahr_abgelehnt(jahr))
        return false;
    const QString datei = (jahr ? jahr->datei_name : QString()) + QStringLiteral(".kvd");
    jahresdatei_abgelehnt_melden(App_texte::k_txt_jahr_nicht_geladen_ende().arg(datei), datei);
    return true;
}

bool arbeitsjahr_laden()
{
    Buchungs_bearbeitung::init();
    neben_abgelehnter_datei.clear();
    if (KAVELO_daten* jahr = arbeitsjahr()) {
        jahr->Init(Felder_dim::bearbeitetes_jahr, Felder_dim::neuer_start);
        // A later year the data folder holds, refused: the newest year of the folder before it,
        // down to the settings' year, where the user chooses it.
        while (!Felder_dim::neuer_start && !Felder_dim::uebergangenes_jahr.isEmpty() && arbeitsjahr_abgelehnt(jahr)) {
            const QString datei = jahr->datei_name + QStringLiteral(".kvd");
            const int ausweichjahr = Felder_dim::ausweichjahr();
            if (!neben_abgelehntem_jahr_weiter(datei, ausweichjahr, Menuekonstanten::k_men_quit()))
                return false;
            neben_abgelehnter_datei = datei;
            if (!Felder_dim::ausweichjahr_nehmen(ausweichjahr))
                return false;
            Felder_dim::haushalts_daten.front() = std::make_unique<KAVELO_daten>();
            jahr = arbeitsjahr();
            jahr->Init(Felder_dim::bearbeitetes_jahr, false);
        }
        if (!Felder_dim::neuer_start && abgelehntes_arbeitsjahr_melden())
            return false;
    }
    waehrungsverwaltung::waehrungen_checken();
    return true;
}

Jahreswechsel arbeitsjahr_einrichten(const std::function<void(const QString&)>& zeige_status)
{
    KAVELO_daten* jahr = arbeitsjahr();
    if (!jahr)
        return Jahreswechsel::Keiner;
    const int bearbeitet = Felder_dim::bearbeitetes_jahr.toInt();
    // A year that holds no data (its file was not read) is never changed into another. The
    // clock's own year decides: a year change follows the calendar, and a working year ahead
    // of the clock is only warned about.
    Jahreswechsel wechsel = jahr->gueltiges_jahr > 1900
                                      ? jahreswechsel(jahr->gueltiges_jahr, Felder_dim::aktuelles_jahr.toInt())
                                      : Jahreswechsel::Keiner;
    const QString spaeter = wechsel == Jahreswechsel::Spaeteres_jahr ? App_texte::k_txt_jahr_in_der_zukunft() : QString();
    // The later year the data folder holds is said once, the warning about the clock below it.
    if (!Felder_dim::uebergangenes_jahr.isEmpty())
        meldungen::meldung(neueres_jahr_text(jahr->gueltiges_jahr, Felder_dim::uebergangenes_jahr.toInt()), spaeter);
    else if (!spaeter.isEmpty())
        meldungen::meldung(spaeter);
    const bool aus_dem_ordner = !std::exchange(Felder_dim::uebergangenes_jahr, QString()).isEmpty();
    if (!Felder_dim::uebergangene_dateien.isEmpty())
        meldungen::meldung(App_texte::k_txt_leere_jahresdatei_uebergangen().arg(
            QStringLiteral("\"%1\"").arg(Felder_dim::uebergangene_dateien.join(QStringLiteral("\", \""))),
            QString::number(jahr->gueltiges_jahr)));
    Felder_dim::uebergangene_dateien.clear();
    // On the old year's last day, its balances of that day.
    const auto im_alten_jahr = [jahr] {
        Hauptfenster_timer::im_alten_jahr_weiter(*jahr, Felder_dim::aktuelles_jahr.toInt());
        jahr->als_arbeitsjahr_beginnen();
        // The load may have reached that day already: the window shows its month all the same.
        jahr->anzeige_monat = jahr->aktueller_monat;
        return Jahreswechsel::Keiner;
    };
    // The new year's file the user chose to leave beside the old year is not tried again.
    const bool daneben = wechsel == Jahreswechsel::Wechsel && !neben_abgelehnter_datei.isEmpty() &&
                         QFileInfo(neben_abgelehnter_datei) == QFileInfo(Felder_dim::neue_jahresdatei());
    if (daneben) {
        wechsel = im_alten_jahr();
    } else if (wechsel == Jahreswechsel::Wechsel) {
        switch (Felder_dim::jahres_wechsel(zeige_status)) {
        // The new year's file that the change cannot load: the old year where the user chooses it,
        // else the start ends as every refused year does.
        case Felder_dim::Jahreswechsel::Fehlgeschlagen: {
            const QString datei = Felder_dim::neue_jahresdatei();
            if (!neben_abgelehntem_jahr_weiter(datei, jahr->gueltiges_jahr, Menuekonstanten::k_men_quit()))
                return Jahreswechsel::Abgelehnt;
            wechsel = im_alten_jahr();
            break;
        }
        // The old year could not be written: the user was told, and the start ends on its files.
        case Felder_dim::Jahreswechsel::Nicht_gespeichert:
            return Jahreswechsel::Abgelehnt;
        default:
            break;
        }
    }
    arbeitsjahr()->oeffne_fenster(QString(), 0);
    if (wechsel != Jahreswechsel::Wechsel && Felder_dim::haushalts_daten.size() > 1) {
        // The previous year's place is reserved for the year just before the working year only.
        KAVELO_daten& vorjahr = *Felder_dim::haushalts_daten[1];
        if (vorjahr.gueltiges_jahr <= 1900)
            vorjahr.gueltiges_jahr = -(bearbeitet - 1);
    }
    // A later year taken from the data folder: the settings' year's later bookings reach it.
    if (aus_dem_ordner && wechsel != Jahreswechsel::Wechsel)
        Arbeitsjahr_wechsel::vortrag_uebernehmen(*arbeitsjahr());
    return wechsel;
}

void dauerauftraege_buchen()
{
    if (KAVELO_daten* jahr = arbeitsjahr()) {
        jahr->dauersuch(0);
        jahr->starte_timer();
    }
}

void hauptfenster_zeigen()
{
    if (KAVELO_daten* jahr = arbeitsjahr())
        jahr->oeffne_fenster(QString(), 1);
}

void erstes_hauptfenster_zeigen()
{
    if (KAVELO_daten* jahr = arbeitsjahr())
        jahr->oeffne_fenster(QString(), 0);
    dauerauftraege_buchen();
    hauptfenster_zeigen();
}

void start_abschliessen()
{
    Felder_dim::programm_start = false;
    // The settings are written at the end of every normal start (an upgraded file is kept in
    // its new form); a settings file at an outdated place is removed only once it was found.
    Felder_dim::speichere_inf_daten();
    const QString alt = Felder_dim::falscher_windows_inf_pfad;
    if (!alt.isEmpty()) {
        const QFileInfo info(alt);
        // Only the one settings file at its old place; a link is removed, never its target.
        if (info.isSymLink() || info.isFile())
            QFile::remove(alt);
    }
}

void start_abbrechen()
{
    if (KAVELO_daten* jahr = arbeitsjahr())
        jahr->schliesse_fenster(1);
}

} // namespace programmstart
