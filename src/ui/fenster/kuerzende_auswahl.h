#pragma once
// A pop-up at a fixed place whose chosen text, where it is wider than the box, is shown
// shortened with "…" rather than cut off at the box's edge; its open list shows every text whole.
#include <QComboBox>

class Kuerzende_auswahl : public QComboBox {
public:
    using QComboBox::QComboBox;
    // The chosen text as the box shows it.
    QString angezeigter_text() const;

protected:
    void paintEvent(QPaintEvent* e) override;
};
