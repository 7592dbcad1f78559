#include "leisure/forms/box_window.h"

#include "leisure/box_pushing/box_game.h"
#include "leisure/forms/arrow_button.h"
#include "leisure/forms/arrow_key_preview.h"
#include "leisure/forms/box_board_view.h"
#include "leisure/forms/game_window.h"
#include "leisure/forms/game_window_kit.h"
#include "shell/common/forms/digit_key_filter.h"
#include "shell/common/forms/labels.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/forms/text_select_all.h"
#include "shell/common/image_list.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>

#include <limits>

namespace qm {

namespace {
const QColor kLine(159, 159, 159);
} // namespace

BoxWindow::BoxWindow(const GameContext& context, const BoxLevelTable& levels, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_game(std::make_unique<BoxGame>(levels, context.random, context.store, context.stats, context.messages))
{
    setUpGameWindow(this, QStringLiteral("xTuiXZ"));
    build();
    buildSide();

    m_xTimer1 = game_window::clock(this);
    connect(m_xTimer1, &QTimer::timeout, m_game.get(), &BoxGame::tick);
    connect(m_game.get(), &BoxGame::changed, this, &BoxWindow::mirror);
    game_window::playSoundsOf(m_game.get(), this, m_context);
    // The arrows in the game's own order: 0 left, 1 right, 2 up, 3 down.
    new ArrowKeyPreview(this, [this](ArrowKeyPreview::Arrow a) { m_game->move(a); });
    mirror();
}

BoxWindow::~BoxWindow() = default;

void BoxWindow::build()
{
    makePicture(this,
                QRect(4, 4, 24, 24),
                ImageList::picture(QStringLiteral("boxes_decoration_0")),
                Qt::AlignLeft | Qt::AlignTop);
    m_xLab[7] = makeLabel(this, QPoint(390, 8), QStringLiteral("Tamsel"), {.color = QColor(0, 128, 128)});

    m_board = new BoxBoardView(*m_game, this);
    m_board->move(1, 33);
    m_xMskPic = game_window::cover(this, QRect(1, 33, 352, 288), QStringLiteral("boxes_title_cover"));
    m_xMskPic->setObjectName(QStringLiteral("xMskPic"));
    m_xLab[8] = makeLabel(m_xMskPic, QPoint(36, 38), BoxGame::countText(), {.color = Qt::white, .bold = true});

    // xArrow(0) up, (1) left, (2) right, (3) down; their moves: 2 up, 0 left, 1 right, 3 down.
    static constexpr std::array<QPoint, 4> at = {QPoint(386, 32), QPoint(360, 58), QPoint(412, 58), QPoint(386, 84)};
    static constexpr std::array<int, 4> direction = {2, 0, 1, 3};
    for (int i = 0; i < 4; ++i) {
        auto* button = new ArrowButton(ImageList::picture(QStringLiteral("boxes_arrow_%1").arg(i)), this);
        button->move(at[static_cast<std::size_t>(i)]);
        const int d = direction[static_cast<std::size_t>(i)];
        connect(button, &ArrowButton::fired, this, [this, d] { m_game->move(d); });
        m_xArrow[static_cast<std::size_t>(i)] = button;
    }
    makePicture(this,
                QRect(360, 196, 78, 48),
                ImageList::picture(QStringLiteral("boxes_decoration_1")),
                Qt::AlignLeft | Qt::AlignTop);
    makePicture(this,
                QRect(360, 248, 78, 48),
                ImageList::picture(QStringLiteral("boxes_decoration_2")),
                Qt::AlignLeft | Qt::AlignTop);
}

void BoxWindow::buildSide()
{
    m_xLab[1] = makeLabel(this, QRect(360, 120, 78, 14), {});
    m_xLab[5] = makeLabel(this, QPoint(360, 148), QStringLiteral("剩余时间："));
    m_xtmLab = makeLabel(this, QRect(360, 166, 78, 16), {}, {.color = QColor(255, 0, 0)});
    m_xLab[2] = makeLabel(this, QRect(360, 304, 78, 12), {}, {.color = QColor(192, 0, 0)});

    m_xLab[6] = makeLabel(this, QPoint(304, 330), QStringLiteral("第"));
    m_xText = new QLineEdit(this);
    m_xText->setObjectName(QStringLiteral("xText"));
    m_xText->setGeometry(322, 330, 28, 12);
    m_xText->setFrame(false);
    m_xText->setTextMargins(0, 0, 0, 0);
    m_xText->setAlignment(Qt::AlignCenter);
    new TextSelectAll(m_xText, TextSelectAll::OnFocus | TextSelectAll::OnDoubleClick);
    auto* digits = new DigitKeyFilter(m_xText, std::numeric_limits<int>::max(), DigitKeyFilter::EnterKey::RunsAction);
    connect(digits, &DigitKeyFilter::enterPressed, this, [this] {
        m_xText->selectAll();
        m_game->enter();
    });
    // The box's text as it stands: a rule that mends a typed text emits its signals nested.
    connect(m_xText, &QLineEdit::textChanged, this, [this] { m_game->setLevelText(m_xText->text()); });
    m_xText->installEventFilter(this);
    m_xLab[3] = makeLabel(this, QPoint(356, 330), QStringLiteral("关"));
    m_xLab[4] =
        makeLabel(this, QRect(0, 330, 288, 14), QStringLiteral("(积分规则同[拼图]，与时间无关，限时内通关即可。)"));

    m_YPic =
        game_window::buttons(this, {QPoint(374, 358), QPoint(304, 358), QPoint(374, 326)}, [this](int i) { goGo(i); });
    m_xStLab = game_window::hint(this);
    m_xStLab->installEventFilter(this);

    // Over everything but 下一关 and 结束退出 once it shows.
    m_xJPic = game_window::cover(this, QRect(0, 32, 438, 316), QStringLiteral("boxes_certificate"));
    m_xJPic->setObjectName(QStringLiteral("xJPic"));
    m_xJPic->hide();
}

void BoxWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    p.setPen(Qt::black);
    p.drawRect(0, 32, 353, 289); // the frame round the board
    p.drawRect(321, 329, 29, 13); // the level box's thin frame
    p.setPen(kLine);
    p.drawLine(0, 28, 437, 28);
    p.drawLine(360, 112, 437, 112);
    p.drawLine(0, 352, 300, 352);
}

void BoxWindow::goGo(int index)
{
    // A level left is abandoned: its fee stays spent, nothing is stored, a sound plays on.
    if (index == 0)
        game_window::leave(m_context, {m_xTimer1}, game_window::SoundsOnExit::PlayOn);
    else if (index == 1)
        m_game->nextLevel();
    else if (index == 2)
        m_game->startTyped();
}

void BoxWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window opens with the focus where the hint label puts it, so the arrows reach it.
    if (!event->spontaneous())
        m_board->setFocus();
}

bool BoxWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_xStLab && event->type() == QEvent::MouseButtonPress && m_board->isEnabled())
        m_board->setFocus();
    if (watched == m_xText && event->type() == QEvent::FocusOut)
        m_game->settleLevelText();
    return QWidget::eventFilter(watched, event);
}

void BoxWindow::mirror()
{
    const BoxGame& g = *m_game;
    game_window::followClock(m_xTimer1, g.clockRunning());

    m_xMskPic->setVisible(g.coverShown());
    m_xJPic->setVisible(g.certificateShown());
    m_board->setEnabled(g.boardEnabled() || g.coverShown());
    m_board->update();
    if (m_xText->text() != g.levelText()) {
        m_xText->setText(g.levelText());
        if (m_xText->hasFocus())
            m_xText->selectAll();
    }
    m_xLab[1]->setText(g.positionText());
    m_xLab[2]->setText(g.statusText());
    m_xtmLab->setText(g.timeText());
}

} // namespace qm
