#pragma once

#include <QString>

namespace qm {

// Why a call of the system failed, in words for the user, from the errno value it left: Chinese
// words of our own for the kinds people meet with files and disks ("没有权限", "磁盘空间不足",
// "读写磁盘时出错", "文件的路径无法使用" …) and a general reason with the number for every other
// ("系统错误（错误码 N）"); "原因不明" for 0. Never the system's own words, whatever the locale:
// those belong in the log.
QString systemErrorText(int errorNumber);

} // namespace qm
