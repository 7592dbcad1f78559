#pragma once

#include <QString>
#include <QStringList>
#include <QStringView>

namespace qm {

// The words of a search box: the ASCII comma and the ASCII space separate them (nothing else,
// a full-width comma is part of a word); empty pieces are dropped, so a box of separators only
// gives no words.
QStringList searchWords(const QString& text);

// Whether every word occurs in `text`, letter case kept. No words: true.
bool containsAllWords(const QString& text, const QStringList& words);

// Whether every word occurs in a text with the 26 ASCII letters matched in either case and every
// other character only as itself, as the database's LIKE matches, but for words of any length and
// any number of them. No words: every text matches.
class AsciiCaseWords
{
public:
    explicit AsciiCaseWords(const QStringList& words);

    bool foundIn(QStringView text);

private:
    QStringList m_words; // folded, each once
    QString m_folded; // the text being tested, folded
};

} // namespace qm
