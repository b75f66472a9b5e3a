#pragma once
// Shared fixture of the settings tests: clean program state, the constant tables, the date
// object on 5 March 2004, a recording message service, and a temporary home folder, so the
// Preferences and Documents folders of the test lie inside it.
#include "core/base/datum.h"
#include "core/program/dienstprogramme_speichern.h"
#include "core/settings/einstellungen_datei.h"
#include "core/base/felder_dim.h"
#include "core/base/konstanten_definitionen.h"
#include "core/app/programmzustand.h"
#include "core/settings/startpruefung.h"
#include "core/settings/daten_wandlung_grunddaten.h"
#include "support/meldungen_fake.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

class Einstellungen_umgebung : public ::testing::Test {
protected:
    void SetUp() override {
        vorher_ = QLocale();
        QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
        home_vorher_ = qgetenv("HOME");
        ASSERT_TRUE(home_.isValid());
        qputenv("HOME", home_.path().toLocal8Bit());
        alles_zuruecksetzen();
        Konstanten_definitionen::Definitionen();
        Felder_dim::datumf = std::make_unique<Datum>();
        Felder_dim::datumf->init(QStringLiteral("20040305"));
        fake_ = std::make_unique<Meldungen_fake>();
    }
    void TearDown() override {
        fake_.reset();
        alles_zuruecksetzen();
        qputenv("HOME", home_vorher_);
        QLocale::setDefault(vorher_);
    }

    static void alles_zuruecksetzen() {
        programmzustand::zuruecksetzen();
        daten_wandlung::umlade_flag = false;
        Felder_dim::startpruefung_zuruecksetzen();
        Dienstprogramme::speichern_zuruecksetzen();
    }

    // The Preferences folder of the test and the settings file in it.
    QString einstellungs_datei() { return Felder_dim::checke_inf_pfad(); }

    static QByteArray lies(const QString& pfad) {
        QFile f(pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    static void schreibe(const QString& pfad, const QByteArray& inhalt) {
        QDir().mkpath(QFileInfo(pfad).absolutePath());
        QFile f(pfad);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate)) << pfad.toStdString();
        f.write(inhalt);
    }
    // Lines joined by CR, in MacRoman.
    static QByteArray mac_zeilen(const QStringList& zeilen) {
        QStringEncoder enc("macintosh");
        QByteArray b;
        for (const QString& z : zeilen) b += enc.encode(z) + '\r';
        return b;
    }
    static QStringList als_zeilen(const QByteArray& b) {
        QStringDecoder dec("macintosh");
        return Felder_dim::zerlege_in_zeilen(dec.decode(b));
    }
    // inf_daten from lines (the rest empty).
    static void setze_zeilen(const QStringList& zeilen) {
        for (int i = 0; i < Felder_dim::k_anzahl_inf_zeilen; ++i)
            Felder_dim::inf_daten[i] = i < zeilen.size() ? zeilen.at(i) : QString();
    }

    QTemporaryDir home_;
    std::unique_ptr<Meldungen_fake> fake_;

private:
    QLocale vorher_;
    QByteArray home_vorher_;
};
