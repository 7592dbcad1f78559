#pragma once

#include <QColor>
#include <QString>

#include <optional>

class QTextDocument;

namespace qm::rich_text {

// The character and paragraph formats of a range of a document; each is empty (std::nullopt) when
// the range mixes values. With an empty range, the formats at that position (what is typed next).
struct SelectionFormats
{
    std::optional<QString> family;
    std::optional<double> pointSize;
    std::optional<bool> bold;
    std::optional<bool> italic;
    std::optional<bool> underline;
    std::optional<Qt::Alignment> alignment; // Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight
    std::optional<QColor> color; // an invalid QColor is the automatic colour
};

SelectionFormats selectionFormats(const QTextDocument& doc, int start, int length);

} // namespace qm::rich_text
