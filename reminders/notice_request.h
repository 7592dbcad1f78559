#pragma once

#include <QDate>
#include <QString>

namespace qm {

// The texts of an alarm's notice.
class NoticeRequest
{
public:
    // Message slots: 0 weekly alarm, 1 interval alarm, 2 alarm after some minutes, 3 alarm at a
    // time.
    static constexpr int SlotCount = 4;

    // "m月d日 星期x": month and day without leading zeros, a blank, the weekday's name.
    static QString dateLine(QDate date);
    // The slot's default message: "好好上班，天天回家！", "保护视力，注意健康！" or "您设定的时间到了！";
    // empty for another slot.
    static QString defaultMessage(int slot);
    // The message box's text as it stands, or the slot's default when the box is empty. Blanks
    // count as text and are shown unchanged.
    static QString message(int slot, const QString& boxText);
    // The timed shutdown's message: its leading "*" makes the notice switch the computer off.
    static QString shutdownMessage() { return QStringLiteral("*即将关闭本计算机*"); }
};

} // namespace qm
