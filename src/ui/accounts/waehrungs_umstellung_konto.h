#pragma once
// The yes/no question whether an account's amounts are converted into its new currency.
// The answer goes back to the window that asked: frage() returns it.
#include <QDialog>

class QLabel;
class QPushButton;

class Waehrungs_umstellung_konto : public QDialog {
    Q_OBJECT
public:
    explicit Waehrungs_umstellung_konto(QWidget* eltern = nullptr);

    // Shows the question modally; true only for "Ja" (the close box and Return answer no).
    static bool frage(QWidget* eltern);

    QWidget* Canvas1 = nullptr;
    QLabel* StaticText1 = nullptr;
    QPushButton* nein = nullptr;
    QPushButton* ja = nullptr;
    bool umrechnungs_flag = false;
};
