#pragma once

#include <QString>
#include <QStringList>

namespace qm {

// The words of a search text: every ASCII comma counts as a space, spaces at both ends are
// dropped and the rest is split at each space; pieces left empty by neighbouring separators are
// no words. Only the ASCII space and comma part words: a full-width comma or space, a tab or a
// line break belongs to its word. Empty when the text holds no word.
QStringList searchWords(const QString& text);

} // namespace qm
