#pragma once
// One running program per user: a lock file in the program's data folder
// (QStandardPaths::AppDataLocation), so that two instances never write the same year files.
#include <QLockFile>
#include <QString>

#include <memory>

class Programm_sperre {
public:
    enum class Ergebnis { Genommen, Laeuft_schon, Fehler };

    // Takes the lock in the folder (empty: the program's data folder); a lock left behind
    // by a program that no longer runs is taken over, and where it cannot be (no room for the
    // new one) that is Fehler, never Laeuft_schon. The lock held before goes only once
    // the new one is taken: a refused lock leaves it as it was. The program's data folder
    // named as a folder while the program's own lock is held there counts as taken (that lock
    // guards it).
    Ergebnis nehmen(const QString& ordner = QString());
    // Why the last nehmen gave Fehler, in words with the file's or folder's name; empty otherwise.
    const QString& grund() const { return grund_; }
    bool gehalten() const { return sperre_ && sperre_->isLocked(); }
    // This lock is the folder's (any path form of it).
    bool ist_ordner(const QString& ordner) const;
    // The other's lock becomes this one's, and this one's own lock goes.
    void uebernehmen(Programm_sperre& andere);
    void freigeben();
    Programm_sperre() = default;
    Programm_sperre(const Programm_sperre&) = delete;
    Programm_sperre& operator=(const Programm_sperre&) = delete;
    ~Programm_sperre();

    // This program holds the lock of the folder (left-over temporary files there are its own
    // to remove).
    static bool haelt(const QString& ordner);

    static QString standard_ordner();

private:
    std::unique_ptr<QLockFile> sperre_;
    QString ordner_;
    QString grund_;
};
