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
    // Room for the bytes of texts that live exactly as long as the records holding them (the
    // range of a load's records): no heap block of their own.
    class Textplatz {
    public:
        virtual char* nehmen(qsizetype anzahl) = 0;

    protected:
        ~Textplatz() = default;
    };

    buchungs_text() = default;
    // A copy of a text in a load's room has its own bytes: it may outlive that room.
    buchungs_text(const buchungs_text& anderer) : d_(anderer.eigene_bytes()) {}
    buchungs_text(buchungs_text&& anderer) : d_(anderer.im_platz() ? anderer.eigene_bytes() : std::move(anderer.d_)) {}
    buchungs_text& operator=(const buchungs_text& anderer) {
        if (this != &anderer) d_ = anderer.eigene_bytes();
        return *this;
    }
    buchungs_text& operator=(buchungs_text&& anderer) {
        if (this != &anderer) d_ = anderer.im_platz() ? anderer.eigene_bytes() : std::move(anderer.d_);
        return *this;
    }
    ~buchungs_text() = default;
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
    // The same into ziel, in platz where one is given (ziel must live no longer than that).
    static void aus_latin1(buchungs_text& ziel, QByteArrayView bytes, Textplatz* platz);
    static void aus_macroman(buchungs_text& ziel, QByteArrayView bytes, Textplatz* platz);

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
    // A one-byte text's Latin-1 bytes; false for a text that keeps UTF-16 (or none).
    bool latin1(QByteArrayView& bytes) const {
        if (!ein_byte()) return false;
        bytes = QByteArrayView(d_).sliced(1);
        return true;
    }

    friend bool operator==(const buchungs_text& a, const buchungs_text& b) { return a.d_ == b.d_; }
    friend bool operator==(const buchungs_text& a, QStringView b) { return a.gleich(b); }
    friend bool operator==(const buchungs_text& a, const QString& b) { return a.gleich(b); }

private:
    void setze(QStringView text);
    // Room for anzahl one-byte characters behind the kind byte; the kind byte's address.
    char* ein_byte_platz(qsizetype anzahl, Textplatz* platz = nullptr);
    // Bytes seen where they lie (no block of their own) have no capacity.
    bool im_platz() const { return !d_.isEmpty() && d_.capacity() == 0; }
    QByteArray eigene_bytes() const { return im_platz() ? QByteArray(d_.constData(), d_.size()) : d_; }
    bool gleich(QStringView text) const;
    bool ein_byte() const { return !d_.isEmpty() && d_.front() == k_ein_byte; }

    // Empty: no text. Else one byte that tells the kind, then the characters: one byte each,
    // or behind a second byte (so they lie on even addresses) two each.
    static constexpr char k_ein_byte = 'L';
    static constexpr char k_zwei_byte = 'U';
    QByteArray d_;
};
