#pragma once

#include <QString>

#include <array>

namespace qm {

// The small state the main window shares with the panels, one text each (the hidden labels
// Mfp(0)-Mfp(3)). Until written, each holds its description, which is no value.
class MainState
{
public:
    enum Slot { Today = 0, ShownPanel = 1, PlayPosition = 2, LockMark = 3 };

    // The lock mark while the whole window waits behind the password prompt.
    static inline const QString WholeWindowLocked = QStringLiteral("999");

    const QString& mfp(int slot) const { return m_mfp.at(static_cast<std::size_t>(slot)); }
    void setMfp(int slot, const QString& text) { m_mfp.at(static_cast<std::size_t>(slot)) = text; }

    bool wholeWindowLocked() const { return mfp(LockMark) == WholeWindowLocked; }

private:
    std::array<QString, 4> m_mfp{
        QStringLiteral("存放系统日期字符串"),
        QStringLiteral("当前面板标记"),
        QStringLiteral("播放列表位置"),
        QStringLiteral("密码标记"),
    };
};

} // namespace qm
