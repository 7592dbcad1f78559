#include "leisure/roulette/roulette_game.h"

#include "leisure/leisure_store.h"
#include "leisure/stats_column.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "shell/common/failure_text.h"
#include "shell/common/text/gb_text.h"

#include <algorithm>

namespace qm {

using namespace roulette;

RouletteGame::RouletteGame(
    Random& random, LeisureStore& store, StatsColumn& column, MessageBoxService& messages, QObject* parent)
    : QObject(parent)
    , m_random(random)
    , m_store(store)
    , m_column(column)
    , m_messages(messages)
{
    // xYqInitTable
    const LeisureStore::Page page = m_store.read();
    LeisureRecord leisure = LeisureRecord::fromRec(page.leisure);
    if (!page.error.isEmpty()) {
        m_messages.inform(failureTitle(), page.error);
        leisure.coins = 0; // nothing can be staked on coins that could not be read
    }
    // A damaged last number stands for 0.
    const int last = leisure.lastNumber >= 0 && leisure.lastNumber < Pockets ? leisure.lastNumber : 0;
    m_panel.showNumber(last);
    m_coins = leisure.coins;
    m_xzLab = {QStringLiteral("0"),
               QStringLiteral("未下注"),
               QStringLiteral("0"),
               QString::number(m_coins),
               QStringLiteral("0"),
               QStringLiteral("0"),
               QStringLiteral("0")};
    m_ball = wheelPosition(last);
    paintTrail();
    m_panel.showHistory(leisure);
}

void RouletteGame::choosePage(int page)
{
    if (spinning() || page < 0 || page > 2)
        return;
    m_betBox = -1;
    m_page = page;
    emit changed();
}

void RouletteGame::chooseMusic(int option)
{
    if (spinning() || (option != 1 && option != 2))
        return;
    m_music = option;
    emit changed();
}

void RouletteGame::openBetBox(int slot)
{
    if (slot >= 0 && slot < Slots)
        setBetBox(slot);
}

void RouletteGame::setBetBox(int slot)
{
    m_betBox = slot;
    emit changed();
}

QString RouletteGame::betBoxAmount() const
{
    return m_betBox < 0 ? QString() : QString::number(m_stakes.at(m_betBox));
}

bool RouletteGame::confirmStake(const QString& amountText)
{
    if (m_betBox < 0 || spinning())
        return false;
    const qint64 amount = std::max<qint64>(0, textAsNumber(amountText));
    if (addCoins(m_stakes.at(m_betBox), freeCoins()) < amount) {
        m_messages.inform(failureTitle(), QStringLiteral("您没有足够的筹码下注！"));
        return false;
    }
    m_stakes.set(m_betBox, amount);
    m_betBox = -1;
    showSummary();
    return true;
}

void RouletteGame::clearStakes()
{
    if (spinning())
        return;
    m_stakes.clear();
    showSummary();
}

void RouletteGame::showSummary()
{
    m_xzLab[0] = QString::number(m_stakes.total());
    m_xzLab[1] = m_stakes.summaryNames();
    m_xzLab[2] = m_stakes.summaryAmounts();
    m_xzLab[3] = QString::number(freeCoins());
    emit changed();
}

void RouletteGame::paintTrail()
{
    m_trail.fill(LampOff);
    const auto positions = trailPositions(m_ball);
    for (int j = 0; j < TrailLamps; ++j)
        m_trail[static_cast<std::size_t>(positions[static_cast<std::size_t>(j)])] =
            trailColours()[static_cast<std::size_t>(j)];
}

bool RouletteGame::startSpin()
{
    if (spinning())
        return false;
    const int steps = spinSteps(m_random);
    Pending pending;
    pending.number = wheelOrder()[static_cast<std::size_t>(positionAfter(m_ball, steps))];
    const qint64 staked = m_stakes.total();
    SetFile::Status stored;
    if (staked < 1) {
        stored = m_store.changeLeisure([&](LeisureRecord& leisure) {
            leisure.appendHistory(pending.number);
            pending.leisure = leisure;
        });
    } else {
        const qint64 payout = m_stakes.payout(pending.number);
        stored = m_store.changeWithGame<RouletteRecord>(RecRoulette, [&](LeisureRecord& leisure, RouletteRecord& game) {
            pending.round = bookRound(staked, payout, m_runs, leisure, game);
            leisure.appendHistory(pending.number);
            pending.leisure = leisure;
            pending.game = game;
        });
    }
    if (!stored) {
        m_messages.inform(failureTitle(), stored.error);
        return false;
    }
    m_pending = std::move(pending);
    m_steps = steps;
    m_blinking = false;
    m_betBox = -1;
    if (m_music == 1)
        emit soundsRequested(
            {QStringLiteral("V10"), QStringLiteral("V10"), QStringLiteral("V10"), QStringLiteral("V10")});
    else
        emit soundsRequested({QStringLiteral("V11"), QStringLiteral("V11")});
    if (staked < 1) {
        m_xzLab[4] = QStringLiteral("0");
        m_xzLab[5] = QStringLiteral("0");
        m_xzLab[1] = QStringLiteral("未下注");
        m_xzLab[2] = QStringLiteral("0");
    }
    emit changed();
    return true;
}

void RouletteGame::tick()
{
    if (!spinning())
        return;
    m_ball = (m_ball + 1) % Pockets;
    paintTrail();
    if (--m_steps < 1)
        stop();
    emit changed();
}

void RouletteGame::stop()
{
    emit soundsRequested({QStringLiteral("V12")});
    m_blinking = true;
    if (m_pending) {
        showRound(*m_pending);
        m_pending.reset();
    }
}

void RouletteGame::showRound(const Pending& pending)
{
    m_panel.showNumber(pending.number);
    if (pending.round) {
        const Round& r = *pending.round;
        m_runs = r.runs;
        m_xzLab[4] = netText(r.net);
        m_xzLab[5] = QString::number(r.tax);
        m_xzLab[6] = QString::number(r.runs.shown());
        m_coins = r.coins;
        m_column.setXTLab(1, numberText(r.coins));
        if (r.stakesDropped)
            m_stakes.clear();
        showSummary();
        m_column.setXTLab(2, numberText(pending.game.net));
        m_column.setXTLab(3, numberText(pending.game.tax));
        m_column.setXTLab(4, numberText(pending.game.longestWin));
        m_column.setXTLab(5, numberText(pending.game.longestLoss));
    }
    m_panel.showHistory(pending.leisure);
}

void RouletteGame::blink()
{
    if (!m_blinking)
        return;
    QColor& head = m_trail[static_cast<std::size_t>(m_ball)];
    head = head == HeadBlue ? HeadGreen : HeadBlue;
    emit changed();
}

qint64 RouletteGame::exchangeLimit(int box) const
{
    return box == 0 ? m_column.number(0) : freeCoins();
}

QString RouletteGame::exchangeLimitText(int box) const
{
    return box == 0 ? m_column.xTLab(0) : m_xzLab[3];
}

QString RouletteGame::exchangeEnter(int box, const QString& text) const
{
    if (text.isEmpty())
        return QStringLiteral("0");
    return textAsNumber(text) > exchangeLimit(box) ? exchangeLimitText(box) : text;
}

QString RouletteGame::exchangeButton(int box, const QString& text)
{
    if (spinning() || text.isEmpty() || textAsNumber(text) < 0)
        return QStringLiteral("0");
    const QString limited = exchangeLimit(box) < textAsNumber(text) ? exchangeLimitText(box) : text;
    const qint64 amount = textAsNumber(limited);
    if (amount < 1)
        return QStringLiteral("0");
    const qint64 staked = m_stakes.total();
    LeisureRecord leisure;
    RouletteRecord game;
    const SetFile::Status stored =
        m_store.changeWithGame<RouletteRecord>(RecRoulette, [&](LeisureRecord& l, RouletteRecord& g) {
            exchange(box == 0 ? Exchange::PointsToCoins : Exchange::CoinsToPoints, amount, staked, l, g);
            leisure = l;
            game = g;
        });
    if (!stored) {
        m_messages.inform(failureTitle(), stored.error);
        return limited;
    }
    m_coins = leisure.coins;
    m_column.setTotal(leisure.points);
    m_column.setXTLab(1, numberText(leisure.coins));
    m_column.setXTLab(3, numberText(game.tax));
    m_xzLab[3] = QString::number(freeCoins());
    emit changed();
    return QStringLiteral("0");
}

} // namespace qm
