#include "shell/common/storage/records/set_file.h"

#include "platform/whole_file_write.h"
#include "shell/common/failure_text.h"
#include "shell/common/log.h"

#include <QFile>
#include <QFileInfo>

#include <utility>

namespace qm {

namespace {

QString badNumberMessage(int n)
{
    return QStringLiteral("设置记录号 %1 无效").arg(n);
}

// The text of a failure (a read, or a save, also one that could not even read the file it
// changes), logged as well, with the system's own words: many reads leave their error untold.
QString failure(FailedAction action, const QString& path, const FailureReason& reason)
{
    const QString message = failureMessage(action, FailedFile::Settings, path, reason);
    const QString system = reason.systemText();
    qCWarning(qmStorage).noquote() << (system.isEmpty() ? message : QStringLiteral("%1 (%2)").arg(message, system));
    return message;
}

qint64 offsetOf(int n)
{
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
        const QString message = failure(FailedAction::Read, m_path, FailureReason::fromFile(file));
        if (error)
            *error = message;
        return {};
    }
    const QByteArray bytes = file.read(SetRec::Size);
    if (bytes.size() < SetRec::Size && file.error() != QFileDevice::NoError) {
        const QString message = failure(FailedAction::Read, m_path, FailureReason::fromFile(file));
        if (error)
            *error = message;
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
    change(records);
    return store(std::move(content), records);
}

bool SetFile::load(QByteArray& content, QString& error) const
{
    content.clear();
    if (!QFileInfo::exists(m_path))
        return true;
    // Read to be changed and written back: a failure here is a failed save.
    QFile file(m_path);
    if (!file.open(QIODevice::ReadOnly)) {
        error = failure(FailedAction::Save, m_path, FailureReason::fromFile(file));
        return false;
    }
    content = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        error = failure(FailedAction::Save, m_path, FailureReason::fromFile(file));
        return false;
    }
    return true;
}

SetFile::Status SetFile::store(QByteArray content, const Records& records)
{
    for (const auto& [n, rec] : records) {
        if (!validNumber(n))
            return {badNumberMessage(n)};
    }
    // Whole records only: a record cut short at the end is dropped, then zero-filled if the
    // file grows past it, so it goes on reading as the zero record.
    content.truncate(content.size() - content.size() % SetRec::Size);
    for (const auto& [n, rec] : records) {
        const qint64 end = offsetOf(n) + SetRec::Size;
        if (content.size() < end)
            content.append(end - content.size(), '\0');
        const QByteArray before = content.sliced(offsetOf(n), SetRec::Size);
        content.replace(offsetOf(n), SetRec::Size, rec.toBytes(before));
    }

    QString reason;
    int errorNumber = 0;
    if (!writeWholeFile(m_path, content, &reason, &errorNumber))
        return {failure(FailedAction::Save, m_path, FailureReason::fromErrno(errorNumber, reason))};
    return {};
}

} // namespace qm
