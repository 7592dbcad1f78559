#include "lookups/xin_xiang_text.h"

#include "calendar_control/engine/lunar_calendar.h"
#include "shell/common/rich_text/rtf_codec.h"
#include "shell/common/storage/database/data_cycle.h"

#include <QSqlRecord>
#include <QTextDocument>

#include <utility>

namespace qm::lookups {

XinXiangStore::XinXiangStore(QString mainDbPath)
    : m_dbPath(std::move(mainDbPath))
{
}

XinXiangText XinXiangStore::load(int id) const
{
    XinXiangText result;
    if (id >= kFirstSign && id < kFirstAnimal)
        result.box = 0;
    else if (id >= kFirstAnimal && id <= kLastAnimal)
        result.box = 1;
    else
        return result;
    const DbRows rows =
        DataCycle(m_dbPath).query(QStringLiteral("SELECT xtext, xdate FROM XinXiang WHERE id = ? ORDER BY id"), {id});
    if (rows.rows.isEmpty())
        return result;
    const QSqlRecord& row = rows.rows.first();
    result.text = row.value(0).toString();
    if (!row.isNull(1))
        result.caption = row.value(1).toString();
    return result;
}

void XinXiangStore::show(const QString& text, QTextDocument& doc)
{
    doc.clear();
    if (text.startsWith(QLatin1String("{\\rtf")))
        rich_text::readRtf(text, doc);
    else
        doc.setPlainText(text);
}

QString signDateRange(int sign)
{
    if (sign < 0 || sign >= 12)
        return {};
    const auto& range = selvane::StarSigns().at(std::size_t(sign));
    const auto slash = [](const QString& mmdd) { return mmdd.left(2) + u'/' + mmdd.mid(2); };
    return slash(range.from) + QStringLiteral("--") + slash(range.to);
}

QString animalYears(int animal)
{
    if (animal < 0 || animal >= 12)
        return {};
    // 1972 is a year of the rat; the two years are the ones the texts were written for.
    const int first = 1972 + animal;
    return QString::number(first) + QStringLiteral("年,") + QString::number(first + 12) + u'年';
}

QString signLabel(int sign)
{
    static const QStringList labels{QStringLiteral("白羊"),
                                    QStringLiteral("金牛"),
                                    QStringLiteral("双子"),
                                    QStringLiteral("巨蟹"),
                                    QStringLiteral("狮子"),
                                    QStringLiteral("处女"),
                                    QStringLiteral("天秤"),
                                    QStringLiteral("天蝎"),
                                    QStringLiteral("射手"),
                                    QStringLiteral("摩羯"),
                                    QStringLiteral("水瓶"),
                                    QStringLiteral("双鱼")};
    return labels.value(sign);
}

QString animalLabel(int animal)
{
    if (animal < 0 || animal >= 12)
        return {};
    return selvane::EarthlyBranches().at(animal) + selvane::ZodiacAnimals().at(animal);
}

} // namespace qm::lookups
