#include "leisure/puzzle/puzzle_game.h"

#include "leisure/leisure_store.h"
#include "leisure/stats_column.h"
#include "platform/message_box.h"
#include "platform/random.h"
#include "shell/common/failure_text.h"

namespace qm {

namespace {
constexpr int SolvedLabel = 2;
constexpr int RoundLabel = 3;
constexpr int MovesLabel = 4;
constexpr int ContributionLabel = 5;

const QString kHint = QStringLiteral("提示");

PuzzleRecord::Count countOf(PuzzleGame::Face face)
{
    switch (face) {
    case PuzzleGame::Face::Flower:
        return PuzzleRecord::Count::Flowers;
    case PuzzleGame::Face::Applause:
        return PuzzleRecord::Count::Applause;
    default:
        return PuzzleRecord::Count::Tomatoes;
    }
}
} // namespace

PuzzleGame::PuzzleGame(PuzzlePictures pictures,
                       Random& random,
                       LeisureStore& store,
                       StatsColumn& column,
                       MessageBoxService& messages,
                       QObject* parent)
    : QObject(parent)
    , m_pictures(std::move(pictures))
    , m_random(random)
    , m_store(store)
    , m_column(column)
    , m_messages(messages)
    , m_draw(m_pictures.count())
{
    const LeisureStore::Page page = m_store.read(RecPuzzle);
    if (!page.error.isEmpty()) {
        m_messages.inform(failureTitle(), page.error);
        return;
    }
    const PuzzleRecord rec = PuzzleRecord::fromRec(page.game);
    for (int i = 0; i < 3; ++i)
        m_counts[static_cast<std::size_t>(i)] = rec.count(static_cast<PuzzleRecord::Count>(i));
}

QString PuzzleGame::countsText(int i) const
{
    static const QString heads[] = {QStringLiteral("鲜花 "), QStringLiteral("掌声 "), QStringLiteral("番茄 ")};
    return heads[i] + numberText(m_counts[static_cast<std::size_t>(i)]);
}

QString PuzzleGame::pictureCountText() const
{
    return QStringLiteral("[共%1张图]").arg(m_pictures.count());
}

void PuzzleGame::start()
{
    if (m_startEnabled)
        begin(true);
}

void PuzzleGame::nextPicture()
{
    if (m_nextEnabled)
        begin(false);
}

void PuzzleGame::begin(bool fromStart)
{
    if (m_column.number(StatsColumn::Total) < Fee) {
        m_messages.inform(kHint, QStringLiteral("您的总积分不够50分！"));
        return;
    }
    // The picture first: a round that could show none is refused before its fee.
    CycleDraw draw = m_draw;
    if (fromStart)
        draw.reset(m_pictures.count());
    const int picture = draw.draw(m_random);
    const QImage image = m_pictures.load(picture);
    if (image.isNull() && m_preview.isNull()) {
        m_messages.inform(kHint, QStringLiteral("没有可用的拼图图片！"));
        return;
    }
    LeisureRecord leisure;
    PuzzleRecord puzzle;
    const SetFile::Status paid =
        m_store.changeWithGame<PuzzleRecord>(RecPuzzle, [&](LeisureRecord& l, PuzzleRecord& p) {
            l.points -= Fee;
            p.contribution -= Fee;
            leisure = l;
            puzzle = p;
        });
    if (!paid) {
        m_messages.inform(failureTitle(), paid.error);
        return;
    }
    m_draw = draw;
    m_column.setTotal(leisure.points);
    m_column.setXTLab(ContributionLabel, numberText(puzzle.contribution));
    m_status = {QStringLiteral("开新局"), QStringLiteral("-50分")};
    if (fromStart)
        m_startEnabled = false;

    // The new round.
    m_previewCover = m_column.number(ContributionLabel) >= 500 || m_column.number(RoundLabel) >= 2;
    m_boardCover = false;
    if (!image.isNull()) {
        m_preview = image;
        m_picture = picture;
    }
    m_column.setXTLab(RoundLabel, numberText(m_column.number(RoundLabel) + 1));
    m_column.setXTLab(MovesLabel, QStringLiteral("0"));
    m_face = Face::Question;
    m_board.solve();
    m_board.shuffle(m_random);
    m_blankText = m_board.blankText();
    m_round.start(RoundTenths);
    m_boardEnabled = true;
    m_nextEnabled = false;
    emit changed();
}

void PuzzleGame::setOption(int index, bool ticked)
{
    if (index < Grid || index > Pause)
        return;
    if (index == Pause) {
        if (m_startEnabled || !m_boardEnabled) {
            // Refused: the box loses the tick the click gave it.
            m_options[Pause] = false;
            emit changed();
            return;
        }
        m_options[Pause] = ticked;
        if (ticked) {
            m_round.setRunning(false);
            m_previewCover = true;
            m_boardCover = true;
        } else {
            m_boardCover = false;
            m_previewCover = m_column.number(ContributionLabel) >= 500 || m_column.number(RoundLabel) >= 3;
            m_round.setRunning(true);
        }
    } else {
        m_options[static_cast<std::size_t>(index)] = ticked;
    }
    emit changed();
}

void PuzzleGame::arrow(int d)
{
    if (m_boardEnabled && !m_boardCover)
        moveTile(d);
}

void PuzzleGame::boardClick(int x, int y)
{
    if (!m_boardEnabled || m_boardCover)
        return;
    const int d = m_board.directionForClick(x, y);
    if (d >= 0)
        moveTile(d);
}

void PuzzleGame::spareClick()
{
    if (playing() && m_board.blank() == QPoint(3, 3))
        moveTile(PuzzleBoard::Left);
}

void PuzzleGame::moveTile(int d)
{
    if (m_board.move(d).x() >= 0)
        m_column.setXTLab(MovesLabel, numberText(m_column.number(MovesLabel) + 1));
    m_blankText = m_board.blankText();
    sound(QStringLiteral("V01"));
    emit changed();
}

void PuzzleGame::sound(const QString& name)
{
    if (m_options[Sound])
        emit soundsRequested({name});
}

void PuzzleGame::tick()
{
    switch (m_round.tick(m_board.solved())) {
    case TimedRound::Tick::Idle:
        return;
    case TimedRound::Tick::Running:
        break;
    case TimedRound::Tick::Won:
        endRound(true);
        m_boardEnabled = false;
        break;
    case TimedRound::Tick::Lost:
        endRound(false);
        m_boardEnabled = false;
        break;
    }
    emit changed();
}

void PuzzleGame::endRound(bool solved)
{
    m_nextEnabled = true;
    if (!solved) {
        sound(QStringLiteral("V02"));
        m_face = Face::Tomato;
        m_status = {QStringLiteral("获得番茄"), QStringLiteral("太逊了")};
        qint64 tomatoes = 0;
        const SetFile::Status stored = m_store.changeGame<PuzzleRecord>(RecPuzzle, [&](PuzzleRecord& p) {
            p.addOne(PuzzleRecord::Count::Tomatoes);
            tomatoes = p.count(PuzzleRecord::Count::Tomatoes);
        });
        if (!stored)
            m_messages.inform(failureTitle(), stored.error);
        else
            m_counts[2] = tomatoes;
        return;
    }
    const int t = m_round.timeLeft();
    const qint64 m = m_column.number(MovesLabel);
    int bonus = 0;
    if (t < 3600 || m >= 250) {
        sound(QStringLiteral("V03"));
        m_face = Face::Tomato;
        m_status[0] = QStringLiteral("获得番茄");
        bonus = t / 500 + 50;
    } else if ((m <= 100 && t >= 4800) || t >= 5400) {
        sound(QStringLiteral("V04"));
        m_face = Face::Flower;
        m_status[0] = QStringLiteral("获得鲜花");
        bonus = t / 500 + 80;
    } else {
        sound(QStringLiteral("V04"));
        m_face = Face::Applause;
        m_status[0] = QStringLiteral("获得掌声");
        bonus = t / 500 + 60;
    }
    m_status[1] = QStringLiteral("  +%1分").arg(bonus);
    const PuzzleRecord::Count which = countOf(m_face);
    LeisureRecord leisure;
    PuzzleRecord puzzle;
    const SetFile::Status stored =
        m_store.changeWithGame<PuzzleRecord>(RecPuzzle, [&](LeisureRecord& l, PuzzleRecord& p) {
            l.points += bonus;
            p.addOne(which);
            p.solved += 1;
            p.contribution += bonus;
            leisure = l;
            puzzle = p;
        });
    if (!stored) {
        m_messages.inform(failureTitle(), stored.error);
        return;
    }
    m_column.setTotal(leisure.points);
    m_column.setXTLab(SolvedLabel, numberText(puzzle.solved));
    m_column.setXTLab(ContributionLabel, numberText(puzzle.contribution));
    m_counts[static_cast<std::size_t>(which)] = puzzle.count(which);
}

} // namespace qm
