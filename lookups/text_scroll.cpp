#include "lookups/text_scroll.h"

namespace qm::lookups {

std::optional<TextScroll::Move> TextScroll::press(int index)
{
    if (index < 0 || index > 7)
        return std::nullopt;
    const int box = index / 4;
    switch (index % 4) {
    case 0:
        return Move{box, Jump::Top, 0};
    case 3:
        return Move{box, Jump::Bottom, 0};
    case 1:
        m_command = box == 0 ? QStringLiteral("up") : QStringLiteral("Sup");
        break;
    default:
        m_command = box == 0 ? QStringLiteral("down") : QStringLiteral("Sdown");
        break;
    }
    m_timerOn = true;
    return std::nullopt;
}

void TextScroll::release()
{
    m_timerOn = false;
    m_command = QStringLiteral("None");
}

std::optional<TextScroll::Move> TextScroll::tick() const
{
    if (m_command == QLatin1String("up"))
        return Move{0, Jump::None, -1};
    if (m_command == QLatin1String("down"))
        return Move{0, Jump::None, 1};
    if (m_command == QLatin1String("Sup"))
        return Move{1, Jump::None, -1};
    if (m_command == QLatin1String("Sdown"))
        return Move{1, Jump::None, 1};
    return std::nullopt;
}

} // namespace qm::lookups
