#include "core/app/passwort_abfrage.h"

#include "core/app/app_texte.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen_texte.h"
#include "core/base/meldungen.h"
#include "core/settings/einstellungen_datei.h"
#include "core/settings/verschluesselung.h"

#include <QFile>

namespace {

namespace V = Verschluesselung;

bool unpruefbar(const QString& wert, const QString& kopie)
{
    return V::zustand(wert) == V::Wertzustand::Beschaedigt ||
           (wert.isEmpty() && V::zustand(kopie) != V::Wertzustand::Aus);
}

QString mit_neuer_form(const QString& eingabe, const QString& wert)
{
    return V::ist_alte_form(wert) ? V::erneuerter_wert(eingabe, wert) : wert;
}

// Field 11 of the "G" line among the first lines of the file.
QString passwort_feld(const QString& pfad)
{
    QFile datei(pfad);
    if (pfad.isEmpty() || !datei.open(QIODevice::ReadOnly))
        return QString();
    const QByteArray anfang = datei.read(64 * 1024);
    for (const QByteArray& zeile : anfang.split('\r')) {
        const QByteArray z = zeile.trimmed();
        if (!z.startsWith("G\t"))
            continue;
        const QList<QByteArray> felder = z.split('\t');
        return felder.size() > 11 ? QString::fromLatin1(felder.at(11)) : QString();
    }
    return QString();
}

} // namespace

void Passwort_abfrage::einschalten(const QString& gespeicherter_wert, const QString& kopie)
{
    aktiv_ = true;
    zaehler_ = 0;
    kopie_ = kopie;
    if (!unpruefbar(gespeicherter_wert, kopie))
        return;
    const bool mit_kopie = V::zustand(kopie) == V::Wertzustand::An;
    // No value in the settings and the year file's copy unreadable: the copy is what is damaged.
    if (gespeicherter_wert.isEmpty() && !mit_kopie) {
        meldungen::meldung(start_window_texte::k_txt_passwortkopie_beschaedigt(),
                           start_window_texte::k_txt_passwort_ungewiss_neu_setzen());
        return;
    }
    meldungen::meldung(start_window_texte::k_txt_passwortwert_beschaedigt(),
                       mit_kopie ? start_window_texte::k_txt_passwort_mit_kopie()
                                 : start_window_texte::k_txt_passwort_neu_setzen());
}

Passwort_abfrage::Ergebnis Passwort_abfrage::pruefe(const QString& eingabe, const QString& gespeicherter_wert)
{
    const auto richtig = [this](const QString& wert) {
        aktiv_ = false;
        if (wert != Felder_dim::passwort_ergebnis)
            Felder_dim::passwort_wert_ersetzen(wert);
        return Ergebnis::Richtig;
    };
    // The settings' value damaged or lost: the year file's copy checks the entry, and it
    // replaces a value whose flag is damaged.
    const auto kopie_passt = [&] {
        return kopie_ != gespeicherter_wert && V::zustand(kopie_) == V::Wertzustand::An &&
               V::flagzahl_lesbar(kopie_) && V::ueberpruefe_passwort(eingabe, kopie_);
    };
    if (V::ueberpruefe_passwort(eingabe, gespeicherter_wert)) {
        if (V::zustand(gespeicherter_wert) == V::Wertzustand::An && V::flagzahl_lesbar(gespeicherter_wert))
            // A value of the older form is replaced by the new form at the next save.
            return richtig(mit_neuer_form(eingabe, gespeicherter_wert));
        if (kopie_passt())
            return richtig(mit_neuer_form(eingabe, kopie_));
        return richtig(V::passwort_aktiv_zahl(true, false) +
                       mit_neuer_form(eingabe, gespeicherter_wert).mid(V::k_laenge_flagzahl));
    }
    if (kopie_passt())
        return richtig(mit_neuer_form(eingabe, kopie_));
    // Nothing can check the entry: it becomes the password again rather than lock the user out.
    if (unpruefbar(gespeicherter_wert, kopie_) && V::zustand(kopie_) != V::Wertzustand::An &&
        eingabe.normalized(QString::NormalizationForm_C).size() >= V::k_min_laenge_passwort)
        return richtig(V::passwort_aktiv_schalten(eingabe, false));
    ++zaehler_;
    return zaehler_ > k_erlaubte_fehlversuche ? Ergebnis::Zu_viele : Ergebnis::Falsch;
}

QString Passwort_abfrage::hinweis_nach_zu_vielen() const
{
    if (V::zustand(kopie_) == V::Wertzustand::An)
        return QString();
    // nothing in the settings to empty: an entry long enough becomes the password
    if (Felder_dim::passwort_ergebnis.isEmpty())
        return start_window_texte::k_txt_passwort_ungewiss_neu_setzen();
    return start_window_texte::k_txt_passwort_ohne_kopie_abgelehnt().arg(
        Felder_dim::inf_pfad + Konstanten_definitionen::k_dateiname_prefs);
}

QString passwort_kopie_der_jahresdatei()
{
    for (const char* endung : {".kvd", ".kvb"}) {
        const QString wert = passwort_feld(
            Felder_dim::datendatei_name(Felder_dim::grunddatei_pfad, Felder_dim::bearbeitetes_jahr, QLatin1String(endung)));
        if (!wert.isEmpty())
            return wert;
    }
    return QString();
}

bool passwort_nur_in_der_jahresdatei()
{
    return Felder_dim::passwort_ergebnis.isEmpty() &&
           V::zustand(passwort_kopie_der_jahresdatei()) != V::Wertzustand::Aus;
}
