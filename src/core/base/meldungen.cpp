/*
 * Passes questions and notices to one exchangeable service; the built-in one only logs them and
 * declines. meldung() and hinweis() both end in frage(), which skips the service while niemand is
 * set. The shared state has no lock, so calls belong on one thread.
 */
#include "core/base/meldungen.h"

#include <QDebug>

namespace meldungen {
namespace {

class Protokoll_dienst final : public Dienst {
public:
    Antwort zeige(const Dialog& d) override {
        qWarning().noquote() << d.text << d.erklaerung;
        return d.knopf_abbruch.isEmpty() ? Antwort::Ok : Antwort::Abbruch;
    }
    QString datei_sichern(const QString&, const QString&) override { return QString(); }
    QString ordner_waehlen(const QString&, const QString&) override { return QString(); }
    void beep() override {}
};

Protokoll_dienst standard;
Dienst* aktiv = &standard;
bool niemand = false;
int wartend = 0;

} // namespace

Dienst& dienst() { return *aktiv; }
// Null brings back the built-in service, so aktiv is never null. The pointer is not owned: the
// service must outlive its use here.
void installieren(Dienst* d) { aktiv = d ? d : &standard; }

Antwort frage(const Dialog& dialog, Antwort fuer_niemand) {
    if (niemand) return fuer_niemand;
    Dialog d = dialog;
    d.fuer_niemand = fuer_niemand;
    Antwort a;
    {
        // The inner scope lowers the count as soon as the box closes, also on an exception.
        Signal_wartet steht;
        a = aktiv->zeige(d);
    }
    // Closed for nobody while it stood: whatever the box gave back, nobody chose it.
    return niemand ? fuer_niemand : a;
}

void hinweis(const Dialog& dialog) {
    Q_ASSERT(dialog.knopf_abbruch.isEmpty() && dialog.knopf_alternativ.isEmpty());
    frage(dialog, Antwort::Ok);
}

void meldung(const QString& text, const QString& erklaerung) {
    Dialog d;
    d.text = text;
    d.erklaerung = erklaerung;
    hinweis(d);
}

bool niemand_antwortet() {
    // Set before closing, so that a frage() whose box ends through this call returns its
    // fuer_niemand answer.
    niemand = true;
    return aktiv->fuer_niemand_schliessen();
}

void jemand_antwortet() { niemand = false; }

bool antwortet_niemand() { return niemand; }

// Remembers the former value, so nested scopes do not clear the flag early.
Ohne_jemanden::Ohne_jemanden() : vorher_(niemand) { niemand = true; }
Ohne_jemanden::~Ohne_jemanden() { niemand = vorher_; }

Signal_wartet::Signal_wartet() { ++wartend; }
Signal_wartet::~Signal_wartet() { --wartend; }
bool signal_muss_warten() { return wartend > 0; }

void zuruecksetzen() { niemand = false; }

} // namespace meldungen
