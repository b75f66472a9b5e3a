#pragma once
// Records every message and answers questions from a queue (default: Ok).
#include "core/base/meldungen.h"

#include <QList>
#include <deque>

struct Meldungen_fake final : meldungen::Dienst {
    QList<meldungen::Dialog> dialoge;
    std::deque<meldungen::Antwort> antworten;
    std::deque<QString> dateinamen;  // answers of datei_sichern
    std::deque<QString> ordner;      // answers of ordner_waehlen
    int beeps = 0;

    Meldungen_fake() { meldungen::installieren(this); }
    ~Meldungen_fake() override { meldungen::installieren(nullptr); }

    meldungen::Antwort zeige(const meldungen::Dialog& d) override {
        dialoge.append(d);
        if (antworten.empty()) return meldungen::Antwort::Ok;
        auto a = antworten.front();
        antworten.pop_front();
        return a;
    }
    QString datei_sichern(const QString&, const QString&) override { return nimm(dateinamen); }
    QString ordner_waehlen(const QString&, const QString&) override { return nimm(ordner); }
    void beep() override { ++beeps; }

private:
    static QString nimm(std::deque<QString>& q) {
        if (q.empty()) return QString();
        QString s = q.front();
        q.pop_front();
        return s;
    }
};
