#include "leisure/forms/p_xiu_xian.h"

#include "leisure/forms/game_table.h"
#include "leisure/stats_pages.h"
#include "shell/common/app_paths.h"
#include "shell/common/forms/fonts.h"
#include "shell/common/forms/labels.h"
#include "shell/common/forms/lines.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/image_list.h"

#include <QLabel>
#include <QPainter>

namespace qm {

namespace {

// The lines of the statistics column (xLin).
const QColor kLine(159, 159, 159);

} // namespace

pXiuXian::pXiuXian(Services services, QWidget* parent)
    : pXiuXian(services, leisureGames(), parent)
{
}

pXiuXian::pXiuXian(Services services, GameFactories games, QWidget* parent)
    : PanelPage(QStringLiteral("pXiuXian"), parent)
    , m_s(services)
    , m_games(std::move(games))
    , m_store(m_s.paths.setFilePath())
{
    m_context.emplace(GameContext{
        m_s.paths, m_s.clock, m_s.messages, m_s.random, m_s.sounds, m_store, m_stats, [this] { leaveGame(); }});
    build();
    connect(&m_stats, &StatsColumn::changed, this, &pXiuXian::mirror);
    // xInitLeisure
    setHeader(32);
    JFinit(0);
    mirror();
}

pXiuXian::~pXiuXian()
{
    // Games, a left one still waiting for its deletion included, go before the context and the
    // column they hold references to.
    qDeleteAll(m_xmPic->findChildren<QWidget*>(Qt::FindDirectChildrenOnly));
}

void pXiuXian::build()
{
    m_xImg[0] = makePicture(this, QRect(9, 0, 140, 22), ImageList::picture(QStringLiteral("leisure_title")));

    m_column = new QWidget(this);
    m_column->setObjectName(QStringLiteral("xMskPic0"));
    m_column->setGeometry(0, 28, 158, 346);
    m_xImg[4] = makePicture(m_column, QRect(0, 0, 158, 20), ImageList::picture(QStringLiteral("leisure_flowers_blue")));
    m_xImg[1] = makePicture(m_column, QRect(0, 28, 78, 260));
    m_xTLab[6] =
        makeLabel(m_column, QRect(80, 40, 78, 12), {}, {.color = QColor(0, 192, 0), .alignment = Qt::AlignCenter});
    makeLine(m_column, QRect(80, 56, 78, 1), kLine);
    makeLine(m_column, QRect(80, 96, 78, 1), kLine);
    makeLine(m_column, QRect(80, 288, 78, 1), kLine);
    m_xPLab[0] = makeLabel(m_column, QPoint(80, 64), m_stats.caption(0), {.color = QColor(192, 0, 192)});
    m_xTLab[0] =
        makeLabel(m_column, QRect(104, 80, 54, 12), {}, {.color = QColor(0, 128, 0), .alignment = Qt::AlignCenter});
    for (int k = 1; k <= 5; ++k) {
        const QColor color = k == 1 ? QColor(0, 0, 255) : QColor(0, 0, 0);
        m_xPLab[static_cast<std::size_t>(k)] =
            makeLabel(m_column, QRect(80, 104 + 38 * (k - 1), 78, 12), {}, {.color = color});
        m_xTLab[static_cast<std::size_t>(k)] = makeLabel(m_column,
                                                         QRect(104, 120 + 38 * (k - 1), 54, 12),
                                                         {},
                                                         {.color = QColor(192, 64, 0), .alignment = Qt::AlignCenter});
    }
    m_xImg[5] =
        makePicture(m_column, QRect(0, 316, 158, 30), ImageList::picture(QStringLiteral("leisure_flowers_pink")));

    makeLabel(this, QPoint(202, 4), QStringLiteral("这怎么可能呢……"), {.font = pointFont(FontName::Hei, 12)});
    m_xImg[2] = makePicture(this, QRect(202, 32, 438, 305), ImageList::picture(QStringLiteral("leisure_teaser")));
    m_xImg[3] = makePicture(this, QRect(570, 0, 20, 20), ImageList::picture(QStringLiteral("leisure_emblem")));
    makeLabel(this, QPoint(592, 8), QStringLiteral("Tamsel"), {.color = QColor(0, 128, 128)});

    auto* strip = new QWidget(this);
    strip->setObjectName(QStringLiteral("xMskPic1"));
    strip->setGeometry(202, 358, 438, 25);
    static constexpr std::array<int, GameCount> xs = {0, 75, 150, 224, 299, 374};
    for (int i = 0; i < GameCount; ++i) {
        auto* button = new SkinButton(7, 8, 9, QSize(64, 24), strip);
        button->move(xs[static_cast<std::size_t>(i)], 0);
        button->setCaption(ImageList::picture(QStringLiteral("leisure_game_%1").arg(i)));
        // Games still to come have no window yet.
        button->setEnabled(static_cast<bool>(m_games[static_cast<std::size_t>(i)]));
        connect(button, &SkinButton::clicked, this, [this, i] { xStartGame(i); });
        m_xbnPic[static_cast<std::size_t>(i)] = button;
    }

    m_xmPic = new QWidget(this);
    m_xmPic->setObjectName(QStringLiteral("xmPic"));
    m_xmPic->setGeometry(202, 0, 438, 380);
    m_xmPic->setAutoFillBackground(true);
    QPalette pal = m_xmPic->palette();
    pal.setColor(QPalette::Window, QColor(255, 255, 192));
    m_xmPic->setPalette(pal);
    m_xmPic->hide();
    m_xmPic->raise();
}

void pXiuXian::paintEvent(QPaintEvent* event)
{
    PanelPage::paintEvent(event);
    QPainter p(this);
    p.setPen(kLine);
    p.drawLine(0, 24, 158, 24); // xLin(0)
    p.drawLine(0, 379, 158, 379); // xLin(1)
    p.drawLine(202, 24, 640, 24); // xLin(2)
    p.drawLine(202, 350, 640, 350); // xLin(3)
}

void pXiuXian::mirror()
{
    for (int k = 0; k < StatsColumn::Rows; ++k)
        m_xPLab[static_cast<std::size_t>(k)]->setText(m_stats.caption(k));
    for (int k = 0; k < StatsColumn::Values; ++k)
        m_xTLab[static_cast<std::size_t>(k)]->setText(m_stats.xTLab(k));
}

void pXiuXian::setHeader(int picture)
{
    m_header = picture;
    m_xImg[1]->setPixmap(ImageList::gImgLst(picture));
}

void pXiuXian::JFinit(int page)
{
    qm::JFinit(page, m_store, m_stats);
}

void pXiuXian::xStartGame(int i)
{
    if (m_game)
        return; // a game is changed only by leaving the open one first
    JFinit(i + 1);
    m_xmPic->show();
    setHeader(26 + i);
    if (i < 0 || i >= GameCount || !m_games[static_cast<std::size_t>(i)])
        return;
    std::unique_ptr<QWidget> window = m_games[static_cast<std::size_t>(i)](*m_context, m_xmPic);
    if (!window)
        return;
    m_game = window.release();
    m_game->setParent(m_xmPic);
    m_game->move(0, 0);
    m_game->show();
    m_open = i;
}

void pXiuXian::leaveGame()
{
    JFinit(0);
    m_xmPic->hide();
    setHeader(32);
    if (m_game) {
        m_game->hide();
        m_game->deleteLater();
        m_game = nullptr;
    }
    m_open = -1;
}

} // namespace qm
