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

} // namespace

Dienst& dienst() { return *aktiv; }
void installieren(Dienst* d) { aktiv = d ? d : &standard; }

void meldung(const QString& text, const QString& erklaerung) {
    Dialog d;
    d.text = text;
    d.erklaerung = erklaerung;
    aktiv->zeige(d);
}

Antwort frage(const Dialog& dialog) { return aktiv->zeige(dialog); }

void schliessen(const QString& text) { aktiv->schliessen(text); }

} // namespace meldungen
