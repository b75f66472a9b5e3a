#pragma once
// The clipboard owner of the tests (tests/support/ablage_besitzer.cpp, built beside the test
// programs as kavelo_ablage_besitzer) started from a test under a real X server: once taken, the
// test program has seen the clipboard change to the new owner; once ended, it has seen the owner
// go.
#include "support/fenster_frist.h"

#include <QClipboard>
#include <QCoreApplication>
#include <QGuiApplication>
#include <QMimeData>
#include <QProcess>
#include <QTest>

#include <array>

class Ablage_besitzer {
public:
    Ablage_besitzer()
    {
        QObject::connect(QGuiApplication::clipboard(), &QClipboard::changed, &prozess_, [this](QClipboard::Mode m) {
            if (m == QClipboard::Clipboard || m == QClipboard::Selection)
                ++wechsel_[m];
        });
    }
    ~Ablage_besitzer() { enden(); }
    Ablage_besitzer(const Ablage_besitzer&) = delete;
    Ablage_besitzer& operator=(const Ablage_besitzer&) = delete;

    static QString programm() { return QCoreApplication::applicationDirPath() + QStringLiteral("/kavelo_ablage_besitzer"); }

    // Takes the clipboard and the selection with that content (--art of the tool); with bleiben
    // the owner stays until enden(), else it has ended on return. False when that fails.
    bool nehmen(const QString& art, bool bleiben)
    {
        if (!enden())
            return false;
        start_ = wechsel_;
        QStringList argumente{QStringLiteral("--art"), art, QStringLiteral("--auswahl")};
        if (bleiben)
            argumente << QStringLiteral("--bleiben");
        prozess_.start(programm(), argumente);
        if (!prozess_.waitForStarted(fenster_frist::ms))
            return false;
        lief_ = true;
        if (!QTest::qWaitFor([this] { return prozess_.canReadLine() || prozess_.state() == QProcess::NotRunning; },
                             fenster_frist::ms) ||
            prozess_.readLine().trimmed() != "bereit")
            return false;
        // Both new owners have reached this program (its copy of the formats is gone with them).
        if (!QTest::qWaitFor([this] { return gesehen(1); }, fenster_frist::ms))
            return false;
        return bleiben || enden();
    }

    // Ends the owner; true once this program has seen both selections without an owner.
    bool enden()
    {
        if (!lief_)
            return true;
        lief_ = false;
        prozess_.closeWriteChannel();
        if (!prozess_.waitForFinished(fenster_frist::ms)) {
            prozess_.kill();
            prozess_.waitForFinished(fenster_frist::ms);
        }
        QClipboard* ablage = QGuiApplication::clipboard();
        return QTest::qWaitFor(
            [&] {
                return gesehen(2) && ablage->mimeData(QClipboard::Clipboard)->formats().isEmpty() &&
                       ablage->mimeData(QClipboard::Selection)->formats().isEmpty();
            },
            fenster_frist::ms);
    }

private:
    QProcess prozess_;
    // Changes of the clipboard and the selection this program saw: one as an owner takes it, one
    // as it goes.
    bool gesehen(int wechsel) const { return wechsel_[0] >= start_[0] + wechsel && wechsel_[1] >= start_[1] + wechsel; }
    std::array<int, 2> wechsel_{};
    std::array<int, 2> start_{};
    bool lief_ = false;
};
