#include "leisure/forms/puzzle_window.h"

#include "leisure/forms/arrow_key_preview.h"
#include "leisure/forms/game_window.h"
#include "leisure/forms/game_window_kit.h"
#include "leisure/forms/puzzle_board_view.h"
#include "leisure/forms/puzzle_spare_cell.h"
#include "leisure/puzzle/puzzle_game.h"
#include "shell/common/app_paths.h"
#include "shell/common/forms/fonts.h"
#include "shell/common/forms/labels.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/image_list.h"

#include <QCheckBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QShowEvent>
#include <QTimer>

namespace qm {

namespace {
const QColor kLine(159, 159, 159);
const QColor kStatus(192, 0, 0);
} // namespace

PuzzleWindow::PuzzleWindow(const GameContext& context, QWidget* parent)
    : QWidget(parent)
    , m_context(context)
{
    setUpGameWindow(this, QStringLiteral("xPinTu"));
    // xPtLoadInfo: the picture set and the stored counts.
    m_game = std::make_unique<PuzzleGame>(PuzzlePictures(context.paths.file(QStringLiteral("Source/qmpt"))),
                                          context.random,
                                          context.store,
                                          context.stats,
                                          context.messages);
    build();
    buildSide();

    m_xTimer1 = game_window::clock(this);
    connect(m_xTimer1, &QTimer::timeout, m_game.get(), &PuzzleGame::tick);
    connect(m_game.get(), &PuzzleGame::changed, this, &PuzzleWindow::mirror);
    game_window::playSoundsOf(m_game.get(), this, m_context);
    // An arrow moves a piece its way: Left 1, Right 0, Up 3, Down 2.
    new ArrowKeyPreview(this, [this](ArrowKeyPreview::Arrow a) {
        static constexpr std::array<int, 4> direction = {
            PuzzleBoard::Left, PuzzleBoard::Right, PuzzleBoard::Up, PuzzleBoard::Down};
        m_game->arrow(direction[static_cast<std::size_t>(a)]);
    });
    mirror();
}

PuzzleWindow::~PuzzleWindow() = default;

void PuzzleWindow::build()
{
    m_xLab[0] = makeLabel(this,
                          QPoint(4, 7),
                          QStringLiteral("滑块拼图"),
                          {.color = QColor(0, 64, 160), .font = pointFont(FontName::Hei, 12)});
    makePicture(this,
                QRect(366, 4, 20, 20),
                ImageList::picture(QStringLiteral("puzzle_decoration")),
                Qt::AlignLeft | Qt::AlignTop); // xImg(3)
    m_xLab[7] = makeLabel(this, QPoint(390, 8), QStringLiteral("Tamsel"), {.color = QColor(0, 128, 128)});

    m_board = new PuzzleBoardView(*m_game, this);
    m_board->move(1, 33);
    m_yMsk[1] = game_window::cover(this, QRect(1, 33, 240, 312), QStringLiteral("puzzle_board_cover"));
    m_yMsk[1]->setObjectName(QStringLiteral("yMsk1"));
    m_xLab[3] = makeLabel(
        m_yMsk[1], QRect(30, 15, 180, 16), m_game->pictureCountText(), {.color = QColor(128, 0, 0), .bold = true});

    m_spare = new PuzzleSpareCell(*m_game, this);
    m_spare->move(245, 267);

    m_preview = new QLabel(this);
    m_preview->setObjectName(QStringLiteral("xImg0"));
    m_preview->setGeometry(318, 32, 120, 156);
    m_preview->setFrameShape(QFrame::Box);
    m_preview->setLineWidth(1);
    m_preview->setScaledContents(true);
    m_yMsk[0] = game_window::cover(this, QRect(318, 32, 120, 156), QStringLiteral("puzzle_preview_cover"));
    m_yMsk[0]->setObjectName(QStringLiteral("yMsk0"));

    static const QString options[] = {
        QStringLiteral("显示网格"), QStringLiteral("音效开启"), QStringLiteral("暂停游戏")};
    for (int i = 0; i < 3; ++i) {
        auto* check = new QCheckBox(options[i], this);
        check->setGeometry(246, 40 + 20 * i, 70, 13);
        connect(check, &QCheckBox::clicked, this, [this, i](bool ticked) {
            m_game->setOption(i, ticked);
            m_spare->setFocus();
        });
        m_xChk[static_cast<std::size_t>(i)] = check;
    }
}

void PuzzleWindow::buildSide()
{
    for (int k = 0; k < 3; ++k)
        m_xLab[static_cast<std::size_t>(9 + k)] = makeLabel(this, QRect(246, 108 + 16 * k, 70, 14), {});
    m_face = new QLabel(this);
    m_face->setGeometry(246, 156, 52, 48);
    m_face->setScaledContents(true);
    m_xbyLab[0] = makeLabel(this, QRect(246, 212, 70, 14), {}, {.color = kStatus});
    m_xbyLab[1] = makeLabel(this, QRect(246, 230, 70, 14), {}, {.color = kStatus});
    m_xLab[2] = makeLabel(this, QRect(246, 252, 70, 14), {});

    m_xLab[5] = makeLabel(this, QPoint(318, 196), QStringLiteral("积分规则："), {.color = QColor(0, 0, 192)});
    m_xLab[13] = makeLabel(this, QPoint(324, 216), QStringLiteral("1、每次开局减50积分"));
    m_xLab[4] = makeLabel(this, QPoint(324, 232), QStringLiteral("2、每局限时10分钟"));
    m_xLab[6] = makeLabel(this, QPoint(324, 248), QStringLiteral("3、通关用时越少加分"));
    m_xLab[8] = makeLabel(this, QPoint(342, 264), QStringLiteral("越多，未通关无分"));
    m_xLab[1] = makeLabel(this, QPoint(318, 288), QStringLiteral("剩余时间："));
    m_xtmLab = makeLabel(
        this, QRect(318, 304, 120, 16), {}, {.color = QColor(255, 0, 0), .font = pointFont(FontName::Hei, 12)});
    m_xLab[12] = makeLabel(this, QPoint(318, 334), QStringLiteral("爱[拼]才会赢！"), {.color = QColor(192, 0, 192)});

    m_YPic =
        game_window::buttons(this, {QPoint(374, 358), QPoint(304, 358), QPoint(232, 358)}, [this](int i) { goGo(i); });
    m_xStLab = game_window::hint(this);
    m_xStLab->installEventFilter(this);
}

void PuzzleWindow::paintEvent(QPaintEvent* event)
{
    QWidget::paintEvent(event);
    QPainter p(this);
    p.setPen(Qt::black);
    p.drawRect(0, 32, 241, 313); // xShp(0), 242 x 314
    p.drawRect(244, 266, 61, 79); // xShp(1), 62 x 80
    p.setPen(kLine);
    p.drawLine(0, 28, 437, 28); // xLin(0)
    p.drawLine(246, 100, 310, 100); // xLin(1): options above, counts below
    p.drawLine(246, 208, 310, 208); // xLin(2): face above, status below
    p.drawLine(318, 328, 437, 328); // xLin(3)
    p.drawLine(0, 352, 437, 352); // xLin(4)
}

void PuzzleWindow::goGo(int index)
{
    // A round left is abandoned: its fee stays paid, nothing is stored, a sound plays on.
    if (index == 0)
        game_window::leave(m_context, {m_xTimer1}, game_window::SoundsOnExit::PlayOn);
    else if (index == 1)
        m_game->nextPicture();
    else if (index == 2)
        m_game->start();
}

void PuzzleWindow::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    // The window opens with the focus where the hint label puts it, so the arrows reach it.
    if (!event->spontaneous())
        m_spare->setFocus();
}

bool PuzzleWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_xStLab && event->type() == QEvent::MouseButtonPress)
        m_spare->setFocus();
    return QWidget::eventFilter(watched, event);
}

void PuzzleWindow::mirror()
{
    const PuzzleGame& g = *m_game;
    game_window::followClock(m_xTimer1, g.clockRunning());

    m_YPic[2]->setEnabled(g.startEnabled());
    if (!g.startEnabled())
        m_YPic[2]->paintFace(SkinButton::Face::Pressed);
    if (g.nextEnabled() && !m_YPic[1]->isEnabled())
        m_YPic[1]->paintFace(SkinButton::Face::Normal);
    m_YPic[1]->setEnabled(g.nextEnabled());

    m_yMsk[1]->setVisible(g.boardCover());
    m_yMsk[0]->setVisible(g.previewCover());
    if (g.preview().cacheKey() != m_previewKey) {
        m_previewKey = g.preview().cacheKey();
        m_preview->setPixmap(QPixmap::fromImage(g.preview()));
    }
    for (int i = 0; i < 3; ++i)
        m_xChk[static_cast<std::size_t>(i)]->setChecked(g.option(i));
    for (int k = 0; k < 3; ++k)
        m_xLab[static_cast<std::size_t>(9 + k)]->setText(g.countsText(k));
    m_face->setPixmap(g.face() == PuzzleGame::Face::None
                          ? QPixmap()
                          : ImageList::picture(QStringLiteral("puzzle_face_%1").arg(static_cast<int>(g.face()))));
    m_xbyLab[0]->setText(g.status(0));
    m_xbyLab[1]->setText(g.status(1));
    m_xLab[2]->setText(g.blankText());
    m_xtmLab->setText(g.timeText());
    m_board->setEnabled(g.boardEnabled());
    m_board->refresh();
    m_spare->update();
}

} // namespace qm
