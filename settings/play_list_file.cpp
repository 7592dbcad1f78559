#include "settings/play_list_file.h"

#include "platform/random.h"
#include "platform/whole_file_write.h"
#include "shell/common/failure_text.h"
#include "shell/common/log.h"
#include "shell/common/sound/play_list.h"

#include <QStringEncoder>

#include <algorithm>
#include <numeric>

namespace qm::play_list_file {

QByteArray encode(const QStringList& paths)
{
    QStringEncoder gb18030("GB18030");
    QByteArray bytes;
    for (const QString& path : paths) {
        bytes += QByteArray(gb18030.encode(path));
        bytes += "\r\n";
    }
    return bytes;
}

QString save(const QString& file, const QStringList& paths)
{
    QString reason;
    int errorNumber = 0;
    if (writeWholeFile(file, encode(paths), &reason, &errorNumber))
        return {};
    const FailureReason why = FailureReason::fromErrno(errorNumber, reason);
    const QString message = failureMessage(FailedAction::Save, FailedFile::PlayList, file, why);
    // The box says why in Chinese, where several faults share words ("文件的路径无法使用"); the log
    // keeps the system's own.
    const QString system = why.systemText();
    qCWarning(qmStorage).noquote() << (system.isEmpty() ? message : QStringLiteral("%1 (%2)").arg(message, system));
    return message;
}

QList<int> shuffledOrder(int count, Random& random)
{
    QList<int> order(std::max(count, 0));
    std::iota(order.begin(), order.end(), 0);
    // Fisher-Yates: each of the count! orders equally likely for a uniform generator.
    for (int i = int(order.size()) - 1; i > 0; --i)
        std::swap(order[i], order[random.below(i + 1)]);
    return order;
}

void addFiles(PlayList& list, const QString& folder, const QStringList& names)
{
    for (const QString& name : names)
        list.append(folder + u'/' + name);
}

void removeRows(PlayList& list, QList<int> rows)
{
    std::sort(rows.begin(), rows.end(), std::greater<>());
    rows.erase(std::unique(rows.begin(), rows.end()), rows.end());
    for (int row : std::as_const(rows))
        list.removeAt(row);
}

} // namespace qm::play_list_file
