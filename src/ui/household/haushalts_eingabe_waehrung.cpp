// The booking entry window's currency: the amount's currency pop-up, and the companion
// window for amounts in further currencies and the share data of securities bookings.
#include "core/base/datum.h"
#include "core/base/dienstprogramme_betrag.h"
#include "core/base/dienstprogramme_fehler.h"
#include "core/base/felder_dim.h"
#include "core/model/fensterbearbeitung_popups.h"
#include "core/model/waehrungsverwaltung.h"
#include "ui/household/fensterbearbeitung_qt.h"
#include "ui/household/haushalts_eingabe.h"
#include "ui/household/waehrungs_betraege.h"

#include <QApplication>
#include <QCheckBox>
#include <QSignalBlocker>

namespace BF = Buchungs_formular;

namespace {

void waehrung_waehlen(QComboBox* box, const QString& code)
{
    Fensterbearbeitung::Popup p = Fensterbearbeitung::popup_lesen(box);
    Fensterbearbeitung::waehrungs_pop_up_setzen(code, p);
    box->setCurrentIndex(p.gewaehlt);
}

} // namespace

void Haushalts_eingabe::Waehrungswahl_Change()
{
    const QString code = Waehrungswahl->currentData().toString();
    if (code != waehrung && QApplication::keyboardModifiers().testFlag(Qt::ShiftModifier)) {
        const QString text = Betragseingabe->text();
        if (!text.isEmpty()) {
            const QString geprueft = Dienstprogramme::betrags_test(text, 2, 0);
            if (geprueft.startsWith(QLatin1Char('M'))) {
                Dienstprogramme::fehler(geprueft);
                // Back to the amount's currency; that choice is no new one.
                waehrung_waehlen(Waehrungswahl, waehrung);
                oeffne_waehrungseingabe_fenster();
                return;
            }
            const QSignalBlocker ruhe(Betragseingabe);
            Betragseingabe->setText(waehrungsverwaltung::waehrungs_umrechnung_neu(geprueft, waehrung, code, QString()));
        }
    }
    waehrung = code;
    oeffne_waehrungseingabe_fenster();
}

void Haushalts_eingabe::waehrung_setzen_Action()
{
    waehrung_setzen->stop();
    if (!speicher)
        return;
    posten_waehrungen[1] = BF::kontowaehrung(eingabejahr(), zeilen_nr(Quellkonto, zeile(Quellkonto)));
    // A stored booking keeps the currency it was booked in.
    if (!aenderungs_flag && !posten_waehrungen[1].isEmpty())
        waehrung_waehlen(Waehrungswahl, posten_waehrungen[1]);
}

bool Haushalts_eingabe::datum_und_betrag(QString& datum, QString& betrag)
{
    betrag = Betragseingabe->text().isEmpty() ? QStringLiteral("0") : Betragseingabe->text();
    datum = Felder_dim::datumf ? Felder_dim::datumf->datum_zu_hexdatum(false, Datumeingabe->text()) : QString();
    if (datum.startsWith(QLatin1Char('M'))) {
        Dienstprogramme::fehler(datum);
        Datumeingabe->setFocus();
        return false;
    }
    betrag = Dienstprogramme::betrags_test(betrag, 2, 0);
    if (betrag.startsWith(QLatin1Char('M'))) {
        Dienstprogramme::fehler(betrag);
        Betragseingabe->setFocus();
        return false;
    }
    return true;
}

void Haushalts_eingabe::oeffne_waehrungseingabe_fenster()
{
    if (fenster_deaktiv || geschlossen_ || in_aufbau_)
        return;
    QString datum, betrag;
    bool noetig = datum_und_betrag(datum, betrag) && BF::zusatzwaehrung_noetig(posten_waehrungen, waehrung);
    noetig = noetig || aktiendaten_flag > 0;
    if (noetig) {
        if (oeffne_waehrungs_fenster_flag)
            return;  // the pending refresh reads the fields as they are then
        merke_top_pos = y();
        oeffne_waehrungs_fenster_flag = true;
        if (!waehrungs_betrag_fenster)
            waehrungs_betrag_fenster = new waehrungs_betraege(this);
        waehrungs_betrag_fenster->show();
        Timer1->start();
        waehrungs_betrag_fenster->nur_pop_up_eingabe();
    } else if (waehrungs_betrag_fenster) {
        waehrungs_betrag_fenster->close();
        Timer2->start();
    }
}

void Haushalts_eingabe::Timer1_Action()
{
    if (y() != merke_top_pos)
        move(x(), merke_top_pos);
    if (waehrungs_betrag_fenster)
        checke_zusatzwaehrungsanzeige();
    oeffne_waehrungs_fenster_flag = false;
}

void Haushalts_eingabe::Timer2_Action()
{
    if (waehrungs_betrag_fenster && !waehrungs_betrag_fenster->isVisible())
        waehrungs_betrag_fenster->deleteLater();
    waehrungs_betrag_fenster = nullptr;
}

void Haushalts_eingabe::checke_zusatzwaehrungsanzeige()
{
    waehrungs_betraege* z = waehrungs_betrag_fenster;
    if (fenster_deaktiv || !z)
        return;
    QString datum, betrag;
    if (datum_und_betrag(datum, betrag)) {
        for (int i = 0; i < 3; ++i) {
            const auto k = static_cast<std::size_t>(i);
            const QString& w = posten_waehrungen[k];
            if (!w.isEmpty() && w != waehrung) {
                // A row the user typed into keeps its amount.
                if (!z->berechnen[k]->isChecked()) {
                    z->Betrag[k]->setText(waehrungsverwaltung::waehrungs_umrechnung_neu(betrag, waehrung, w, datum));
                    z->Waehrungs_anzeige[k]->setText(waehrungsverwaltung::e_waehrung(w));
                    z->posten_codes[k] = w;
                    zweites_waehrungsflag |= 1 << i;
                }
            } else {
                zweites_waehrungsflag &= 7 - (1 << i);
                z->Betrag[k]->setEnabled(false);
                z->Betrag[k]->clear();
                z->Waehrungs_anzeige[k]->clear();
                z->posten_codes[k].clear();
                z->berechnen[k]->setChecked(false);
            }
        }
        if (zweites_waehrungsflag > 0) {
            z->checke_gleichheit();
            z->gleiche_betraege_uebergeben();
            z->show();
        }
    }
    const int modus = z->anzeige_modus();
    const int neu = BF::zusatz_modus(aktiendaten_flag, zweites_waehrungsflag, investmentdaten_flag, modus);
    if (neu != modus)
        z->setze_anzeige_modus(neu);
    if (aktiendaten_flag > 0)
        z->belege_aktien_pop_up((aktiendaten_flag & 1) != 0 ? quellkonto_nr : zielkonto_nr, 0);
}
