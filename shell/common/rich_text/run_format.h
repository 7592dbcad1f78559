#pragma once

#include <QColor>
#include <QString>
#include <QStringView>

class QTextCharFormat;

namespace qm::rich_text {

// The base font, "宋体" 9 pt: the document's default font. A run with no family or size of its own
// (Qt reports no family and size 0) is in the base font.
QString baseFontFamily();
inline constexpr double kBaseFontPointSize = 9.0;

// A font name as it is stored: without control characters, halves of surrogate pairs without their
// other half, and surrounding blanks. An empty result is the base font.
QString cleanFontName(QStringView name);

// The formats of a run as the editors see them, the base font filled in.
struct RunFormat
{
    QString family;
    double pointSize = kBaseFontPointSize;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color; // invalid: the automatic colour
};

RunFormat runFormat(const QTextCharFormat& format);

} // namespace qm::rich_text
