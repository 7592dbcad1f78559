#include "shell/common/rich_text/run_format.h"

#include <QBrush>
#include <QTextCharFormat>

namespace qm::rich_text {

QString baseFontFamily()
{
    return QStringLiteral("\u5B8B\u4F53"); // 宋体
}

RunFormat runFormat(const QTextCharFormat& format)
{
    RunFormat run;
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty() && !families.first().isEmpty())
        run.family = families.first();
    else if (const QString family = format.stringProperty(QTextFormat::FontFamily); !family.isEmpty())
        run.family = family;
    else
        run.family = baseFontFamily();
    if (const double size = format.fontPointSize(); size > 0)
        run.pointSize = size;
    run.bold = format.fontWeight() >= QFont::DemiBold;
    run.italic = format.fontItalic();
    run.underline = format.fontUnderline();
    if (format.hasProperty(QTextFormat::ForegroundBrush)) {
        const QBrush brush = format.foreground();
        if (brush.style() != Qt::NoBrush)
            run.color = brush.color();
    }
    return run;
}

} // namespace qm::rich_text
