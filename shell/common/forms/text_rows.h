#pragma once

#include <QStyledItemDelegate>

class QAbstractItemView;
class QFontMetrics;

namespace qm {

// The height that one line of text in `metrics` takes from the top of its highest glyph to the
// bottom of its lowest. It can be more than the font's height: AR PL UMing, which stands in for
// 宋体, draws its Chinese characters and "_" one pixel below its descent.
int inkLineHeight(const QFontMetrics& metrics);

// The rows of a list, table or tree high enough for their text whole: the ink of a line and a
// pixel of air above and below it, whatever the style would give.
class TextRowDelegate : public QStyledItemDelegate
{
    Q_OBJECT
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};

// Gives `view` a TextRowDelegate (owned by the view): every list and table of the forms shows its
// rows through it, whatever model stands behind.
void fitRowsToText(QAbstractItemView* view);

} // namespace qm
