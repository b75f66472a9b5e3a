#pragma once
// The notice that share prices changed (taken over in the share window or from a price
// import): the windows that show prices sign on and show the new ones at once.
#include <functional>
#include <utility>

namespace kurs_meldung {

// A window hears every notice from its sign-on to its sign-off (by the number returned).
int anmelden(std::function<void()> rueckruf);
void abmelden(int nummer);

// Told once at the end of an operation that changed prices.
void melden();

// Signs on for the lifetime of the holder (a member of the window).
class Empfang {
public:
    explicit Empfang(std::function<void()> rueckruf) : nummer_(anmelden(std::move(rueckruf))) {}
    ~Empfang() { abmelden(nummer_); }
    Empfang(const Empfang&) = delete;
    Empfang& operator=(const Empfang&) = delete;

private:
    int nummer_;
};

} // namespace kurs_meldung
