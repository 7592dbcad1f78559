#include "leisure/stats_column.h"

#include "leisure/leisure_records.h"
#include "leisure/titles.h"
#include "shell/common/text/gb_text.h"

namespace qm {

StatsColumn::StatsColumn(QObject* parent)
    : QObject(parent)
{
    m_captions[0] = QStringLiteral("总 积 分：");
}

QString StatsColumn::caption(int k) const
{
    return k >= 0 && k < Rows ? m_captions[static_cast<std::size_t>(k)] : QString();
}

void StatsColumn::setCaption(int k, const QString& text)
{
    if (k < 0 || k >= Rows || m_captions[static_cast<std::size_t>(k)] == text)
        return;
    m_captions[static_cast<std::size_t>(k)] = text;
    emit changed();
}

QString StatsColumn::xTLab(int k) const
{
    return k >= 0 && k < Values ? m_values[static_cast<std::size_t>(k)] : QString();
}

void StatsColumn::setXTLab(int k, const QString& text)
{
    if (k < 0 || k >= Values || m_values[static_cast<std::size_t>(k)] == text)
        return;
    m_values[static_cast<std::size_t>(k)] = text;
    emit changed();
}

qint64 StatsColumn::number(int k) const
{
    return textAsNumber(xTLab(k));
}

void StatsColumn::setTotal(qint64 points)
{
    setXTLab(Total, numberText(points));
    setXTLab(Title, XgetCH(points));
}

} // namespace qm
