#include "platform/system_error_text.h"

#include <QMap>
#include <QRegularExpression>
#include <gtest/gtest.h>

#include <cerrno>

namespace qm {
namespace {

// Every number the system may leave in errno is told in Chinese: the named kinds in their own
// words, every other as a system error with its number. No reason holds a Latin letter (the
// system's English belongs in the log).
TEST(SystemErrorText, EveryErrnoIsToldInChinese)
{
    const QMap<int, QString> named = {
        {EACCES, QStringLiteral("没有权限")},
        {EPERM, QStringLiteral("没有权限")},
        {ENOSPC, QStringLiteral("磁盘空间不足")},
        {EDQUOT, QStringLiteral("磁盘空间不足")},
        {EROFS, QStringLiteral("磁盘只能读取，不能写入")},
        {EISDIR, QStringLiteral("这是一个文件夹，不是文件")},
        {ENOENT, QStringLiteral("文件不存在")},
        {EIO, QStringLiteral("读写磁盘时出错")},
        {ENOMEM, QStringLiteral("内存不足")},
        {ELOOP, QStringLiteral("文件的路径无法使用")},
        {ENOTDIR, QStringLiteral("文件的路径无法使用")},
        {ENAMETOOLONG, QStringLiteral("文件的路径无法使用")},
        {EMFILE, QStringLiteral("打开的文件太多")},
        {ENFILE, QStringLiteral("打开的文件太多")},
        {EBUSY, QStringLiteral("文件正被使用")},
        {ETXTBSY, QStringLiteral("文件正被使用")},
        {EXDEV, QStringLiteral("不能跨磁盘移动")},
        {EEXIST, QStringLiteral("文件已存在")},
        {ENOTEMPTY, QStringLiteral("文件夹不是空的")},
        {EFBIG, QStringLiteral("文件太大")},
    };
    const QRegularExpression latin(QStringLiteral("[A-Za-z]"));
    for (int n = 1; n <= EHWPOISON; ++n) {
        const QString text = systemErrorText(n);
        EXPECT_FALSE(text.contains(latin)) << n << ": " << text.toStdString();
        const QString expected = named.value(n, QStringLiteral("系统错误（错误码 %1）").arg(n));
        EXPECT_EQ(text.toStdString(), expected.toStdString()) << n;
    }
    EXPECT_EQ(systemErrorText(0), QStringLiteral("原因不明"));
    EXPECT_EQ(systemErrorText(EHWPOISON + 1), QStringLiteral("系统错误（错误码 %1）").arg(EHWPOISON + 1));
}

} // namespace
} // namespace qm
