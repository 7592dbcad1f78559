/*
 * Keeps fixed-size records, numbered from 1, in one settings file. read() seeks straight to a
 * single record, while write() and update() load() the whole content, change it in memory and pass
 * it to store(), which writes the full file back through writeWholeFile(). A missing file counts
 * as empty: reading gives a default record and the first write starts from no content. Each number
 * is checked before it is turned into an offset.
 */
#include "shell/common/set_file.h"
#include "platform/whole_file_write.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

namespace qm {

namespace {

QString badNumberMessage(int n)
{
    return QStringLiteral("设置记录号 %1 无效").arg(n);
}

QString readErrorMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("无法读取设置文件“%1”：%2").arg(path, reason);
}

QString writeErrorMessage(const QString& path, const QString& reason)
{
    return QStringLiteral("无法写入设置文件“%1”：%2").arg(path, reason);
}

qint64 offsetOf(int n)
{
    // Widened before the multiplication, so the product is 64-bit. Record 1 starts at byte 0,
    // record 3 at 2 * Size.
    return qint64(n - 1) * SetRec::Size;
}

} // namespace

SetFile::SetFile(QString path)
    : m_path(std::move(path))
{
}

SetRec SetFile::read(int n, QString* error) const
{
    if (!validNumber(n)) {
        if (error)
            *error = badNumberMessage(n);
        return {};
    }
    if (!QFileInfo::exists(m_path))
        return {};
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly) || !file.seek(offsetOf(n))) {
        if (error)
            *error = readErrorMessage(m_path, file.errorString());
        return {};
    }
    const QByteArray bytes = file.read(SetRec::Size);
    // A short read alone is no error: the file may end before or inside the record. Only a device
    // error is reported.
    if (bytes.size() < SetRec::Size && file.error() != QFileDevice::NoError) {
        if (error)
            *error = readErrorMessage(m_path, file.errorString());
        return {};
    }
    return SetRec::fromBytes(bytes);
}

SetFile::Status SetFile::write(const Records& records)
{
    QByteArray content;
    QString error;
    if (!load(content, error))
        return {error};
    return store(std::move(content), records);
}

SetFile::Status SetFile::update(std::initializer_list<int> numbers, const std::function<void(Records&)>& change)
{
    QByteArray content;
    QString error;
    if (!load(content, error))
        return {error};
    Records records;
    for (const int n : numbers) {
        if (!validNumber(n))
            return {badNumberMessage(n)};
        const qint64 at = offsetOf(n);
        records[n] = at < content.size() ? SetRec::fromBytes(content.mid(at, SetRec::Size)) : SetRec{};
    }
    // The callback works on the map itself, so entries it adds are written too and entries it
    // removes stay as they were in the file.
    change(records);
    return store(std::move(content), records);
}

bool SetFile::load(QByteArray& content, QString& error) const
{
    content.clear();
    if (!QFileInfo::exists(m_path))
        return true;
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = readErrorMessage(m_path, file.errorString());
        return false;
    }
    content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = readErrorMessage(m_path, file.errorString());
        return false;
    }
    return true;
}

SetFile::Status SetFile::store(QByteArray content, const Records& records)
{
    // Checked in a pass of its own, so one bad number leaves the file untouched.
    for (const auto& [n, rec] : records) {
        if (!validNumber(n))
            return {badNumberMessage(n)};
    }
    // Whole records only: a record cut short at the end is dropped, then zero-filled if the
    // file grows past it, so it goes on reading as the zero record.
    content.truncate(content.size() - content.size() % SetRec::Size);
    for (const auto& [n, rec] : records) {
        const qint64 end = offsetOf(n) + SetRec::Size;
        // With two records in the content and n = 4, two records of zeros are appended, and the
        // second of them is then replaced. toBytes() has to give exactly Size bytes, or the
        // records behind would shift.
        if (content.size() < end)
            content.append(end - content.size(), '\0');
        content.replace(offsetOf(n), SetRec::Size, rec.toBytes());
    }

    QString reason;
    if (!writeWholeFile(m_path, content, &reason))
        return {writeErrorMessage(m_path, reason)};
    return {};
}

} // namespace qm
