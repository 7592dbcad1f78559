#pragma once

#include <QSqlDatabase>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

namespace qm::test {

// A quiz database at `path` with both tables and `rows` traffic questions (answer 1 = A for even
// bh, 2 = B for odd bh) and as many knowledge questions; the longest lengths the layout allows
// (80-character question lines, 28-character options) in the first row of each.
inline bool makeQuizFixture(const QString& path, int rows)
{
    bool ok = true;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("quiz_fixture"));
        db.setDatabaseName(path);
        ok = db.open();
        QSqlQuery q(db);
        ok = ok &&
             q.exec(QStringLiteral("CREATE TABLE BaiKe (bh INTEGER PRIMARY KEY, bkclass TEXT, bktm TEXT, bkrda TEXT, "
                                   "bkdas INTEGER, bkda1 TEXT, bkda2 TEXT, bkda3 TEXT, bkda4 TEXT)"));
        ok = ok && q.exec(QStringLiteral(
                       "CREATE TABLE JiaoTong (bh INTEGER PRIMARY KEY, jtitle TEXT, jyes TEXT, jdas INTEGER, "
                       "jd1 TEXT, jd2 TEXT, jd3 TEXT, jd4 TEXT)"));
        const QString longTitle = QStringLiteral("机动车在没有道路中心线的道路上行驶，遇到前方有行人横过道路，而且对面"
                                                 "也有来车正在会车时，驾驶人应当怎样做才符合法律规定？")
                                      .leftJustified(78, u'？');
        const QString longOption =
            QStringLiteral("减速慢行并停车让行，待行人通过后再缓缓起步通过路口").leftJustified(28, u'。');
        for (int bh = 1; bh <= rows; ++bh) {
            q.prepare(QStringLiteral("INSERT INTO JiaoTong VALUES (?, ?, ?, 4, ?, ?, ?, ?)"));
            q.addBindValue(bh);
            q.addBindValue(bh == 1 ? longTitle : QStringLiteral("第%1题：交通信号灯为红灯时应当怎样？").arg(bh));
            q.addBindValue(bh % 2 == 0 ? QStringLiteral("1") : QStringLiteral("2"));
            q.addBindValue(bh == 1 ? longOption : QStringLiteral("停车等候"));
            q.addBindValue(bh == 1 ? longOption.left(27) + u'！' : QStringLiteral("加速通过"));
            q.addBindValue(QStringLiteral("鸣喇叭催促"));
            q.addBindValue(QStringLiteral("开启远光灯"));
            ok = ok && q.exec();
            q.prepare(QStringLiteral("INSERT INTO BaiKe VALUES (?, '地理', ?, ?, 3, '长江', '黄河', '珠江', NULL)"));
            q.addBindValue(bh);
            q.addBindValue(QStringLiteral("第%1题：我国最长的河流是？").arg(bh));
            q.addBindValue(bh % 2 == 0 ? QStringLiteral("100") : QStringLiteral("010"));
            ok = ok && q.exec();
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("quiz_fixture"));
    return ok;
}

} // namespace qm::test
