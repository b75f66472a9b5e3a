#pragma once
// Printing of the list output through Qt: the printer dialog on the program's one page
// setup, and a drawing surface over QPrinter in points.
#include "core/listings/druckflaeche.h"

#include <QFont>
#include <QPainter>

#include <array>
#include <memory>

class QPageLayout;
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

// The print font of that name and size in points (a name the system lacks gives its fixed font).
QFont druckschrift(const QString& name, int groesse);
// Whether the margins in points (left, right, top, bottom) leave the paint area of the layout
// room for a list page in that font.
bool raender_passen(const QPageLayout& seite, const std::array<int, 4>& raender, const QString& schrift, int groesse);

} // namespace listen_druck
