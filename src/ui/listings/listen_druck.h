#pragma once
// Printing of the list output through Qt: the printer dialog on the program's one page
// setup, and a drawing surface over QPrinter in points.
#include "core/listings/druckflaeche.h"

#include <QFont>
#include <QPainter>

#include <memory>

class QPrinter;

class Qt_druckflaeche final : public Druckflaeche {
public:
    // Starts painting on the printer; the job ends with the object.
    explicit Qt_druckflaeche(QPrinter& drucker);
    ~Qt_druckflaeche() override;
    bool bereit() const { return maler_.isActive(); }

    int druckbare_breite() const override;
    int druckbare_hoehe() const override;
    void schrift_setzen(const QString& name, int groesse) override;
    void fett_setzen(bool fett) override;
    int text_hoehe() const override;
    int text_breite(const QString& text) const override;
    void zeichne(int x, int y, int umbruch_breite, const QString& text) override;
    void neue_seite() override;

private:
    QPrinter& drucker_;
    QPainter maler_;
    QFont schrift_;
};

namespace listen_druck {

// Makes the list output open the printer dialog (or write a PDF, see below).
void einrichten();
// The printer of the program's page setup.
QPrinter& drucker();
// While set, prints go to this PDF file without a dialog; empty: the dialog again.
void pdf_ziel_setzen(const QString& pfad);

} // namespace listen_druck
