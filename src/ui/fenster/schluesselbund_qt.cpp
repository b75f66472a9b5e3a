#include "ui/fenster/schluesselbund_qt.h"

#include "core/app/app_texte.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusReply>
#include <QEventLoop>
#include <QTimer>

#include <qt6keychain/keychain.h>

namespace anwendung {
namespace {

using schluesselbund::Antwort;
using schluesselbund::Status;

// A keychain that gives no answer in this time counts as none.
constexpr int k_wartezeit_ms = 15000;

// Whether the session bus has, or can start, a keychain service. Asked only when a job
// failed, to tell a missing keychain from one that refused.
bool schluesselbund_dienst_da() {
    const QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) return false;
    const QStringList namen = {QStringLiteral("org.freedesktop.secrets"), QStringLiteral("org.kde.kwalletd5"),
                               QStringLiteral("org.kde.kwalletd6")};
    for (const QString& name : namen) {
        if (bus.interface()->isServiceRegistered(name)) return true;
    }
    const QDBusReply<QStringList> startbar = bus.interface()->call(QStringLiteral("ListActivatableNames"));
    if (!startbar.isValid()) return false;
    for (const QString& name : namen) {
        if (startbar.value().contains(name)) return true;
    }
    return false;
}

Status status_von(QKeychain::Error fehler) {
    switch (fehler) {
    case QKeychain::NoError:
        return Status::Ok;
    case QKeychain::EntryNotFound:
        return Status::Kein_eintrag;
    case QKeychain::NoBackendAvailable:
    case QKeychain::NotImplemented:
        return Status::Kein_dienst;
    case QKeychain::CouldNotDeleteEntry:
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
    case QKeychain::OtherError:
        break;
    }
    return Status::Fehler;
}

} // namespace

QString schluesselbund_fehlertext(int fehler) {
    namespace T = passwort_fenster_text;
    switch (fehler) {
    case QKeychain::AccessDeniedByUser:
    case QKeychain::AccessDenied:
        return T::k_txt_schluesselbund_verweigert();
    case QKeychain::CouldNotDeleteEntry:
        return T::k_txt_schluesselbund_nicht_geloescht();
    default:
        return T::k_txt_schluesselbund_fehler();
    }
}

namespace {

// Runs the job and waits for its end; user input stays queued meanwhile. The job deletes
// itself, also when it ends after the wait has been given up.
Antwort ausfuehren(QKeychain::Job* job) {
    job->setAutoDelete(true);
    job->setInsecureFallback(false);
    QEventLoop schleife;
    Antwort antwort; // Kein_dienst until the job answers
    bool fertig = false;
    QObject::connect(job, &QKeychain::Job::finished, &schleife, [&](QKeychain::Job* j) {
        antwort.status = status_von(j->error());
        if (antwort.status == Status::Fehler && !schluesselbund_dienst_da())
            antwort.status = Status::Kein_dienst;
        if (antwort.status == Status::Fehler) {
            antwort.fehlertext = schluesselbund_fehlertext(j->error());
            antwort.details = j->errorString();
        }
        if (auto* lesen = qobject_cast<QKeychain::ReadPasswordJob*>(j); lesen && antwort.status == Status::Ok)
            antwort.passwort = lesen->textData();
        fertig = true;
        schleife.quit();
    });
    QTimer::singleShot(k_wartezeit_ms, &schleife, &QEventLoop::quit);
    job->start();
    if (!fertig) schleife.exec(QEventLoop::ExcludeUserInputEvents);
    return antwort;
}

} // namespace

Antwort Schluesselbund_qt::finden(const QString& dienstname) {
    auto* job = new QKeychain::ReadPasswordJob(dienstname);
    job->setKey(QString());
    return ausfuehren(job);
}

Antwort Schluesselbund_qt::speichern(const QString& dienstname, const QString& passwort) {
    auto* job = new QKeychain::WritePasswordJob(dienstname);
    job->setKey(QString());
    job->setTextData(passwort);
    return ausfuehren(job);
}

Antwort Schluesselbund_qt::loeschen(const QString& dienstname) {
    auto* job = new QKeychain::DeletePasswordJob(dienstname);
    job->setKey(QString());
    return ausfuehren(job);
}

} // namespace anwendung
