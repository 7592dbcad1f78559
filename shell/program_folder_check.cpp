/*
 * Tests write access by really making a temporary file, and words the message for a failure.
 * QTemporaryFile removes the probe again when it goes out of scope.
 */
#include "shell/program_folder_check.h"

#include <QDir>
#include <QTemporaryFile>

namespace qm {

bool programFolderWritable(const QString& programDir)
{
    if (!QDir(programDir).exists())
        return false;
    QTemporaryFile probe(programDir + QStringLiteral("/.qm-write-test-XXXXXX"));
    return probe.open();
}

QString programFolderNotWritableMessage(const QString& programDir)
{
    return QStringLiteral("程序文件夹无法写入：\n%1\n\n设置、日志和其它资料都保存在这个文件夹里，"
                          "请让当前用户可以写入它，否则所做的更改无法保存。")
        .arg(QDir::toNativeSeparators(programDir));
}

} // namespace qm
