#pragma once

#include <QByteArray>
#include <QString>
#include <QStringView>

namespace qm {

// Fixed-width text fields in GB18030, the code page of the settings record file, and the one
// reading of a text "as a number".

// `text` in GB18030, left-aligned in exactly `width` bytes and padded with spaces. A text that
// does not fit is cut before the first character that would not fit whole: a two- or four-byte
// character is never split, so the field may end in up to three padding spaces.
QByteArray gbEncodeField(QStringView text, int width);

// The text of a fixed-width GB18030 field, trailing spaces kept. A field ends at its first zero
// byte (a field never written holds only zero bytes and reads as the empty text); no GB18030
// character contains a zero byte, so this never cuts a character.
QString gbDecodeField(const QByteArray& field);

// `text` without leading and trailing blanks (spaces and zero characters); other characters,
// tabs and line breaks included, are kept.
QString blankTrimmed(QStringView text);

// The whole number at the start of a text, read the way BASIC's Val reads an integer text:
// blanks (spaces, tabs, line feeds) are ignored wherever they stand, so "  5" and "1 2" read as
// 5 and 12; then an optional "+" or "-" and the ASCII digits up to the first other character.
// A text with no digit there (empty, only blanks, "-", "x1") reads as 0; "0830" reads as 830.
// Values beyond the range of qint64 are held at its limits.
qint64 textAsNumber(QStringView text);

} // namespace qm
