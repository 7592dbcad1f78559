#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

namespace qm::test {

// The bytes of a file, or none when it cannot be read.
inline QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Writes a file whole (made where missing, cut to its new length); false when any of it failed.
inline bool writeFile(const QString& path, const QByteArray& content)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Truncate) && file.write(content) == content.size();
}

} // namespace qm::test
