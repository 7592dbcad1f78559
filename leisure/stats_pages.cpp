#include "leisure/stats_pages.h"

#include "leisure/leisure_records.h"
#include "leisure/leisure_store.h"
#include "leisure/stats_column.h"
#include "shell/common/text/gb_text.h"

#include <array>

namespace qm {

namespace {

QString shown(const QString& field)
{
    return numberText(textAsNumber(field));
}

QString shown(qint64 value)
{
    return numberText(value);
}

struct Row
{
    QString caption;
    QString value;
};

int gameRecordOf(int page)
{
    switch (page) {
    case 1:
        return RecTrafficQuiz;
    case 2:
        return RecKnowledgeQuiz;
    case 3:
        return RecPuzzle;
    case 4:
        return RecBoxGame;
    case 6:
        return RecRoulette;
    default:
        return 0;
    }
}

} // namespace

void JFinit(int page, const LeisureStore& store, StatsColumn& column)
{
    if (page < 0 || page > 6 || page == 5)
        return;
    const LeisureStore::Page read = store.read(gameRecordOf(page));
    const bool readable = read.error.isEmpty();
    // A file that cannot be read shows zeros, not the fresh record's starting coins.
    const LeisureRecord leisure = LeisureRecord::fromRec(read.leisure);
    const qint64 coins = readable ? leisure.coins : 0;
    const SetRec& g = read.game;

    column.setTotal(leisure.points);
    std::array<Row, 5> rows;
    const QString current = QStringLiteral("当前栏目：");
    switch (page) {
    case 0:
        rows = {{{QStringLiteral("休 闲 币："), shown(coins)},
                 {QStringLiteral("项目名称："), QStringLiteral("Quillmoor")},
                 {},
                 {QStringLiteral("设计版本："), QStringLiteral("10.11.1")},
                 {}}};
        break;
    case 1:
    case 2:
        rows = {{{current, page == 1 ? QStringLiteral("交通问答") : QStringLiteral("百科问答")},
                 {QStringLiteral("累计答题："), shown(g.sText50)},
                 {QStringLiteral("回答正确："), shown(g.sFlag)},
                 {QStringLiteral("正 确 率："), shown(g.nVal) + QStringLiteral("%")},
                 {QStringLiteral("积分贡献："), shown(g.sText100)}}};
        break;
    case 3:
        rows = {{{current, QStringLiteral("滑块拼图")},
                 {QStringLiteral("通关总数："), shown(g.sFlag)},
                 {QStringLiteral("当前关数："), QStringLiteral("0")},
                 {QStringLiteral("移动步数："), QStringLiteral("0")},
                 {QStringLiteral("积分贡献："), shown(g.sText100)}}};
        break;
    case 4:
        rows = {{{current, QStringLiteral("推箱子")},
                 {QStringLiteral("已通关数："), shown(g.nVal)},
                 {QStringLiteral("当前关数："), QStringLiteral("0")},
                 {QStringLiteral("移动步数："), QStringLiteral("0")},
                 {QStringLiteral("积分贡献："), shown(g.sText100)}}};
        break;
    case 6:
        rows = {{{QStringLiteral("休 闲 币："), shown(coins)},
                 {QStringLiteral("累计输赢："), shown(g.sText100)},
                 {QStringLiteral("累计缴税："), shown(g.sText50)},
                 {QStringLiteral("最大连赢："), shown(g.nVal)},
                 {QStringLiteral("最大连输："), shown(g.sFlag)}}};
        break;
    default:
        return;
    }
    for (int k = 1; k <= 5; ++k) {
        const Row& row = rows[static_cast<std::size_t>(k - 1)];
        column.setCaption(k, row.caption);
        column.setXTLab(k, row.value);
    }
}

} // namespace qm
