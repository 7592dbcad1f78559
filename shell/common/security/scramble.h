#pragma once

#include <QString>
#include <QStringView>

#include <optional>

namespace qm {

// The program's own reversible transposition of private texts (diary texts, protected notes).
// It hides a text from a casual look at the data files; it is no encryption, and it is never
// used for passwords.
//
// Modes:
//   0  scramble: append the long built-in text (52 characters), then transpose;
//   1  restore a mode-0 text;
//   10 scramble with the short built-in text (24 characters);
//   11 restore a mode-10 text.
// Any other mode gives the empty text. Lengths and positions count UTF-16 units, so a Chinese
// character is one unit and a character outside the BMP is two units that travel separately
// (and still come back together on restore).
//
// Restoring drops the last 52 (mode 1) or 24 (mode 11) characters without looking at them and
// checks nothing else. A text shorter than that cannot be restored: the result is then empty
// (std::nullopt), and callers keep whatever they were showing.
std::optional<QString> mdScramble(QStringView text, int mode);

// The built-in texts appended by modes 0 and 10.
QStringView scrambleLongText();
QStringView scrambleShortText();

// The transposition on its own. The last (length mod 4) characters stay where they are; the
// rest is reversed and dealt into four strands (strand k gets every fourth character from
// position k), which are joined in order, followed by that tail: "abcdefghij" gives
// "hdgcfbeaij". scrambleUndeal is its inverse.
QString scrambleDeal(QStringView joined);
QString scrambleUndeal(QStringView dealt);

} // namespace qm
