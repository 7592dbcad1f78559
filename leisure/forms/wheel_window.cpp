#include "leisure/forms/wheel_window.h"

#include "leisure/forms/card_box.h"
#include "leisure/forms/game_window.h"
#include "leisure/forms/game_window_kit.h"
#include "leisure/forms/wheel_face.h"
#include "leisure/wheel/wheel_game.h"
#include "shell/common/app_paths.h"
#include "shell/common/forms/labels.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/forms/text_select_all.h"

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QTimer>

namespace qm {

namespace {

// Where everything lies in the 438 x 380 window: the two panels side by side under the title,
// the note under them and the exit button at the bottom right.
namespace layout {
constexpr QPoint title{0, 4};
constexpr QRect wheelPanel{0, 24, 216, 320}; // xbPic(0)
constexpr QRect cardPanel{224, 24, 209, 320}; // xbPic(1)
constexpr QPoint note{0, 350};
constexpr QPoint exit{374, 356}; // YPic(0)
// In the wheel panel: the wheel at its top, the spin button under the wheel at the right, the
// label at the left, the entries' frame at the foot.
constexpr QPoint spin{152, 222}; // YPic(1)
constexpr QPoint explain{4, 228};
constexpr QRect entries{0, 250, 216, 70};
constexpr QRect number(int i)
{
    return {4 + 108 * (i / 4), 3 + 17 * (i % 4), 10, 16};
}
constexpr QRect entry(int i)
{
    return {16 + 108 * (i / 4), 3 + 17 * (i % 4), 86, 16};
}
// In the card panel: three rows of three cards with 5-pixel gaps, the option line under them.
constexpr int cardPitchX = 66 + 5;
constexpr int cardPitchY = 96 + 5;
constexpr QPoint middleOption{0, 300};
constexpr QPoint startHint{90, 303};
constexpr QPoint shuffle{172, 303};
} // namespace layout

const QColor Blue(0, 0, 255);

} // namespace

WheelWindow::WheelWindow(const GameContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
    , m_game(std::make_unique<WheelGame>(
          PictureFolder(context.paths.file(QStringLiteral("Source/qmpt")), QStringLiteral("*.qdk")), context.random))
{
    setUpGameWindow(this, QStringLiteral("xJiaJian"));

    makeLabel(this, layout::title, QStringLiteral("开心转转"), {.color = QColor(0, 64, 160), .bold = true});
    buildWheelPanel();
    buildCardPanel();
    makeLabel(this,
              layout::note,
              QStringLiteral("(没有规则，自己定。大转盘说明里的内容可以自行更改!)"),
              {.color = QColor(0, 128, 0)});
    m_YPic[0] = game_window::button(this, layout::exit, QStringLiteral("game_caption_exit"), [this] { goGo(0); });

    m_xTimer1 = game_window::clock(this);
    connect(m_xTimer1, &QTimer::timeout, m_game.get(), &WheelGame::spinTick);
    m_xTimer2 = game_window::clock(this, 300);
    connect(m_xTimer2, &QTimer::timeout, m_game.get(), &WheelGame::blinkTick);
    connect(m_game.get(), &WheelGame::changed, this, &WheelWindow::mirror);
    game_window::playSoundsOf(m_game.get(), this, m_context);
    mirror();
}

WheelWindow::~WheelWindow() = default;

void WheelWindow::buildWheelPanel()
{
    auto* panel = new QWidget(this);
    panel->setGeometry(layout::wheelPanel);
    m_wheel = new WheelFace(m_game->spin(), panel);
    m_wheel->move(0, 0);
    m_YPic[1] = game_window::button(panel, layout::spin, QStringLiteral("game_caption_start"), [this] { goGo(1); });
    makeLabel(panel, layout::explain, QStringLiteral("§说明："), {.color = Blue});

    auto* frame = new QWidget(panel);
    frame->setGeometry(layout::entries);
    fillBackground(frame, QColor(192, 255, 255));
    for (int i = 0; i < wheel::EntryCount; ++i) {
        makeLabel(frame, layout::number(i), QString::number(i + 1), {.color = Qt::black});
        QLineEdit* edit = TextSelectAll::newBox(frame, layout::entry(i));
        edit->setText(wheel::defaultText(i));
        edit->setFrame(false);
        QPalette look = edit->palette();
        look.setColor(QPalette::Base, wheel::entries().at(static_cast<std::size_t>(i)).colour);
        look.setColor(QPalette::Text, Blue);
        edit->setPalette(look);
        m_xText[static_cast<std::size_t>(i)] = edit;
    }
}

void WheelWindow::buildCardPanel()
{
    auto* panel = new QWidget(this);
    panel->setGeometry(layout::cardPanel);
    for (int i = 0; i < CardDeck::Count; ++i) {
        auto* card = new CardBox(panel);
        card->move(layout::cardPitchX * (i % 3), layout::cardPitchY * (i / 3));
        connect(card, &CardBox::hovered, m_game.get(), [this, i](bool inside) { m_game->hoverCard(i, inside); });
        connect(card, &CardBox::released, m_game.get(), [this, i] { m_game->releaseCard(i); });
        m_xkPic[static_cast<std::size_t>(i)] = card;
    }
    m_middle = new QCheckBox(QStringLiteral("自动翻中牌"), panel);
    m_middle->move(layout::middleOption);
    m_middle->setChecked(true);
    makeLabel(panel, layout::startHint, QStringLiteral("点击此处开始→"), {.color = QColor(128, 128, 128)});
    m_xbLab = makeLabel(panel, layout::shuffle, QStringLiteral("[洗牌]"), {.color = Blue});
    m_xbLab->setCursor(Qt::PointingHandCursor);
    m_xbLab->installEventFilter(this);
}

void WheelWindow::goGo(int index)
{
    // The timers and the sounds stop with the window, also in the middle of a spin.
    if (index == 0)
        game_window::leave(m_context, {m_xTimer1, m_xTimer2}, game_window::SoundsOnExit::Stop);
    else if (index == 1)
        m_game->startSpin();
}

void WheelWindow::shuffle()
{
    m_game->shuffle(m_middle->isChecked());
}

bool WheelWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_xbLab && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        shuffle();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void WheelWindow::mirror()
{
    const WheelSpin& spin = m_game->spin();
    // The spin timer and the blink timer, never on together.
    game_window::followClock(m_xTimer1, spin.spinTimerOn());
    game_window::followClock(m_xTimer2, spin.blinkTimerOn());

    if (m_YPic[1]->isEnabled() != spin.spinEnabled()) {
        m_YPic[1]->setEnabled(spin.spinEnabled());
        m_YPic[1]->paintFace(spin.spinEnabled() ? SkinButton::Face::Normal : SkinButton::Face::Pressed);
    }
    m_wheel->update();

    const CardDeck& deck = m_game->deck();
    for (int i = 0; i < CardDeck::Count; ++i) {
        CardBox* card = m_xkPic[static_cast<std::size_t>(i)];
        card->showCard(deck.face(i), deck.picture(i), deck);
        card->setEnabled(deck.enabled(i));
    }
}

} // namespace qm
