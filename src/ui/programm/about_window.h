#pragma once
// The about box: name, version, description, the two program pictures, the maker's lines
// and the links to the web page and to a new mail.
#include "ui/fenster/fenster_schale.h"
#include <QDialog>
#include <QLabel>
#include <QUrl>

#include <functional>

class Link_label;

class AboutWindow : public QDialog {
public:
    // The open box, or a new one.
    static AboutWindow* instanz();
    static bool offen();

    QLabel* Canvas3 = nullptr;
    QLabel* StaticText1 = nullptr;
    QLabel* Version = nullptr;
    QLabel* StaticText3 = nullptr;
    QLabel* StaticText4 = nullptr;
    QLabel* StaticText5 = nullptr;
    Link_label* StaticText6 = nullptr;
    Link_label* StaticText8 = nullptr;
    QLabel* Canvas1 = nullptr;
    QLabel* StaticText9 = nullptr;
    QLabel* StaticText10 = nullptr;

    // Opens an address; the system's URL handler unless a test sets another.
    static void url_oeffner_setzen(std::function<void(const QUrl&)> oeffner);

protected:
    void mousePressEvent(QMouseEvent* e) override;

private:
    AboutWindow();

private:
    Fenster_schale schale_{this};
};

// A label that opens an address: bold and underlined under the pointer, magenta while pressed.
class Link_label : public QLabel {
public:
    Link_label(const QString& text, const QUrl& url, QWidget* eltern);
    QUrl url() const { return url_; }

protected:
    void enterEvent(QEnterEvent* e) override;
    void leaveEvent(QEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;

private:
    void farbe(const QColor& c);
    QUrl url_;
};
