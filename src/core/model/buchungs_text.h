#pragma once
// The text of a booking. Bank texts are nearly always Latin-1: such a text keeps one byte a
// character, any other text its UTF-16. Reads as a QString.
#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <string>

class buchungs_text {
public:
    buchungs_text() = default;
    buchungs_text(const QString& text) { setze(text); }
    buchungs_text(QStringView text) { setze(text); }
    buchungs_text& operator=(const QString& text) {
        setze(text);
        return *this;
    }
    // Bytes that are Latin-1 characters (ASCII among them), taken as they are.
    static buchungs_text aus_latin1(QByteArrayView bytes);
    // MacRoman bytes, read with their characters without a UTF-16 text in between.
    static buchungs_text aus_macroman(QByteArrayView bytes);

    QString text() const;
    operator QString() const { return text(); }
    bool isEmpty() const { return d_.isEmpty(); }
    qsizetype size() const;
    bool contains(QChar zeichen) const;
    QString trimmed() const { return text().trimmed(); }
    QStringList split(QChar trenner) const { return text().split(trenner); }

    // The characters as UTF-16 without a text of their own: a one-byte text is widened into
    // puffer (which the view then points into), a UTF-16 text is viewed where it lies.
    QStringView ansicht(std::u16string& puffer) const;

    friend bool operator==(const buchungs_text& a, const buchungs_text& b) { return a.d_ == b.d_; }
    friend bool operator==(const buchungs_text& a, QStringView b) { return a.gleich(b); }
    friend bool operator==(const buchungs_text& a, const QString& b) { return a.gleich(b); }

private:
    void setze(QStringView text);
    // Room for anzahl one-byte characters behind the kind byte; the kind byte's address.
    char* ein_byte_platz(qsizetype anzahl);
    bool gleich(QStringView text) const;
    bool ein_byte() const { return !d_.isEmpty() && d_.front() == k_ein_byte; }

    // Empty: no text. Else one byte that tells the kind, then the characters: one byte each,
    // or behind a second byte (so they lie on even addresses) two each.
    static constexpr char k_ein_byte = 'L';
    static constexpr char k_zwei_byte = 'U';
    QByteArray d_;
};
