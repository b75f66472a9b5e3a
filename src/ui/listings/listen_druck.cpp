/*
 * Prints list output on paper or into a PDF by registering a factory with listbox_ausgabe that
 * yields a ready drawing surface, or nullptr when nothing is to be printed. Every print goes
 * through one shared QPrinter: the stored page setup goes in first, then the PDF path or the
 * dialog, then the margin check, and last the surface, whose constructor starts the job. The
 * painter is scaled to points, so page sizes, text metrics and coordinates share one unit at any
 * device resolution.
 */
#include "ui/listings/listen_druck.h"

#include "core/app/drucker_raender.h"
#include "core/base/einstellungs_dialog_texte.h"
#include "core/base/konstanten_definitionen.h"
#include "core/base/meldungen.h"
#include "core/listings/listbox_ausgabe.h"
#include "ui/fenster/seiten_einrichtung.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetrics>
#include <QPrintDialog>
#include <QPrinter>

// begin() starts the print job, so the page layout must be set before the object is built. When it
// fails the painter stays inactive and bereit() returns false, which has to be checked before
// drawing. At 600 dpi faktor is 600 / 72 = 8.33, so 72 units make one inch.
Qt_druckflaeche::Qt_druckflaeche(QPrinter& drucker) : drucker_(drucker)
{
    if (!maler_.begin(&drucker_))
        return;
    // one drawing unit is one point
    const double faktor = drucker_.resolution() / 72.0;
    maler_.scale(faktor, faktor);
}

Qt_druckflaeche::~Qt_druckflaeche()
{
    if (maler_.isActive())
        maler_.end();
}

int Qt_druckflaeche::druckbare_breite() const
{
    return static_cast<int>(drucker_.pageLayout().paintRectPoints().width());
}

int Qt_druckflaeche::druckbare_hoehe() const
{
    return static_cast<int>(drucker_.pageLayout().paintRectPoints().height());
}

// druckschrift() returns a font without the current weight, so bold is carried over and the order
// of schrift_setzen and fett_setzen does not matter.
void Qt_druckflaeche::schrift_setzen(const QString& name, int groesse)
{
    QFont f = listen_druck::druckschrift(name, groesse);
    f.setBold(schrift_.bold());
    schrift_ = f;
    maler_.setFont(schrift_);
}

void Qt_druckflaeche::fett_setzen(bool fett)
{
    schrift_.setBold(fett);
    maler_.setFont(schrift_);
}

int Qt_druckflaeche::text_hoehe() const { return QFontMetrics(schrift_).height(); }

int Qt_druckflaeche::text_breite(const QString& text) const { return QFontMetrics(schrift_).horizontalAdvance(text); }

void Qt_druckflaeche::zeichne(int x, int y, int umbruch_breite, const QString& text)
{
    // In both branches y is the baseline of the first line. drawText with a rectangle starts at
    // its top edge, hence the ascent is taken off: y 100 and ascent 9 give a top of 91. The height
    // of 1 << 20 leaves wrapped text unclipped.
    if (umbruch_breite > 0) {
        const QFontMetrics m(schrift_);
        maler_.drawText(QRect(x, y - m.ascent(), umbruch_breite, 1 << 20), Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap,
                        text);
    } else {
        maler_.drawText(QPoint(x, y), text);
    }
}

void Qt_druckflaeche::neue_seite() { drucker_.newPage(); }

namespace listen_druck {

namespace {
QString& pdf_ziel()
{
    static QString ziel;
    return ziel;
}
} // namespace

// Built on first use, which must come after the QApplication exists. Settings made on it last
// until the next print unless einrichten's factory overwrites them.
QPrinter& drucker()
{
    static QPrinter gemeinsam(QPrinter::HighResolution);
    return gemeinsam;
}

void pdf_ziel_setzen(const QString& pfad) { pdf_ziel() = pfad; }

QFont druckschrift(const QString& name, int groesse)
{
    // QFont accepts an unknown name silently; QFontInfo tells which family was really matched.
    QFont f(name);
    // a font the system does not have falls back to its fixed font
    if (name.isEmpty() || QFontInfo(f).family().compare(name, Qt::CaseInsensitive) != 0)
        f = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    // one drawing unit is one point
    f.setPixelSize(std::max(groesse, 1));
    return f;
}

bool raender_passen(const QPageLayout& seite, const std::array<int, 4>& raender, const QString& schrift, int groesse)
{
    QFont fett = druckschrift(schrift, groesse);
    fett.setBold(true);
    const QRectF flaeche = seite.paintRectPoints();
    return drucker_raender::lassen_platz(raender, static_cast<int>(flaeche.width()), static_cast<int>(flaeche.height()),
                                         QFontMetrics(fett).height(), seiten_einrichtung::k_aufloesung);
}

void einrichten()
{
    listbox_ausgabe::drucker_dienst_setzen([]() -> std::unique_ptr<Druckflaeche> {
        QPrinter& p = drucker();
        // Every print starts on the stored page setup.
        const QPageLayout seite = seiten_einrichtung::aus_text(Konstanten_definitionen::ps);
        if (!p.setPageLayout(seite)) {
            // A printer with wider paper margins keeps at least size and orientation.
            p.setPageSize(seite.pageSize());
            p.setPageOrientation(seite.orientation());
        }
        if (!pdf_ziel().isEmpty()) {
            p.setOutputFormat(QPrinter::PdfFormat);
            p.setOutputFileName(pdf_ziel());
        } else {
            if (p.outputFormat() == QPrinter::PdfFormat && p.outputFileName().isEmpty())
                p.setOutputFormat(QPrinter::NativeFormat);
            // The user may change paper or orientation here, so the margins can be checked only
            // afterwards.
            QPrintDialog dialog(&p, nullptr);
            if (dialog.exec() != QDialog::Accepted)
                return nullptr;
        }
        // Margins that leave the paper no room would give pages without their rows.
        if (!raender_passen(p.pageLayout(), Konstanten_definitionen::raender_definitionen,
                            Konstanten_definitionen::text_font, Konstanten_definitionen::textgroesse)) {
            meldungen::meldung(Einstellungs_dialog::k_txt_raender_zu_gross(),
                               Einstellungs_dialog::k_txt_raender_zu_gross_druck());
            return nullptr;
        }
        // Building the surface opens the job, so every reason to give up on the page setup is
        // dealt with above.
        auto flaeche = std::make_unique<Qt_druckflaeche>(p);
        if (!flaeche->bereit()) {
            meldungen::meldung(listbox_ausgabe_texte::k_txt_druck_nicht_moeglich(), QString());
            return nullptr;
        }
        return flaeche;
    });
}

} // namespace listen_druck
