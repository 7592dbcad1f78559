#pragma once

#include <QString>
#include <QStringList>

namespace qm {

// The words of a search box: the ASCII comma and the ASCII space separate them (nothing else,
// a full-width comma is part of a word); empty pieces are dropped, so a box of separators only
// gives no words.
QStringList searchWords(const QString& text);

// Whether every word occurs in `text`, letter case kept. No words: true.
bool containsAllWords(const QString& text, const QStringList& words);

} // namespace qm
