#include "leisure/titles.h"

#include <array>
#include <utility>

namespace qm {

QString XgetCH(qint64 score)
{
    // The lowest total of each band, highest band first.
    static const std::array<std::pair<qint64, const char16_t*>, 14> bands = {{
        {5'000'000, u"大地主"},
        {1'000'000, u"小地主"},
        {500'000, u"大财主"},
        {250'000, u"小财主"},
        {100'000, u"商人"},
        {50'000, u"掌柜"},
        {25'000, u"富农"},
        {10'000, u"中农"},
        {5'000, u"猎户"},
        {2'500, u"渔夫"},
        {1'000, u"贫农"},
        {500, u"佃户"},
        {250, u"长工"},
        {100, u"短工"},
    }};
    QString title = QStringLiteral("包身工");
    for (const auto& [lowest, name] : bands) {
        if (score >= lowest) {
            title = QString::fromUtf16(name);
            break;
        }
    }
    return QStringLiteral("★") + title + QStringLiteral("★");
}

} // namespace qm
