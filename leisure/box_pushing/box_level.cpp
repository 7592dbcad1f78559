#include "leisure/box_pushing/box_level.h"

#include <QStringList>

namespace qm {

int BoxLevel::cell(int r, int c) const
{
    const int p = r * Cols + c;
    if (r < 0 || r >= Rows || c < 0 || c >= Cols || p >= layout.size())
        return 0;
    const QChar ch = layout.at(p);
    return ch >= u'0' && ch <= u'9' ? ch.unicode() - u'0' : 0;
}

QString BoxLevel::fault() const
{
    if (layout.size() != Cells)
        return QStringLiteral("layout of %1 characters, not %2").arg(layout.size()).arg(Cells);
    int onFloor = 0;
    int goals = 0;
    int onGoal = 0;
    for (QChar ch : layout) {
        if (ch == u'3')
            ++onFloor;
        else if (ch == u'2')
            ++goals;
        else if (ch == u'5')
            ++onGoal;
        else if (ch != u'0' && ch != u'1')
            return QStringLiteral("cell '%1' is none of 0, 1, 2, 3, 5").arg(ch);
    }
    if (row < 0 || row >= Rows || col < 0 || col >= Cols || cell(row, col) != 0)
        return QStringLiteral("start (%1, %2) is no floor cell").arg(col).arg(row);
    if (boxes < 3 || boxes > 9)
        return QStringLiteral("box count %1 outside 3-9").arg(boxes);
    if (onFloor + onGoal != boxes || goals + onGoal != boxes)
        return QStringLiteral("%1 boxes and %2 goals for a box count of %3")
            .arg(onFloor + onGoal)
            .arg(goals + onGoal)
            .arg(boxes);
    return {};
}

namespace box_band {

int of(int level)
{
    return level < 24 ? 1 : level < 41 ? 2 : 3;
}

int fee(int level)
{
    static constexpr int fees[] = {50, 100, 150};
    return fees[of(level) - 1];
}

int timeLimit(int level)
{
    static constexpr int limits[] = {2400, 4800, 9000};
    return limits[of(level) - 1];
}

int wallPicture(int level)
{
    return of(level) == 2 ? 5 : 6;
}

int reward(int level, bool firstClear)
{
    switch (of(level)) {
    case 1:
        return firstClear ? level + 50 : level / 5 + 50;
    case 2:
        return firstClear ? level * 3 / 2 + 100 : level / 4 + 100;
    default:
        return firstClear ? 2 * level + 150 : level / 3 + 150;
    }
}

} // namespace box_band

BoxLevelTable BoxLevelTable::parse(const QString& text, QString* error)
{
    BoxLevelTable table;
    const QStringList lines = text.split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).section(u'#', 0, 0).trimmed();
        if (line.isEmpty())
            continue;
        const QStringList f = line.split(u' ', Qt::SkipEmptyParts);
        bool ok[5] = {false, false, false, false, true};
        BoxLevel level;
        int number = 0;
        if (f.size() == 5 || f.size() == 6) {
            number = f.at(0).toInt(&ok[0]);
            level.col = f.at(1).toInt(&ok[1]);
            level.row = f.at(2).toInt(&ok[2]);
            level.boxes = f.at(3).toInt(&ok[3]);
            level.layout = f.at(4);
            if (f.size() == 6)
                level.pushes = f.at(5).toInt(&ok[4]);
        }
        QString fault;
        if ((f.size() != 5 && f.size() != 6) || !ok[0] || !ok[1] || !ok[2] || !ok[3] || !ok[4])
            fault = QStringLiteral("not \"level col row boxes layout [pushes]\"");
        else if (number != table.count() + 1)
            fault = QStringLiteral("level %1 where %2 was due").arg(number).arg(table.count() + 1);
        else
            fault = level.fault();
        if (!fault.isEmpty()) {
            if (error)
                *error = QStringLiteral("line %1: %2").arg(i + 1).arg(fault);
            return {};
        }
        table.m_levels.append(level);
    }
    if (error)
        error->clear();
    return table;
}

BoxLevel BoxLevelTable::level(int n) const
{
    if (n < 1 || n > count())
        return {};
    return m_levels.at(n - 1);
}

} // namespace qm
