#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringEncoder>
#include <QtEndian>

namespace qm::test {

// A settings record as it must stand in the file, built without the record code under test.
inline QByteArray recordBytes(int nNo, int nVal, const QString& flag, const QString& text50, const QString& text100)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian<qint16>(static_cast<qint16>(nNo), bytes.data());
    qToLittleEndian<qint16>(static_cast<qint16>(nVal), bytes.data() + 2);
    QStringEncoder gb("GB18030");
    auto field = [&](const QString& text, int width) {
        QByteArray f = gb.encode(text);
        return f + QByteArray(width - f.size(), ' ');
    };
    return bytes + field(flag, 12) + field(text50, 50) + field(text100, 100);
}

// A settings file of records 1-26: records 1-20 zero bytes, then `leisure` (21) and the game
// records 22-26 as given (empty: zero bytes).
inline QByteArray leisureFile(const QList<QByteArray>& records21to26)
{
    QByteArray content(20 * 166, '\0');
    for (const QByteArray& r : records21to26)
        content += r.isEmpty() ? QByteArray(166, '\0') : r;
    return content;
}

inline bool writeBytes(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QByteArray recordAt(const QByteArray& file, int n)
{
    return file.mid((n - 1) * 166, 166);
}

} // namespace qm::test
