#include "leisure/box_pushing/box_game.h"

#include "leisure/leisure_store.h"
#include "leisure/stats_column.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "shell/common/failure_text.h"
#include "shell/common/text/gb_text.h"

#include <algorithm>

namespace qm {

namespace {
constexpr int ClearedLabel = 2;
constexpr int LevelLabel = 3;
constexpr int StepsLabel = 4;
constexpr int ContributionLabel = 5;

int clampCleared(qint64 stored)
{
    return static_cast<int>(std::clamp<qint64>(stored, 0, box_band::Levels));
}
} // namespace

BoxGame::BoxGame(const BoxLevelTable& levels,
                 Random& random,
                 LeisureStore& store,
                 StatsColumn& column,
                 MessageBoxService& messages,
                 QObject* parent)
    : QObject(parent)
    , m_levels(levels)
    , m_random(random)
    , m_store(store)
    , m_column(column)
    , m_messages(messages)
{
}

QString BoxGame::countText()
{
    return QStringLiteral("[共%1关]").arg(box_band::Levels);
}

int BoxGame::storedCleared()
{
    const LeisureStore::Page page = m_store.read(RecBoxGame);
    if (!page.error.isEmpty()) {
        m_messages.inform(failureTitle(), page.error);
        return -1;
    }
    return clampCleared(BoxGameRecord::fromRec(page.game).cleared);
}

void BoxGame::nextLevel()
{
    const int cleared = storedCleared();
    if (cleared < 0)
        return;
    if (cleared + 1 >= m_level + 1 && m_level + 1 <= box_band::Levels)
        startLevel(m_level + 1);
}

void BoxGame::startTyped()
{
    const qint64 t = textAsNumber(m_levelText);
    if (t > box_band::Levels)
        return;
    const int cleared = storedCleared();
    if (cleared < 0 || cleared + 1 < t)
        return;
    if (t <= 0) {
        m_levelText = QStringLiteral("1");
        emit changed();
    }
    startLevel(static_cast<int>(textAsNumber(m_levelText)));
}

void BoxGame::setLevelText(const QString& text)
{
    m_levelText = text;
}

void BoxGame::settleLevelText()
{
    if (textAsNumber(m_levelText) <= 0) {
        m_levelText = QStringLiteral("1");
        emit changed();
    }
}

void BoxGame::enter()
{
    settleLevelText();
    startTyped();
}

void BoxGame::startLevel(int n)
{
    if (n <= 0 || n > m_levels.count())
        return;
    const int fee = box_band::fee(n);
    if (m_column.number(StatsColumn::Total) < fee) {
        m_messages.inform(QStringLiteral("提示"), QStringLiteral("您的总积分不够%1分！").arg(fee));
        return;
    }
    LeisureRecord leisure;
    BoxGameRecord game;
    const SetFile::Status paid =
        m_store.changeWithGame<BoxGameRecord>(RecBoxGame, [&](LeisureRecord& l, BoxGameRecord& g) {
            l.points -= fee;
            g.contribution -= fee;
            leisure = l;
            game = g;
        });
    if (!paid) {
        m_messages.inform(failureTitle(), paid.error);
        return;
    }
    m_column.setTotal(leisure.points);
    m_column.setXTLab(ContributionLabel, numberText(game.contribution));
    m_status = QStringLiteral("开新局 -%1分").arg(fee);

    const BoxLevel level = m_levels.level(n);
    for (int k = 0; k < Slots; ++k)
        m_goalPictures[static_cast<std::size_t>(k)] = k < level.boxes ? 7 + m_random.below(2) : 0;
    m_board.load(level);
    m_level = n;
    m_position = m_board.positionText();
    m_column.setXTLab(LevelLabel, numberText(n));
    m_column.setXTLab(StepsLabel, QStringLiteral("0"));
    m_cover = false;
    m_boardEnabled = true;
    m_round.start(box_band::timeLimit(n));
    emit changed();
}

void BoxGame::move(int d)
{
    if (m_cover || !m_boardEnabled)
        return;
    const BoxBoard::Move done = m_board.move(d);
    if (done != BoxBoard::Move::Blocked) {
        m_column.setXTLab(StepsLabel, numberText(m_column.number(StepsLabel) + 1));
        m_position = m_board.positionText();
        emit soundsRequested({done == BoxBoard::Move::Push ? QStringLiteral("V05") : QStringLiteral("V01")});
    }
    emit changed();
}

void BoxGame::tick()
{
    switch (m_round.tick(m_board.allHome())) {
    case TimedRound::Tick::Idle:
        return;
    case TimedRound::Tick::Running:
        break;
    case TimedRound::Tick::Won:
        endLevel(true);
        m_boardEnabled = false;
        break;
    case TimedRound::Tick::Lost:
        // Out of time: lost, even when the last box came home in this very tenth.
        endLevel(false);
        m_boardEnabled = false;
        break;
    }
    emit changed();
}

void BoxGame::endLevel(bool cleared)
{
    if (!cleared) {
        emit soundsRequested({QStringLiteral("V02")});
        m_status = QStringLiteral("下次努力！");
        return;
    }
    emit soundsRequested({QStringLiteral("V04")});
    const int n = m_level;
    int reward = box_band::reward(n, m_column.number(ClearedLabel) < n);
    bool first = false;
    bool bonus = false;
    LeisureRecord leisure;
    BoxGameRecord game;
    const SetFile::Status booked =
        m_store.changeWithGame<BoxGameRecord>(RecBoxGame, [&](LeisureRecord& l, BoxGameRecord& g) {
            const int stored = clampCleared(g.cleared);
            first = stored < n;
            reward = box_band::reward(n, first);
            l.points += reward;
            g.contribution += reward;
            g.cleared = static_cast<qint16>(first ? std::min(stored + 1, box_band::Levels) : stored);
            if (!g.bonusPaid && g.cleared == box_band::Levels) {
                g.bonusPaid = true;
                l.coins += BonusCoins;
                bonus = true;
            }
            leisure = l;
            game = g;
        });
    m_status = QStringLiteral("真棒 +%1分").arg(reward);
    if (!booked) {
        m_messages.inform(failureTitle(), booked.error);
        return;
    }
    m_column.setTotal(leisure.points);
    m_column.setXTLab(ClearedLabel, numberText(game.cleared));
    m_column.setXTLab(ContributionLabel, numberText(game.contribution));
    if (bonus)
        m_certificate = true;
}

} // namespace qm
