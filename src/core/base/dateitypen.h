#pragma once
// The program's file kinds. Linux has no type and creator codes; the kinds name the filters
// of the open and save dialogs, and data/kavelo-mime.xml declares them to the desktop.
#include <QString>
#include <QStringList>

#include <vector>

namespace FileTypes {

struct Dateityp {
    QString name;
    QString endungen;      // ";"-separated, some with and some without a leading "."
    QString typ_code;
    QString creator_code;

    QStringList endungsliste() const;
    // Dialog filter "name (*.kpl)"; a kind without extensions accepts every file.
    QString filter() const;
    // Whether a file name carries one of the extensions (without regard to case).
    bool passt(const QString& dateiname) const;
};

const Dateityp& pApplicationApplefile();
const Dateityp& pKAVELOPosten();
const Dateityp& pKAVELODauerauftraege();
const Dateityp& pKAVELOPlan();
const Dateityp& pKAVELODat();
const Dateityp& pKAVELOPrefs();
const Dateityp& pText();
const Dateityp& pKAVELOBak();

// The filters of an open dialog that offers files of the kind and, after them, every file.
QString filter_und_jede_datei(const Dateityp& typ);

// All eight in the order of their declaration.
const std::vector<const Dateityp*>& alle();
// The kind of a name, or nullptr.
const Dateityp* nach_name(const QString& name);

} // namespace FileTypes
