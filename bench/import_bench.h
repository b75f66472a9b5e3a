#pragma once
// The working year and the bank format of the import benchmarks: 100 household items and 10
// accounts in 2024; the format reads date, value date, item, text, source account number,
// amount and currency. Returns the format's catalogue index.
#include "bench_jahr.h"
#include "prozess_status.h"

#include "core/base/konstanten_definitionen_fehler.h"
#include "core/model/kavelo_daten.h"

#include "core/import/import_lauf.h"

#include <QFile>
#include <QTemporaryDir>

namespace import_bench {

// A statement of about 80 bytes a line in the bank format, of at least 8 MiB.
inline bool auszug_schreiben(const QString& pfad)
{
    constexpr qint64 groesse = 8LL << 20;
    QByteArray daten("Buchungstag;Valuta;Posten;Verwendungszweck;Konto;Betrag;W\xe4hrung\r\n");
    for (int i = 0; daten.size() < groesse; ++i) {
        const QByteArray tag = QByteArray::number(1 + i % 28).rightJustified(2, '0');
        const QByteArray monat = QByteArray::number(1 + i % 12).rightJustified(2, '0');
        daten += tag + '.' + monat + ".2024;" + tag + '.' + monat + ".2024;Posten " + QByteArray::number(i % 120) +
                 ";Stadtwerke Abschlag Kunde " + QByteArray::number(i) + ";10" + QByteArray::number(i % 10) +
                 ";-1.085,40;EUR\r\n";
    }
    QFile datei(pfad);
    return datei.open(QIODevice::WriteOnly) && datei.write(daten) == daten.size();
}

// The statement of the memory benchmarks written into the folder and chosen as the import
// file; its size in bytes, 0 when it was not written.
inline double auszug_waehlen(const QTemporaryDir& ordner)
{
    const QString pfad = ordner.filePath(QStringLiteral("auszug.csv"));
    if (!auszug_schreiben(pfad))
        return 0;
    Importverarbeitung::importdatei_waehlen = [pfad] { return pfad; };
    return static_cast<double>(QFile(pfad).size());
}

inline int vorbereiten()
{
    namespace KD = Konstanten_definitionen;
    bench_jahr::umgebung_vorbereiten(QStringLiteral("20241115"));
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    Felder_dim::datumf->init(QStringLiteral("20241115"));
    KD::definiere_fehler();
    KD::import_formate(true);
    auto d = std::make_unique<KAVELO_daten>();
    bench_jahr::kopf_setzen(*d, 2024, QStringLiteral("bench"));
    for (int i = 0; i < 100; ++i)
        d->b_typ_in(KD::k_haus, d->neues_daten_item(KD::k_haus), 0, QStringLiteral("Posten %1").arg(i));
    for (int i = 0; i < 10; ++i) {
        const int pos = d->neues_daten_item(KD::k_konto);
        d->b_typ_in(KD::k_konto, pos, 0, QStringLiteral("Konto %1").arg(i));
        d->b_typ_in(KD::k_konto, pos, 3, QStringLiteral("10%1").arg(i));
    }
    Felder_dim::haushalts_daten.push_back(std::move(d));
    KD::import_beschreibung << QStringLiteral("Bank\t-1:1\t7:59:0;-1;1;5;11;6;7:13,10\t46:0.1.2");
    return static_cast<int>(KD::import_beschreibung.size()) - 1;
}

// The year, the bank format and the chosen statement of a memory benchmark; groesse is 0
// when the statement was not written.
struct Auszug {
    int index = vorbereiten();
    QTemporaryDir ordner;
    double groesse = auszug_waehlen(ordner);

    // The peak resident size the step takes above the size before it, per byte of the file.
    template <class Schritt>
    double speicher_je_dateibyte(Schritt&& schritt) const
    {
        prozess_status::spitze_zuruecksetzen();
        const long vorher = prozess_status::kib("VmRSS");
        schritt();
        return static_cast<double>(prozess_status::kib("VmHWM") - vorher) * 1024.0 / groesse;
    }
};

} // namespace import_bench
