#pragma once

#include <QString>

namespace qm {

// XgetCH: the player's title for a point total, framed by stars ("★长工★"). The bands run from
// 包身工 (below 100, zero and every negative total) to 大地主 (5,000,000 or more).
QString XgetCH(qint64 score);

} // namespace qm
