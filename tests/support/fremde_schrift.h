#pragma once
// A font family whose name has letters the settings file's character set lacks, as a font of
// another language's desktop may have: a system font registered for this run under a changed
// name (its UTF-16 family records rewritten in place, at the same length).
#include <QByteArray>
#include <QFile>
#include <QFontDatabase>
#include <QString>
#include <QStringList>

#include <map>

namespace fremde_schrift {

// The family name, or the empty text when the system font is missing. The name has the 16
// characters of the system font's own.
inline QString anmelden(const QString& neu = QString::fromUtf8("Łódź Sans Mono 1")) {
    static std::map<QString, QString> angemeldet;
    if (const auto it = angemeldet.find(neu); it != angemeldet.end()) return it->second;
    const QString name = [&neu] {
        const QString alt = QStringLiteral("DejaVu Sans Mono");
        QFile datei(QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSansMono.ttf"));
        if (alt.size() != neu.size() || !datei.open(QIODevice::ReadOnly)) return QString();
        const auto utf16be = [](const QString& s) {
            QByteArray b;
            for (const QChar c : s)
                b.append(static_cast<char>(c.unicode() >> 8)).append(static_cast<char>(c.unicode() & 0xFF));
            return b;
        };
        QByteArray daten = datei.readAll();
        daten.replace(utf16be(alt), utf16be(neu));
        const int id = QFontDatabase::addApplicationFontFromData(daten);
        const QStringList familien = QFontDatabase::applicationFontFamilies(id);
        return familien.contains(neu) ? neu : QString();
    }();
    angemeldet[neu] = name;
    return name;
}

} // namespace fremde_schrift
