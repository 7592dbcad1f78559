#pragma once

#include <QString>

namespace qm {

// The digits a box of numbers takes: 0-9 only.
bool isBoxDigit(QChar c);

// What a typed or pasted text leaves in a box that holds at most `maxLength` characters, digits
// only when `digitsOnly`. A character outside the basic plane counts once and is never cut in half.
QString keptTypedText(const QString& text, int maxLength, bool digitsOnly);

} // namespace qm
