#pragma once
// The desk calculator's arithmetic: entry, the four operators with "x" and ":" binding
// before "+" and "-" (one addition or subtraction is held back), percent, sign, memory,
// 2 to 4 decimals and the keys. It works on a small view that holds the display, the
// memory line and the decimals choice.
#include <QString>

#include <optional>

class Rechner_ansicht {
public:
    virtual ~Rechner_ansicht() = default;
    virtual QString ziffer_text(int index) const = 0; // caption of digit key 0-9, 10 the point
    virtual QString anzeige() const = 0;
    virtual void anzeige_setzen(const QString& text) = 0;
    virtual void memory_setzen(const QString& text) = 0;
    virtual QString nachkommastellen_text() const = 0; // the chosen decimals row
    virtual void fokus_abgeben() = 0;
    virtual void schliessen() = 0;
    virtual bool befehlstaste() const = 0;
};

class Rechner_rechnung {
public:
    explicit Rechner_rechnung(Rechner_ansicht& ansicht) : ansicht_(ansicht) {}

    void ziffer_gedrueckt(int index);
    void operator_taste(const QString& taste);
    void berechnung(bool gleich);
    void anzeige_text();
    void anzeige_memory();
    void memory_Open();
    void nachkommastellen_Change();
    // A typed key; im_anzeigefeld: the display field has the focus. true: the key is consumed.
    bool taste(const QString& taste, bool im_anzeigefeld);

    // The display shows "Fehler" (a result that is no finite number).
    bool fehler() const { return fehler_; }
    // The number shown, for the hand-over; nothing while the display shows "Fehler".
    std::optional<double> angezeigter_wert() const;

    double op1 = 0.0;
    QString Operator[2];
    double op3 = 0.0;

private:
    QString formatiert(double wert) const;

    Rechner_ansicht& ansicht_;
    double mem = 0.0;
    double op_ein = 0.0;
    int dezimalen = 2; // the decimals of ausgabe_format
    bool neue_zahl = false;
    bool punkt_flag = false;
    int stellenzahl = 0;
    int max_vorstellenzahl = 0;
    bool fehler_ = false;
};

// The hand-over text of a value: two decimals, a minus for negative values, the given
// decimal separator, no grouping.
QString rechner_uebergabe_text(double wert, QChar dezimaltrenner);
