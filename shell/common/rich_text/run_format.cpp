#include "shell/common/rich_text/run_format.h"

#include <QBrush>
#include <QTextCharFormat>

namespace qm::rich_text {

QString baseFontFamily()
{
    return QStringLiteral("\u5B8B\u4F53"); // 宋体
}

QString cleanFontName(QStringView name)
{
    QString clean;
    clean.reserve(name.size());
    for (qsizetype i = 0; i < name.size(); ++i) {
        const QChar c = name[i];
        if (c.isHighSurrogate() && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            clean.append(c);
            clean.append(name[++i]);
        } else if (c.unicode() >= 0x20 && c.unicode() != 0x7F && !c.isSurrogate()) {
            clean.append(c);
        }
    }
    return clean.trimmed();
}

RunFormat runFormat(const QTextCharFormat& format)
{
    RunFormat run;
    const QStringList families = format.fontFamilies().toStringList();
    if (!families.isEmpty())
        run.family = cleanFontName(families.first());
    if (run.family.isEmpty())
        run.family = cleanFontName(format.stringProperty(QTextFormat::FontFamily));
    if (run.family.isEmpty())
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
