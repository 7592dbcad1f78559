#include "shell/common/rich_text/selection_formats.h"

#include "shell/common/rich_text/run_format.h"

#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>

namespace qm::rich_text {

namespace {

Qt::Alignment alignmentOf(const QTextBlock& block)
{
    const Qt::Alignment align = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
    if (align & Qt::AlignHCenter)
        return Qt::AlignHCenter;
    if (align & (Qt::AlignRight | Qt::AlignTrailing))
        return Qt::AlignRight;
    return Qt::AlignLeft;
}

// Keeps a value while every sample agrees, and nothing once two differ.
template <typename T>
class Agreement
{
public:
    void add(const T& value)
    {
        if (!seen_) {
            value_ = value;
            seen_ = true;
        } else if (value_ && *value_ != value) {
            value_.reset();
        }
    }
    std::optional<T> value() const { return value_; }

private:
    std::optional<T> value_;
    bool seen_ = false;
};

struct Collector
{
    Agreement<QString> family;
    Agreement<double> pointSize;
    Agreement<bool> bold;
    Agreement<bool> italic;
    Agreement<bool> underline;
    Agreement<QColor> color;
    Agreement<Qt::Alignment> alignment;

    void addRun(const QTextCharFormat& format)
    {
        const RunFormat run = runFormat(format);
        family.add(run.family);
        pointSize.add(run.pointSize);
        bold.add(run.bold);
        italic.add(run.italic);
        underline.add(run.underline);
        color.add(run.color.isValid() ? run.color.toRgb() : QColor());
    }

    SelectionFormats result() const
    {
        return {family.value(),
                pointSize.value(),
                bold.value(),
                italic.value(),
                underline.value(),
                alignment.value(),
                color.value()};
    }
};

} // namespace

SelectionFormats selectionFormats(const QTextDocument& doc, int start, int length)
{
    const int last = doc.characterCount() - 1; // the final paragraph mark is no position to select
    start = std::clamp(start, 0, std::max(0, last));
    const int end = std::clamp(start + std::max(0, length), start, std::max(0, last));
    Collector collector;
    bool anyText = false;
    // Alignment: every paragraph the range touches, as the format bar applies it.
    for (QTextBlock block = doc.findBlock(start); block.isValid() && block.position() <= end; block = block.next()) {
        collector.alignment.add(alignmentOf(block));
        if (end == start)
            continue;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || fragment.charFormat().isImageFormat())
                continue;
            if (fragment.position() >= end || fragment.position() + fragment.length() <= start)
                continue;
            collector.addRun(fragment.charFormat());
            anyText = true;
        }
    }
    if (!anyText) {
        // Nothing selected (or only pictures): the format at the caret, what is typed next.
        // A cursor only reads here; QTextCursor takes no const document.
        QTextCursor cursor(const_cast<QTextDocument*>(&doc));
        cursor.setPosition(end);
        collector.addRun(cursor.charFormat());
    }
    return collector.result();
}

} // namespace qm::rich_text
