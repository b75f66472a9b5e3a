#pragma once
// The text display window: the log of the data conversion, or the explanatory text of the
// first-run setup. One shared instance; it cannot be closed while a conversion runs.
#include "core/app/textanzeige.h"
#include "ui/fenster/fenster_schale.h"
#include "ui/fenster/textbereich.h"

#include <QDialog>
#include <QPushButton>
#include <QTimer>

#include <functional>

class anzeige_window : public QDialog, public textanzeige::Fenster {
public:
    // The open window, or a new one with an empty text, the button enabled and the timer off.
    static anzeige_window* instanz();
    static bool offen();

    Textbereich* anzeige = nullptr;
    QPushButton* schliessen_knopf = nullptr;  // the control "schliessen"
    QTimer* aufdatierungs_timer = nullptr;

    // Arms the conversion from a calling window and waits, modal within it, until the window
    // has closed: the size and place of the caller, the opening line, the button disabled, the
    // timer single-shot. The timer runs lauf, which closes the window when it has run through.
    void umwandlung_starten(QWidget* aufrufer, std::function<void()> lauf);
    bool umwandlung_laeuft() const { return laeuft_; }
    // The all-years recomputation of the accounts' credit and debit totals, started so.
    void kontodaten_umwandeln(QWidget* aufrufer);

    // textanzeige::Fenster
    QString text() const override { return text_; }
    void text_setzen(const QString& text) override;
    void schliessen_aktiv(bool aktiv) override;
    void schliessen() override;

protected:
    void closeEvent(QCloseEvent* e) override;
    void reject() override;
    void resizeEvent(QResizeEvent* e) override;

private:
    anzeige_window();
    void aufdatierungs_timer_Action();
    std::function<void()> lauf_;
    QString text_;
    bool laeuft_ = false;
    bool gesperrt_ = false;  // armed or running: only the conversion itself closes the window
    Fenster_schale schale_{this};
};
