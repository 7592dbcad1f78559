#pragma once

#include <QString>

namespace qm {

// The input rules of the alarm panel's boxes, applied when a box loses the focus. A check may
// change the box's text and may reject the value with a message (shown in a box titled "错误",
// after which the focus goes back to the box); a rejected value is not changed by the rejection
// itself, only by the steps after it.
class BoxRules
{
public:
    enum class Kind {
        MinuteCount, // how many minutes: 1-999
        Hour, // 0-24, 24 becoming 0; two digits
        Minute, // 0-59; two digits
        Month, // 1-12; two digits
        Day, // 1-31 and within the month of the box before it; two digits
        Year, // 1900 and later
        Memo, // any text but the empty one
        Text, // any text
    };

    struct Outcome
    {
        QString text; // the box's text after the check
        QString error; // the message of a rejection, empty when the value passes
    };

    // At most this many characters in a box of this kind.
    static int maxLength(Kind kind);
    // Whether the box takes digits only.
    static bool digitsOnly(Kind kind);
    // What a typed or pasted text leaves in a box: digits only where the box wants them, at most
    // maxLength characters (cut on a character boundary).
    static QString filtered(Kind kind, const QString& text);

    // The check of a box that loses the focus. `monthText` is the month box beside a day box;
    // `currentYear` decides whether February has 29 days.
    static Outcome check(Kind kind, const QString& text, const QString& monthText = {}, int currentYear = 2000);
};

} // namespace qm
