#pragma once
// A stored password value as the older form wrote it: flag number, salt, 30 digits of
// SHA-256 over salt and password.
#include <QCryptographicHash>
#include <QString>

inline QString alter_passwortwert(const QString& flag, const QString& passwort, int salt) {
    const QString salz = QStringLiteral("%1").arg(salt, 2, 16, QLatin1Char('0')).toUpper();
    const QByteArray digest =
        QCryptographicHash::hash((salz + passwort).toUtf8(), QCryptographicHash::Sha256).toHex().toUpper();
    return flag + salz + QString::fromLatin1(digest.left(30));
}
