/*
 * Shows the share price warnings held in e_aktien_kurs_warnung as a five-column list under a stop
 * sign and a red headline. instanz() builds the window on first use, has stelle_ereignisse_dar()
 * fill the list once, and then shows it in front. Closing deletes the window, which clears
 * instanz_, so the next call builds a new one with rows read afresh. The constructor lays the
 * controls out for a size of 537 by 339, and resizeEvent() relies on those same numbers to keep
 * the close button in its corner.
 */
#include "ui/fenster/fenster_inhalt.h"
#include "ui/fenster/listen_spalten.h"
#include "ui/portfolio/anzeige_aktien_kurs_ueberschritten.h"

#include "core/app/app_texte.h"
#include "core/base/transl_shell.h"
#include "core/finance/kurs_ereignisse.h"
#include "core/model/aktienverwaltung.h"
#include "ui/fenster/fenster_layout.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QTreeWidget>

#include <cmath>

namespace {

// A red octagon with "STOP" in white.
class Stoppschild : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // The shorter side sets the radius, and one pixel is held back for the outer half of the
        // 2-pixel outline. At 39 by 66 this gives 39 / 2 - 1 = 18.5.
        const double r = std::min(width(), height()) / 2.0 - 1.0;
        const QPointF mitte(width() / 2.0, height() / 2.0);
        QPolygonF acht;
        for (int i = 0; i < 8; ++i) {
            // Starting at 22.5 degrees puts corners at 67.5 and 112.5, so the octagon lies on a
            // flat edge instead of standing on a point.
            const double w = (22.5 + 45.0 * i) * M_PI / 180.0;
            acht << mitte + QPointF(r * std::cos(w), r * std::sin(w));
        }
        p.setPen(QPen(Qt::white, 2));
        p.setBrush(QColor(0xcc, 0, 0));
        p.drawPolygon(acht);
        QFont f = font();
        f.setBold(true);
        // The lettering scales with the sign but never drops below 6 pixels: a radius of 18.5
        // gives 18.5 / 2.2 = 8.4, cut to 8.
        f.setPixelSize(std::max(6, static_cast<int>(r / 2.2)));
        p.setFont(f);
        p.drawText(rect(), Qt::AlignCenter, QStringLiteral("STOP"));
    }
};

} // namespace

QPointer<anzeige_aktien_kurs_ueberschritten> anzeige_aktien_kurs_ueberschritten::instanz_;

anzeige_aktien_kurs_ueberschritten* anzeige_aktien_kurs_ueberschritten::instanz()
{
    // A window that is still open keeps the rows it was created with; it only comes to the front.
    if (!instanz_) {
        instanz_ = new anzeige_aktien_kurs_ueberschritten();
        instanz_->stelle_ereignisse_dar();
    }
    instanz_->show();
    instanz_->raise();
    instanz_->activateWindow();
    return instanz_;
}

anzeige_aktien_kurs_ueberschritten::anzeige_aktien_kurs_ueberschritten() : QWidget(nullptr, Qt::Window)
{
    using fenster_layout::control;
    const QPoint o(0, 0);
    // The window has no parent to delete it, so closing must do so.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(k_txt_title_anzeige_gefundenes_depotereignis());
    resize(537, 339);
    setMinimumSize(350, 184);
    setMaximumSize(32000, 32000);

    schliessen = control<QPushButton>(this, o, 232, 300, 82, 22);
    schliessen->setText(Info_und_waehrungsrechner_texte::k_txt_schliessen());
    schliessen->setDefault(true);
    schliessen->setAutoDefault(true);
    anzeige = control<QTreeWidget>(this, o, 30, 101, 487, 187, 0);
    using listen_spalten::Art;
    listen_spalten::beschreiben(
        anzeige, {{.name = QStringLiteral("aktie"), .kopf = QStringLiteral("Aktie"), .gibt_nach = true},
                  {.name = QStringLiteral("depot"), .kopf = QStringLiteral("Depot")},
                  {.name = QStringLiteral("ereignis"), .kopf = QStringLiteral("Ereignis")},
                  {.name = QStringLiteral("grenzkurs"), .kopf = QStringLiteral("Grenzkurs"), .art = Art::betrag},
                  {.name = QStringLiteral("kurs"), .kopf = QStringLiteral("aktueller Kurs"), .art = Art::betrag}});
    anzeige->setRootIsDecorated(false);
    anzeige->setSortingEnabled(false);
    anzeige->setSelectionMode(QAbstractItemView::SingleSelection);
    anzeige->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    anzeige->header()->setSectionResizeMode(QHeaderView::Fixed);
    anzeige->header()->setStretchLastSection(false);
    listen_spalten::spalten_setzen(anzeige, QStringLiteral("20%,20%,20%,20%,20%"));
    anzeige->header()->setSectionsMovable(false);
    anzeige->setFocusPolicy(Qt::StrongFocus);
    Canvas1 = new Stoppschild(this);
    Canvas1->setGeometry(40, 11, 39, 66);
    Canvas1->setFocusPolicy(Qt::NoFocus);
    StaticText1 = control<QLabel>(this, o, 100, 28, 425, 36, 14);
    // Bold is set before the width is measured below, as it changes how wide the text runs.
    QFont f = StaticText1->font();
    f.setBold(true);
    StaticText1->setFont(f);
    StaticText1->setStyleSheet(QStringLiteral("color: #ff0000;"));
    StaticText1->setText(Transl::C03539729());
    // One line: the size comes down until the text fits the label.
    while (f.pixelSize() > 9 && QFontMetrics(f).horizontalAdvance(StaticText1->text()) > StaticText1->width()) {
        // Shrinking ends at 9 pixels, even if the text is still too wide.
        f.setPixelSize(f.pixelSize() - 1);
        StaticText1->setFont(f);
    }
    schliessen->setFocus();
    connect(schliessen, &QPushButton::clicked, this, &QWidget::close);
    fenster_inhalt::leiste_einsetzen(this);
}

void anzeige_aktien_kurs_ueberschritten::stelle_ereignisse_dar()
{
    for (const auto& z : kurs_ereignisse::zeilen(aktienverwaltung::e_aktien_kurs_warnung)) {
        auto* zeile = new QTreeWidgetItem(anzeige);
        // Cells are filled by position, so each row needs at least five entries in the order of
        // the columns set in the constructor.
        for (int i = 0; i < 5; ++i)
            zeile->setText(i, z[static_cast<std::size_t>(i)]);
    }
}

void anzeige_aktien_kurs_ueberschritten::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    // Keeps the button's left edge 305 pixels from the parent's right side and its top 39 from the
    // bottom: a parent of 637 by 439 puts it at 332, 400. The check covers a resize before the
    // button exists.
    if (schliessen)
        schliessen->move(schliessen->parentWidget()->width() - (537 - 232), schliessen->parentWidget()->height() - (339 - 300));
}
