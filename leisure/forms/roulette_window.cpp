#include "leisure/forms/roulette_window.h"

#include "leisure/forms/game_window.h"
#include "leisure/forms/game_window_kit.h"
#include "leisure/forms/roulette_board.h"
#include "leisure/forms/roulette_exchange_page.h"
#include "leisure/forms/roulette_stake_box.h"
#include "leisure/forms/roulette_wheel_view.h"
#include "leisure/roulette/roulette_game.h"
#include "shell/common/forms/fonts.h"
#include "shell/common/forms/input_block.h"
#include "shell/common/forms/labels.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/image_list.h"

#include <QLabel>
#include <QMouseEvent>
#include <QTimer>

#include <algorithm>

namespace qm {

namespace {

const QColor kChosen(192, 0, 192);
const QColor kNotChosen(0, 192, 0);

void paintLabel(QLabel* label, const QString& text, const QColor& color, const QColor& background)
{
    label->setText(text);
    label->setStyleSheet(QStringLiteral("color: %1; background: %2;").arg(color.name(), background.name()));
}

// The stake lists end every line with CR LF; a label breaks lines at the LF.
QString shownLines(QString text)
{
    return text.remove(QLatin1Char('\r'));
}

} // namespace

RouletteWindow::RouletteWindow(const GameContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_game(std::make_unique<RouletteGame>(context.random, context.store, context.stats, context.messages))
{
    setUpGameWindow(this, QStringLiteral("xYunQi"));

    makeLabel(this, QRect(0, 4, 64, 16), QStringLiteral("幸运轮盘"), {.color = QColor(192, 0, 192), .bold = true});
    makePicture(this,
                QRect(368, 0, 20, 20),
                ImageList::picture(QStringLiteral("leisure_emblem")),
                Qt::AlignLeft | Qt::AlignTop);
    makeLabel(this, QPoint(390, 8), QStringLiteral("Tamsel"), {.color = QColor(0, 128, 128)});

    for (int i = 0; i < 3; ++i) {
        auto* page = new QWidget(this);
        page->setObjectName(QStringLiteral("xbPic%1").arg(i));
        page->setGeometry(0, 28, 354, 288);
        m_xbPic[static_cast<std::size_t>(i)] = page;
    }
    buildWheelPage();
    m_board = new RouletteBoard(ImageList::picture(QStringLiteral("roulette_board")),
                                ImageList::picture(QStringLiteral("roulette_board_teal")),
                                m_xbPic[1]);
    connect(m_board, &RouletteBoard::slotClicked, this, &RouletteWindow::openStakeBox);
    m_exchange = new RouletteExchangePage(*m_game, m_xbPic[2]);
    m_exchange->move(0, 0);
    buildSidePanel();
    buildTabStrip();
    // While the ball runs, the tabs and the wheel page take no clicks but keep their colours.
    m_spinBlock = new InputBlock({m_tabStrip, m_xbPic[0]}, this);

    m_YPic[0] = game_window::button(this, QPoint(374, 358), QStringLiteral("game_caption_exit"), [this] { goGo(0); });
    m_YPic[0]->setCursor(Qt::PointingHandCursor);
    makeLabel(this,
              QRect(0, 360, 288, 12),
              QStringLiteral("(此轮盘设计仅为个人娱乐所用，请勿用于赌博性质！)"),
              {.color = QColor(128, 128, 128)});

    m_stakeBox = new RouletteStakeBox(this);
    connect(m_stakeBox, &RouletteStakeBox::confirmed, this, &RouletteWindow::confirmStake);
    connect(m_stakeBox, &RouletteStakeBox::closed, m_game.get(), &RouletteGame::closeBetBox);

    m_xTimer1 = game_window::clock(this, RouletteGame::SpinMs);
    connect(m_xTimer1, &QTimer::timeout, m_game.get(), &RouletteGame::tick);
    m_xTimer2 = game_window::clock(this, RouletteGame::BlinkMs);
    connect(m_xTimer2, &QTimer::timeout, m_game.get(), &RouletteGame::blink);
    connect(m_game.get(), &RouletteGame::changed, this, &RouletteWindow::mirror);
    game_window::playSoundsOf(m_game.get(), this, m_context);
    mirror();
}

RouletteWindow::~RouletteWindow() = default;

QLabel* RouletteWindow::clickLabel(QWidget* parent, int index, const QRect& geometry, const QString& text)
{
    QLabel* label = makeLabel(parent, geometry, text, {.color = Qt::white, .alignment = Qt::AlignCenter});
    label->setCursor(Qt::PointingHandCursor);
    label->installEventFilter(this);
    m_xbLab[static_cast<std::size_t>(index)] = label;
    return label;
}

void RouletteWindow::buildWheelPage()
{
    QWidget* page = m_xbPic[0];
    m_wheel = new RouletteWheelView(*m_game, page);
    m_wheel->move(0, 0);

    // The last-draw panel and the history, in a column of 80 x 256 at (268, 0).
    auto* column = new QWidget(page);
    column->setGeometry(268, 0, 80, 256);
    makeLabel(column, QRect(0, 0, 80, 12), QStringLiteral("上轮开出"), {.color = QColor(0, 0, 128)});
    m_xvLab[0] = makeLabel(
        column, QRect(0, 14, 80, 20), {}, {.font = pointFont(FontName::Hei, 12), .alignment = Qt::AlignCenter});
    for (int k = 1; k <= 7; ++k)
        m_xvLab[static_cast<std::size_t>(k)] =
            makeLabel(column, QRect(0, 36 + 16 * (k - 1), 80, 14), {}, {.alignment = Qt::AlignCenter});
    makeLabel(column, QRect(0, 150, 80, 12), QStringLiteral("历史记录"), {.color = QColor(0, 0, 128)});
    for (int k = 0; k < 15; ++k)
        m_xvLab[static_cast<std::size_t>(8 + k)] =
            makeLabel(column, QRect(27 * (k % 3), 166 + 18 * (k / 3), 26, 16), {}, {.alignment = Qt::AlignCenter});

    m_YPic[1] = game_window::button(page, QPoint(276, 264), QStringLiteral("game_caption_start"), [this] { goGo(1); });
    m_YPic[1]->setCursor(Qt::PointingHandCursor);

    clickLabel(page, 9, QRect(0, 252, 30, 12), QStringLiteral("撤注"))
        ->setStyleSheet(QStringLiteral("color: white; background: %1;").arg(QColor(192, 0, 0).name()));
    makeLabel(page, QPoint(233, 226), QStringLiteral("SND"), {.color = QColor(0, 0, 128)});
    clickLabel(page, 3, QRect(228, 240, 12, 12), QStringLiteral("1"));
    clickLabel(page, 4, QRect(244, 240, 12, 12), QStringLiteral("2"));

    makeLabel(page, QPoint(0, 273), QStringLiteral("◎上轮开奖"), {.color = QColor(192, 0, 192)});
    makeLabel(page, QPoint(80, 273), QStringLiteral("总计："));
    m_xzLab[4] = makeLabel(page, QRect(116, 273, 44, 12), {}, {.color = QColor(192, 0, 0)});
    makeLabel(page, QPoint(162, 273), QStringLiteral("缴税："));
    m_xzLab[5] = makeLabel(page, QRect(198, 273, 36, 12), {}, {.color = QColor(192, 0, 0)});
    makeLabel(page, QPoint(236, 273), QStringLiteral("※"));
    m_xzLab[6] = makeLabel(page, QRect(250, 273, 24, 12), {}, {.color = QColor(192, 0, 0)});
}

void RouletteWindow::buildSidePanel()
{
    auto* side = new QWidget(this);
    side->setObjectName(QStringLiteral("xgPic0"));
    side->setGeometry(358, 28, 80, 288);
    makeLabel(side, QRect(0, 0, 80, 16), QStringLiteral("下注情况"), {.color = QColor(192, 0, 192), .bold = true});
    const QColor caption(0, 0, 128);
    makeLabel(side, QPoint(0, 22), QStringLiteral("◎总计-"), {.color = caption});
    m_xzLab[0] = makeLabel(side, QRect(44, 22, 36, 12), {}, {.color = QColor(192, 0, 0)});
    makeLabel(side, QPoint(0, 40), QStringLiteral("◎明细-"), {.color = caption});
    m_xzLab[1] = makeLabel(side, QRect(4, 56, 44, 178), {}, {.alignment = Qt::AlignLeft | Qt::AlignTop});
    m_xzLab[2] = makeLabel(side, QRect(48, 56, 32, 178), {}, {.alignment = Qt::AlignRight | Qt::AlignTop});
    makeLabel(side, QPoint(0, 240), QStringLiteral("◎筹码-"), {.color = caption});
    m_xzLab[3] = makeLabel(side, QRect(44, 240, 36, 12), {}, {.color = QColor(0, 128, 0)});
    makePicture(
        side, QRect(8, 268, 16, 16), ImageList::picture(QStringLiteral("roulette_icon")), Qt::AlignLeft | Qt::AlignTop);
    makeLabel(side, QPoint(28, 270), QStringLiteral("大轮盘"), {.color = QColor(128, 128, 128)});
}

void RouletteWindow::buildTabStrip()
{
    m_tabStrip = new QWidget(this);
    m_tabStrip->setObjectName(QStringLiteral("xgPic1"));
    m_tabStrip->setGeometry(0, 318, 438, 30);
    const QString names[3] = {QStringLiteral("轮盘"), QStringLiteral("下注"), QStringLiteral("兑换")};
    for (int i = 0; i < 3; ++i)
        clickLabel(m_tabStrip, i, QRect(8 + 36 * i, 11, 30, 12), names[i]);
    makePicture(m_tabStrip,
                QRect(118, 0, 156, 30),
                ImageList::picture(QStringLiteral("roulette_flower_strip")),
                Qt::AlignLeft | Qt::AlignTop);
    makePicture(m_tabStrip,
                QRect(280, 0, 156, 30),
                ImageList::picture(QStringLiteral("roulette_flower_strip")),
                Qt::AlignLeft | Qt::AlignTop);
}

void RouletteWindow::goGo(int index)
{
    if (index == 0) {
        // Each step even if one fails; the round of a running spin is stored already.
        game_window::leave(m_context, {m_xTimer1, m_xTimer2}, game_window::SoundsOnExit::Stop);
        return;
    }
    if (index == 1 && !m_game->spinning()) {
        m_YPic[1]->paintFace(SkinButton::Face::Pressed);
        if (!m_game->startSpin())
            m_YPic[1]->paintFace(SkinButton::Face::Normal); // refused: told, nothing started
    }
}

void RouletteWindow::openStakeBox(int slot)
{
    m_game->openBetBox(slot);
    const QRect area = roulette::betSlot(slot).area;
    m_stakeBox->move(area.left() + area.width() - 2, area.top() + 46);
    m_stakeBox->open(roulette::betSlot(slot).caption, m_game->betBoxAmount());
}

void RouletteWindow::confirmStake(const QString& amount)
{
    if (!m_game->confirmStake(amount))
        m_stakeBox->focusAmount();
}

bool RouletteWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        const auto it = std::find(m_xbLab.begin(), m_xbLab.end(), watched);
        if (it != m_xbLab.end()) {
            const int i = static_cast<int>(it - m_xbLab.begin());
            if (i <= 2)
                m_game->choosePage(i);
            else if (i <= 4)
                m_game->chooseMusic(i - 2);
            else if (i == 9)
                m_game->clearStakes();
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void RouletteWindow::mirror()
{
    const RouletteGame& g = *m_game;
    for (int i = 0; i < 3; ++i) {
        m_xbPic[static_cast<std::size_t>(i)]->setVisible(g.page() == i);
        m_xbLab[static_cast<std::size_t>(i)]->setStyleSheet(
            QStringLiteral("color: white; background: %1;").arg((g.page() == i ? kChosen : kNotChosen).name()));
    }
    for (int option = 1; option <= 2; ++option)
        m_xbLab[static_cast<std::size_t>(2 + option)]->setStyleSheet(
            QStringLiteral("color: white; background: %1;").arg((g.music() == option ? kChosen : kNotChosen).name()));
    if (g.betBoxSlot() < 0)
        m_stakeBox->hide();

    for (int k = 0; k < RouletteGame::Labels; ++k)
        m_xzLab[static_cast<std::size_t>(k)]->setText(shownLines(g.xzLab(k)));
    for (int k = 0; k < roulette::ResultPanel::Labels; ++k) {
        const roulette::PanelLabel& look = g.panel().label(k);
        paintLabel(m_xvLab[static_cast<std::size_t>(k)], look.text, look.color, look.background);
    }

    const bool spinning = g.spinning();
    m_spinBlock->setBlocking(spinning);
    if (spinning != m_spinShown) {
        m_spinShown = spinning;
        m_YPic[1]->setEnabled(!spinning);
        m_YPic[1]->paintFace(spinning ? SkinButton::Face::Pressed : SkinButton::Face::Normal);
    }
    // The spin timer and the blink timer, never on together.
    game_window::followClock(m_xTimer1, spinning);
    game_window::followClock(m_xTimer2, g.blinking());
    m_wheel->update();
}

} // namespace qm
