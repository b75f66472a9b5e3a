#pragma once
// Records every message and answers questions from a queue (default: Ok).
#include "core/base/meldungen.h"

#include <QList>
#include <deque>
#include <functional>
#include <optional>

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

// In front of a fake for its lifetime: each dialog is recorded by the fake, then the step runs
// while it stands (a request that comes meanwhile); an answer it gives takes the fake's place.
struct Meldungen_mit_eingriff final : meldungen::Dienst {
    using Eingriff = std::function<std::optional<meldungen::Antwort>(const meldungen::Dialog&)>;
    Meldungen_fake& innen;
    Eingriff eingriff;
    Meldungen_mit_eingriff(Meldungen_fake& f, Eingriff e) : innen(f), eingriff(std::move(e)) { meldungen::installieren(this); }
    ~Meldungen_mit_eingriff() override { meldungen::installieren(&innen); }
    meldungen::Antwort zeige(const meldungen::Dialog& d) override {
        const meldungen::Antwort a = innen.zeige(d);
        return eingriff(d).value_or(a);
    }
    QString datei_sichern(const QString& t, const QString& v) override { return innen.datei_sichern(t, v); }
    QString ordner_waehlen(const QString& t, const QString& s) override { return innen.ordner_waehlen(t, s); }
    void beep() override { innen.beep(); }
};
