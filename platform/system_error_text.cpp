#include "platform/system_error_text.h"

#include <cerrno>

namespace qm {

QString systemErrorText(int errorNumber)
{
    switch (errorNumber) {
    case 0:
        return QStringLiteral("原因不明");
    case EACCES:
    case EPERM:
        return QStringLiteral("没有权限");
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("磁盘空间不足");
    case EROFS:
        return QStringLiteral("磁盘只能读取，不能写入");
    case EISDIR:
        return QStringLiteral("这是一个文件夹，不是文件");
    case ENOENT:
        return QStringLiteral("文件不存在");
    case EIO:
        return QStringLiteral("读写磁盘时出错");
    case ENOMEM:
        return QStringLiteral("内存不足");
    // A link that points round in a ring, a file where the path needs a folder, a name or path
    // longer than the system takes.
    case ELOOP:
    case ENOTDIR:
    case ENAMETOOLONG:
        return QStringLiteral("文件的路径无法使用");
    case EMFILE:
    case ENFILE:
        return QStringLiteral("打开的文件太多");
    // A program that runs from the file, a disk mounted there.
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("文件正被使用");
    case EXDEV:
        return QStringLiteral("不能跨磁盘移动");
    case EEXIST:
        return QStringLiteral("文件已存在");
    case ENOTEMPTY:
        return QStringLiteral("文件夹不是空的");
    case EFBIG:
        return QStringLiteral("文件太大");
    default:
        return QStringLiteral("系统错误（错误码 %1）").arg(errorNumber);
    }
}

} // namespace qm
