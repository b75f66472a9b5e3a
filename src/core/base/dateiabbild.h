#pragma once
// The bytes of a file for one pass of reading: mapped from the page cache where the system
// can (no copy, no fresh memory to clear), else read into a block of the heap. A file that
// another program cuts while it is mapped reads as zeros from there on and is reported.
#include <QByteArrayView>
#include <QFile>

#include <cstddef>
#include <cstdint>

namespace dateiabbild {

class Abbild {
public:
    Abbild() = default;
    Abbild(const Abbild&) = delete;
    Abbild& operator=(const Abbild&) = delete;
    ~Abbild();

    // The whole file, also what grew while it was read; the error number, 0 on success.
    int lesen(QFile& datei);
    QByteArrayView bytes() const { return QByteArrayView(block_, static_cast<qsizetype>(laenge_)); }
    // Gives back the whole pages before bis; those bytes are not read again.
    void freigeben_bis(const char* bis);
    // The file became shorter while it was mapped: the bytes behind its new end read as zeros.
    bool abgeschnitten() const;

private:
    int einlesen(QFile& datei);
    bool reservieren(std::size_t groesse);

    char* block_ = nullptr;
    std::size_t umfang_ = 0;
    std::size_t laenge_ = 0;
    std::uintptr_t frei_bis_ = 0;
    bool abgebildet_ = false;
};

} // namespace dateiabbild
