#pragma once
// The test window of the internal data mode: revaluing the depots from a date ("Test 1"),
// the stored forms of a data password ("PW-Reset") and "clear".
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QWidget>

#include <array>

class test_anzeige : public QWidget {
public:
    test_anzeige();

    QLineEdit* Eingabe(int i) const { return i >= 0 && i < 4 ? eingabe_[i] : nullptr; }
    QLineEdit* Anzeige(int i) const { return i >= 0 && i < 3 ? anzeige_[i] : nullptr; }
    QPushButton* Test2 = nullptr;       // "clear"
    QPushButton* Test1 = nullptr;       // "Test 1"
    QPushButton* PushButton1 = nullptr; // "PW-Reset"

    void Test2_Action();
    void Test1_Action();
    void PushButton1_Action();

private:
    std::array<QLineEdit*, 4> eingabe_{};
    std::array<QLineEdit*, 3> anzeige_{};
};

namespace Felder_dim {
extern QPointer<test_anzeige> testfenster; // the test window opened last
} // namespace Felder_dim
