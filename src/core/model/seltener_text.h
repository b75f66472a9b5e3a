#pragma once
// A text field that most bookings leave empty (tax category, voucher, share and car data): it
// takes one pointer in the record and storage of its own only when it holds a text. Reads as
// a QString.
#include <QString>
#include <QStringView>

#include <memory>

class seltener_text {
public:
    seltener_text() = default;
    seltener_text(const QString& text) { setze(text); }
    seltener_text(const seltener_text& anderer) { setze(anderer.text()); }
    seltener_text(seltener_text&&) noexcept = default;
    seltener_text& operator=(const seltener_text& anderer)
    {
        if (this != &anderer)
            setze(anderer.text());
        return *this;
    }
    seltener_text& operator=(seltener_text&&) noexcept = default;
    seltener_text& operator=(const QString& text)
    {
        setze(text);
        return *this;
    }
    ~seltener_text() = default;

    const QString& text() const { return d_ ? *d_ : leer(); }
    operator const QString&() const { return text(); }
    operator QStringView() const { return text(); }
    bool isEmpty() const { return !d_; }
    qsizetype size() const { return text().size(); }
    bool startsWith(const QString& anfang) const { return text().startsWith(anfang); }
    void clear() { d_.reset(); }

    friend bool operator==(const seltener_text& a, const seltener_text& b) { return a.text() == b.text(); }
    friend bool operator==(const seltener_text& a, const QString& b) { return a.text() == b; }

private:
    static const QString& leer()
    {
        static const QString k_leer;
        return k_leer;
    }
    void setze(const QString& text)
    {
        if (text.isEmpty())
            d_.reset();
        else if (d_)
            *d_ = text;
        else
            d_ = std::make_unique<QString>(text);
    }

    std::unique_ptr<QString> d_;
};
