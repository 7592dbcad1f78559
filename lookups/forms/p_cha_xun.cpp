#include "lookups/forms/p_cha_xun.h"

#include "lookups/custom_picture.h"
#include "lookups/forms/cx_search_page.h"
#include "platform/automation.h"
#include "platform/clock.h"
#include "platform/component_registry.h"
#include "shell/common/app_paths.h"
#include "shell/common/forms/fonts.h"
#include "shell/common/forms/labels.h"
#include "shell/common/forms/lines.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/image_list.h"

#include <QCursor>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextEdit>
#include <QTextLayout>

namespace qm::lookups {

namespace ids = automation::selvane1;

namespace {

const QColor kGrey(159, 159, 159);

// Picture n (1-43) of the panel's list `cxImgLst`.
QPixmap cxImgLst(int n)
{
    return ImageList::picture(QStringLiteral("lookups_cx_%1").arg(n));
}

// The panel's own mouse pointer, its tip at the picture's (1, 1).
QCursor pointer()
{
    return QCursor(ImageList::picture(QStringLiteral("lookups_pointer")), 1, 1);
}

void setWhite(QWidget* w)
{
    w->setAutoFillBackground(true);
    QPalette pal = w->palette();
    pal.setColor(QPalette::Window, Qt::white);
    w->setPalette(pal);
}

// The tab buttons' places in the tab box; their captions are the pictures lookups_tab_<i>.
constexpr QPoint kTabs[13] = {
    {41, 0},
    {0, 28},
    {83, 28},
    {0, 56},
    {83, 56},
    {0, 92},
    {83, 92},
    {0, 120},
    {83, 120},
    {0, 148},
    {83, 148},
    {0, 184},
    {83, 184},
};

} // namespace

pChaXun::pChaXun(const AppPaths& paths,
                 const Clock& clock,
                 MessageBoxService& messages,
                 ComponentRegistry& components,
                 QWidget* parent)
    : PanelPage(QStringLiteral("查询"), parent)
    , m_paths(paths)
    , m_clock(clock)
    , m_texts(paths.mainDbPath())
{
    makePicture(this, QPoint(9, 0), ImageList::picture(QStringLiteral("lookups_title")));
    makeLine(this, QRect(0, 24, 158, 1), kGrey);
    makePicture(this, QPoint(0, 250), ImageList::picture(QStringLiteral("lookups_column_decoration")));

    for (int i = 0; i < PageSwitch::kPageCount; ++i) {
        auto* page = new QWidget(this);
        page->setGeometry(202, 0, 438, 380);
        setWhite(page);
        page->hide();
        m_page.at(std::size_t(i)) = page;
    }
    buildTabs();

    ComponentRegistry::Created created = components.createInstance(QString::fromLatin1(ids::kProgId));
    m_selvane = std::move(created.control);
    buildCalendarPage();
    buildTermPage();
    header(2, QStringLiteral("常见节日列表"));
    makePicture(cxbgPic(2), QPoint(0, 24), ImageList::picture(QStringLiteral("lookups_festivals")));
    buildNumbersPage();
    header(4, QStringLiteral("城市区号/邮编查询"));
    m_search = new CxSearchPage(paths.mainDbPath(), messages, cxbgPic(4));
    m_search->setGeometry(0, 0, 438, 380);
    m_homeHeader = header(5, TopicTable::homeHeader(0));
    m_homePicture = makePicture(cxbgPic(5), QRect(0, 28, 438, 352));
    header(6, QStringLiteral("各国主要城市时差表"));
    makePicture(cxbgPic(6), QPoint(0, 28), ImageList::picture(QStringLiteral("lookups_world_time")));
    header(7, QStringLiteral("十二星座分析"));
    header(8, QStringLiteral("十二属相分析"));
    buildTextPage(0);
    buildTextPage(1);
    header(9, QStringLiteral("送花的常识"));
    makePicture(cxbgPic(9), QPoint(0, 24), ImageList::picture(QStringLiteral("lookups_flower_background")));
    m_flowerPicture = makePicture(cxbgPic(9), QRect(4, 28, 376, 352));
    header(10, QStringLiteral("色彩的象征"));
    makePicture(cxbgPic(10), QPoint(0, 28), ImageList::picture(QStringLiteral("lookups_colours")));
    makePicture(cxbgPic(10), QPoint(0, 366), ImageList::picture(QStringLiteral("lookups_colour_strip")));
    makeLabel(cxbgPic(10),
              QPoint(0, 336),
              QStringLiteral("每种色彩在饱和度、透明度上略微变化就会产生不同的感觉。"),
              {.color = QColor(0, 192, 0)});
    makeLabel(cxbgPic(10),
              QPoint(24, 350),
              QStringLiteral("以绿色为例：黄绿色有青春、旺盛的视觉意境，而蓝绿色则显得幽宁、阴深。"),
              {.color = QColor(0, 192, 192)});
    buildAboutPages();
    buildTopicLabels();

    m_timer.setInterval(TextScroll::kIntervalMs);
    connect(&m_timer, &QTimer::timeout, this, [this] { timerTick(); });

    // The load-time set-up: page 0, then the search page's lists.
    cxbnGoGo(0);
    m_search->cxLoadSearchLists();
    showTopics();
}

pChaXun::~pChaXun()
{
    // The control owns its widget: take it off the page before the page deletes its children.
    if (m_selvane && m_selvane->widget())
        m_selvane->widget()->setParent(nullptr);
}

QWidget* pChaXun::calendarWidget() const
{
    return m_selvane ? m_selvane->widget() : nullptr;
}

QLabel* pChaXun::cxHImg(int i) const
{
    QLabel* const pictures[6] = {
        m_flowerPicture, m_homePicture, m_signPic.at(0), m_overview.at(0), m_signPic.at(1), m_overview.at(1)};
    return pictures[i];
}

QLabel* pChaXun::header(int page, const QString& s)
{
    return makeHeader(cxbgPic(page), s);
}

void pChaXun::buildTabs()
{
    auto* box = new QWidget(this);
    box->setGeometry(0, 32, 158, 215);
    for (const int y : {84, 176, 212})
        makeLine(box, QRect(0, y, 158, 1), kGrey);
    for (int i = 0; i < PageSwitch::kPageCount; ++i) {
        auto* tab =
            new SkinButton(PageSwitch::kFaceIdle, PageSwitch::kFaceHover, PageSwitch::kFacePressed, QSize(75, 24), box);
        tab->move(kTabs[i]);
        tab->setCaption(ImageList::picture(QStringLiteral("lookups_tab_%1").arg(i)));
        tab->setCursor(pointer());
        connect(tab, &SkinButton::clicked, this, [this, i] { cxbnGoGo(i); });
        m_tab.at(std::size_t(i)) = tab;
    }
}

void pChaXun::buildCalendarPage()
{
    QWidget* page = cxbgPic(0);
    QPalette background = page->palette();
    background.setBrush(QPalette::Window, ImageList::picture(QStringLiteral("lookups_calendar_background")));
    page->setPalette(background);
    auto* shape = new QWidget(page);
    shape->setGeometry(132, 24, 288, 233);
    shape->setStyleSheet(QStringLiteral("border: 1px solid black;"));
    shape->setAttribute(Qt::WA_StyledBackground);
    auto* mask = new QWidget(page); // clips the control's outer two pixels
    mask->setGeometry(133, 25, 286, 231);
    if (QWidget* control = calendarWidget()) {
        control->setParent(mask);
        control->setGeometry(-2, -2, 290, 235);
        automation::PropertyBag bag;
        const struct
        {
            const char* name;
            int value; // Windows RGB: 0xBBGGRR
        } colours[] = {
            {"BottomBackColor", 0xFFFFFF},
            {"DateBackColor", 0xC0FFFF},
            {"GridLinesColor", 0x9D673B},
            {"SelectColor", 0xFFC0FF},
            {"TitleBackColor", 0xFFFFFF},
            {"WeekBackColor", 0xFFC0C0},
        };
        for (const auto& c : colours)
            bag.write(QString::fromLatin1(c.name), c.value, QVariant());
        m_selvane->readProperties(bag);
        control->show();
    }
    auto* today = new QWidget(mask);
    today->setGeometry(236, 216, 48, 12);
    setWhite(today);
    makeLabel(today, QPoint(2, 0), QStringLiteral("-->"), {.color = QColor(128, 128, 128)});
    auto* button = makeLabel(today, QPoint(24, 0), QStringLiteral("今日"), {.color = QColor(255, 0, 0)});
    button->setObjectName(QStringLiteral("cdBtnLab"));
    button->setCursor(pointer());
    button->installEventFilter(this);
    today->raise();
}

void pChaXun::buildTermPage()
{
    QWidget* page = cxbgPic(1);
    const QRect places[3] = {{0, 0, 96, 18}, {120, 0, 96, 18}, {240, 0, 112, 18}};
    for (int i = 0; i < 3; ++i) {
        QLabel* tab = makeLabel(page, places[i], QString());
        tab->setCursor(pointer());
        tab->installEventFilter(this);
        // The caption picture is 112 wide; the two narrower tabs show it from x -8.
        makePicture(tab, QPoint(i < 2 ? -8 : 0, 1), ImageList::picture(QStringLiteral("lookups_view_tab_%1").arg(i)))
            ->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_viewTab.at(std::size_t(i)) = tab;
    }
    makeLabel(page, QPoint(104, 0), QStringLiteral("/"), {.color = Qt::black});
    makeLabel(page, QPoint(224, 0), QStringLiteral("/"), {.color = Qt::black});
    makeLabel(page,
              QPoint(0, 28),
              QStringLiteral("春雨惊春清谷天，夏满芒夏暑相连。秋处露秋寒霜降，冬雪雪冬小大寒。"),
              {.color = QColor(0, 192, 0)});
    makeLabel(page,
              QPoint(54, 44),
              QStringLiteral("每月两节不变更，最多相差一两天。上半年来六廿一，下半年是八廿三。"),
              {.color = QColor(0, 192, 192)});
    makeLine(page, QRect(0, 64, 438, 1), kGrey);
    makePicture(page, QPoint(0, 74), ImageList::picture(QStringLiteral("lookups_terms_table")));
    makePicture(page, QPoint(332, 74), ImageList::picture(QStringLiteral("lookups_terms_decoration_1")));
    makePicture(page, QPoint(332, 230), ImageList::picture(QStringLiteral("lookups_terms_decoration_2")));
    const char* const views[2] = {"lookups_terms_longitude", "lookups_terms_meanings"};
    for (int i = 0; i < 2; ++i) {
        auto* view = new QWidget(page);
        view->setGeometry(0, 28, 438, 352);
        setWhite(view);
        makePicture(view, QPoint(i == 0 ? 29 : 0, 0), ImageList::picture(QString::fromLatin1(views[i])));
        view->hide();
        m_view.at(std::size_t(i)) = view;
    }
}

void pChaXun::buildNumbersPage()
{
    QWidget* page = cxbgPic(3);
    header(3, QStringLiteral("常用紧急电话"));
    makeLabel(page, QPoint(4, 28), QStringLiteral("1、特种服务电话"), {.color = QColor(192, 0, 192)});
    makeLabel(page, QPoint(164, 28), QStringLiteral("2、投诉举报"), {.color = QColor(0, 0, 255)});
    makeLabel(page, QPoint(320, 28), QStringLiteral("3、通讯服务"), {.color = QColor(0, 128, 0)});
    makeLine(page, QRect(0, 44, 438, 1), QColor(0, 128, 128));
    makeLine(page, QRect(0, 212, 438, 1), QColor(192, 0, 192));
    makeLine(page, QRect(0, 379, 438, 1), QColor(0, 192, 0));
    makePicture(page, QPoint(4, 48), ImageList::picture(QStringLiteral("lookups_numbers_1")));
    makePicture(page, QPoint(164, 48), ImageList::picture(QStringLiteral("lookups_numbers_2")));
    makePicture(page, QPoint(320, 48), ImageList::picture(QStringLiteral("lookups_numbers_3")));
    makeLabel(page, QPoint(4, 218), QStringLiteral("国际紧急呼叫号码：112"), {.color = QColor(0, 192, 0)});
    makeLabel(page,
              QRect(28, 234, 406, 28),
              QStringLiteral("在中国大陆拨打112只播放语音提示；报警请拨110，火警119，急救120，交通事故122。"),
              {.color = QColor(0, 192, 192)})
        ->setWordWrap(true); // too long for one line of the page
    // The drawing keeps its top rows clear, so the note's second line shows through.
    makePicture(page, QPoint(64, 246), ImageList::picture(QStringLiteral("lookups_numbers_decoration")));
}

void pChaXun::buildTextPage(int box)
{
    QWidget* page = cxbgPic(7 + box);
    makeLine(page, QRect(0, 39, 438, 1), kGrey);
    auto* overview = makePicture(page,
                                 QPoint(0, 44),
                                 ImageList::picture(box == 0 ? QStringLiteral("lookups_sign_overview")
                                                             : QStringLiteral("lookups_animal_overview")));
    m_overview.at(std::size_t(box)) = overview;

    auto* rtb = new QTextEdit(page);
    rtb->setGeometry(0, 44, 352, 336);
    rtb->setReadOnly(true);
    rtb->setFrameShape(QFrame::NoFrame);
    rtb->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rtb->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    rtb->hide();
    m_rtb.at(std::size_t(box)) = rtb;

    auto* side = new QWidget(page);
    side->setGeometry(354, 44, 84, 336);
    makeLine(side, QRect(0, 0, 1, 336), kGrey);
    m_signPic.at(std::size_t(box)) = makePicture(side, QRect(12, 0, 60, box == 0 ? 70 : 38));
    const QFont small = pixelFont(FontName::Song, 10); // "1978年,1990年" fits its 78 pixels
    m_hvLab.at(std::size_t(box)) = makeLabel(side,
                                             box == 0 ? QRect(2, 70, 80, 12) : QRect(4, 46, 78, 12),
                                             QString(),
                                             {.font = small, .alignment = Qt::AlignCenter});
    if (box == 1)
        makeLabel(side, QPoint(4, 62), QStringLiteral("依次递+12皆是"), {.color = QColor(0, 128, 0), .font = small});
    makeLine(side, QRect(4, box == 0 ? 88 : 80, 80, 1), kGrey);
    if (box == 0)
        makePicture(side, QPoint(6, 97), ImageList::picture(QStringLiteral("lookups_sign_decoration")));
    else
        makePicture(side, QPoint(6, 86), ImageList::picture(QStringLiteral("lookups_animal_decoration")));
    makeLine(side, QRect(0, 247, 80, 1), kGrey);
    makePicture(side, QPoint(32, 258), ImageList::picture(QStringLiteral("lookups_side_decoration")));
    for (int k = 0; k < 4; ++k) {
        auto* button = new SkinButton(24 + 2 * k, 25 + 2 * k, 25 + 2 * k, QSize(17, 17), side);
        button->move(4, 256 + 21 * k);
        button->setProperty("scrollIndex", box * 4 + k);
        button->installEventFilter(this);
    }
    side->hide();
    m_sidePanel.at(std::size_t(box)) = side;
}

void pChaXun::buildAboutPages()
{
    QWidget* about = cxbgPic(11);
    header(11, QStringLiteral("[Quillmoor]"));
    makeLine(about, QRect(0, 24, 438, 20), Qt::black);
    makeLine(about, QRect(0, 356, 438, 20), Qt::black);
    makeLine(about, QRect(0, 24, 1, 336), Qt::black);
    makeLine(about, QRect(437, 24, 1, 336), Qt::black);
    makeLabel(about, QPoint(3, 28), QStringLiteral("抬头看天，低头看地，来也匆匆，去也匆匆！"), {.color = Qt::white});
    m_aboutPicture = makePicture(about, QRect(3, 49, 432, 301));
    m_aboutPanel = makePicture(about, QRect(3, 44, 432, 312));
    makePicture(m_aboutPanel, QPoint(0, 0), ImageList::picture(QStringLiteral("lookups_thanks")));
    m_aboutPanel->hide();

    QWidget* pictures = cxbgPic(12);
    header(12, QStringLiteral("[Tamsel]"));
    makeLine(pictures, QRect(0, 379, 438, 1), kGrey);
    makePicture(pictures, QPoint(312, 34), ImageList::picture(QStringLiteral("lookups_verse_1")));
    makePicture(pictures, QPoint(16, 214), ImageList::picture(QStringLiteral("lookups_verse_2")));
    const QPoint frames[2] = {{0, 24}, {138, 202}};
    for (int i = 0; i < 2; ++i) {
        QLabel* frame = makePicture(pictures, QRect(frames[i], CustomPicture::frameSize()));
        frame->setScaledContents(true);
        m_regImg.at(std::size_t(i)) = frame;
    }
}

void pChaXun::buildTopicLabels()
{
    for (int i = 0; i < TopicTable::kCount; ++i) {
        QRect place;
        if (i <= 4)
            place = QRect(360 + 16 * i, 4, 12, 12);
        else if (i <= 15)
            place = QRect(264 + 16 * (i - 5), 4, 12, 12);
        else if (i == TopicTable::kSignOverview || i == TopicTable::kAnimalOverview)
            place = QRect(369, 4, 69, 12);
        else if (i <= 40) {
            static constexpr int xs[12] = {0, 37, 74, 111, 147, 184, 221, 258, 295, 332, 369, 406};
            place = QRect(xs[i <= 27 ? i - 16 : i - 29], 24, 32, 12);
        } else
            place = QRect(298 + 36 * (i - 42), 4, 32, 12);
        QLabel* label =
            makeLabel(cxbgPic(TopicTable::pageOf(i)), place, TopicTable::caption(i), {.alignment = Qt::AlignCenter});
        label->setAutoFillBackground(true);
        label->setCursor(pointer());
        label->setProperty("topicIndex", i);
        label->installEventFilter(this);
        m_topic.at(std::size_t(i)) = label;
    }
}

void pChaXun::cxbnGoGo(int index)
{
    const bool shown = m_pages.go(index);
    for (int i = 0; i < PageSwitch::kPageCount; ++i) {
        const bool chosen = shown && i == index;
        m_tab.at(std::size_t(i))->paintFace(chosen ? SkinButton::Face::Pressed : SkinButton::Face::Normal);
        m_tab.at(std::size_t(i))->setEnabled(!chosen);
        m_page.at(std::size_t(i))->setVisible(chosen);
    }
    if (!shown)
        return;
    if (PageSwitch::hasPageBackground(index)) {
        const QPixmap background = ImageList::imgLst(PageSwitch::kPageBackground);
        if (!background.isNull()) {
            QPalette pal = cxbgPic(index)->palette();
            pal.setBrush(QPalette::Window, background);
            cxbgPic(index)->setPalette(pal);
        }
        if (index == 11 && !background.isNull())
            m_aboutPanel->setPixmap(background.copy(3, 44, 432, 312));
    }
    if (index == 7 || index == 8) {
        // The page background shows through the text box (only ever set, never toggled).
        QTextEdit* rtb = cxRtb(index - 7);
        rtb->viewport()->setAutoFillBackground(false);
        rtb->setAttribute(Qt::WA_TranslucentBackground);
        rtb->setStyleSheet(QStringLiteral("QTextEdit { background: transparent; }"));
    }
    if (index == 12)
        showCustomPictures();
}

void pChaXun::showCustomPictures()
{
    const QString names[2] = {QStringLiteral("uc.gif"), QStringLiteral("cf.gif")};
    for (int i = 0; i < 2; ++i) {
        const CustomPicture::Result read = CustomPicture::read(m_paths.file(QStringLiteral("Skins/") + names[i]));
        QLabel* frame = m_regImg.at(std::size_t(i));
        if (read.outcome == CustomPicture::Outcome::Decoded)
            frame->setPixmap(QPixmap::fromImage(read.image));
        else if (read.outcome == CustomPicture::Outcome::StandIn)
            frame->setPixmap(ImageList::gImgLst(23 + i));
    }
}

void pChaXun::showTopics()
{
    const TopicView& v = m_topics.view();
    for (int i = 0; i < TopicTable::kCount; ++i)
        m_topic.at(std::size_t(i))
            ->setStyleSheet(
                QStringLiteral("color: white; background: %1;").arg(v.labelColours.at(std::size_t(i)).name()));
    m_homeHeader->setText(v.homeHeader);
    m_flowerPicture->setPixmap(cxImgLst(v.flowerPicture));
    m_homePicture->setPixmap(cxImgLst(v.homePicture));
    m_aboutPicture->setPixmap(cxImgLst(v.aboutPicture));
    m_signPic.at(0)->setPixmap(v.signPicture > 0 ? cxImgLst(v.signPicture) : QPixmap());
    m_signPic.at(1)->setPixmap(v.animalPicture > 0 ? cxImgLst(v.animalPicture) : QPixmap());
    for (int box = 0; box < 2; ++box) {
        const bool overview = box == 0 ? v.signOverview : v.animalOverview;
        m_overview.at(std::size_t(box))->setVisible(overview);
        cxRtb(box)->setVisible(!overview);
        m_sidePanel.at(std::size_t(box))->setVisible(!overview);
    }
    m_aboutPanel->setVisible(v.aboutPanel);
    m_aboutPicture->setVisible(!v.aboutPanel);
    for (int t = 0; t < 3; ++t) {
        QLabel* tab = m_viewTab.at(std::size_t(t));
        tab->setEnabled(m_viewTabs.tabEnabled(t));
        // Chosen and hovered tabs are pale yellow, the others white.
        tab->setStyleSheet(
            m_viewTabs.tabEnabled(t)
                ? QStringLiteral("QLabel { background: white; } QLabel:hover { background: rgb(255,255,192); }")
                : QStringLiteral("QLabel { background: rgb(255,255,192); }"));
    }
    m_view.at(0)->setVisible(m_viewTabs.longitudeShown());
    m_view.at(1)->setVisible(m_viewTabs.meaningsShown());
}

void pChaXun::topicClicked(int index)
{
    const std::optional<int> row = m_topics.choose(index);
    if (row) {
        const XinXiangText loaded = m_texts.load(*row);
        if (loaded.box >= 0) {
            QTextEdit* rtb = cxRtb(loaded.box);
            XinXiangStore::show(loaded.text, *rtb->document());
            rtb->moveCursor(QTextCursor::Start); // a text opens at its top
            rtb->verticalScrollBar()->setValue(0);
            if (loaded.caption)
                cxHvLab(loaded.box)->setText(*loaded.caption);
        }
    }
    showTopics();
}

void pChaXun::viewTabClicked(int tab)
{
    m_viewTabs.choose(tab);
    showTopics();
}

void pChaXun::cdBtnLabClicked()
{
    if (m_selvane)
        m_selvane->invoke(ids::Value, automation::InvokeKind::PropertyPut, {QVariant(m_clock.today())});
}

void pChaXun::scrollPressed(int index)
{
    const std::optional<TextScroll::Move> move = m_scroll.press(index);
    if (move) {
        QScrollBar* bar = cxRtb(move->box)->verticalScrollBar();
        bar->setValue(move->jump == TextScroll::Jump::Top ? bar->minimum() : bar->maximum());
    }
    if (m_scroll.timerOn() && !m_timer.isActive())
        m_timer.start();
}

void pChaXun::scrollReleased()
{
    m_scroll.release();
    m_timer.stop();
}

void pChaXun::timerTick()
{
    const std::optional<TextScroll::Move> move = m_scroll.tick();
    if (!move)
        return;
    QTextEdit* rtb = cxRtb(move->box);
    // One text line of the document (its first laid-out line), not the widget's own step.
    int lineHeight = QFontMetrics(rtb->document()->defaultFont()).lineSpacing();
    if (const QTextLayout* layout = rtb->document()->firstBlock().layout(); layout && layout->lineCount() > 0)
        lineHeight = qRound(layout->lineAt(0).height());
    QScrollBar* bar = rtb->verticalScrollBar();
    bar->setValue(bar->value() + move->lines * lineHeight);
}

bool pChaXun::eventFilter(QObject* watched, QEvent* event)
{
    const QVariant topic = watched->property("topicIndex");
    const QVariant scroll = watched->property("scrollIndex");
    if (event->type() == QEvent::MouseButtonPress && scroll.isValid()) {
        scrollPressed(scroll.toInt());
    } else if (event->type() == QEvent::MouseButtonRelease) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        if (scroll.isValid())
            scrollReleased();
        else if (topic.isValid() && mouse->button() == Qt::LeftButton)
            topicClicked(topic.toInt());
        else if (watched->objectName() == QLatin1String("cdBtnLab") && mouse->button() == Qt::LeftButton)
            cdBtnLabClicked();
        else
            for (int t = 0; t < 3; ++t)
                if (watched == m_viewTab.at(std::size_t(t)) && mouse->button() == Qt::LeftButton)
                    viewTabClicked(t);
    }
    return PanelPage::eventFilter(watched, event);
}

} // namespace qm::lookups
