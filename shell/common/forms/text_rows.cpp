#include "shell/common/forms/text_rows.h"

#include <QAbstractItemView>
#include <QFontMetrics>

#include <algorithm>

namespace qm {

int inkLineHeight(const QFontMetrics& metrics)
{
    // A full-width character, a low "_", and the Latin letters that reach highest and lowest.
    const QRect ink = metrics.boundingRect(QStringLiteral("国_ÅÉgjpqy|"));
    const int top = std::min(-metrics.ascent(), ink.top());
    const int bottom = std::max(metrics.descent() - 1, ink.bottom());
    return bottom - top + 1;
}

QSize TextRowDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    // The text stands centred in its row: a row this high leaves a pixel of air on either side.
    size.setHeight(std::max(size.height(), inkLineHeight(item.fontMetrics) + 2));
    return size;
}

void fitRowsToText(QAbstractItemView* view)
{
    view->setItemDelegate(new TextRowDelegate(view));
}

} // namespace qm
