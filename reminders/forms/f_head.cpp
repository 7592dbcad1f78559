#include "reminders/forms/f_head.h"

#include "calendar_control/widget/ole_color.h"
#include "platform/clock.h"
#include "reminders/home_texts.h"
#include "shell/common/app_paths.h"
#include "shell/common/forms/animation_label.h"
#include "shell/common/forms/fit_text.h"
#include "shell/common/forms/fonts.h"
#include "shell/common/forms/labels.h"
#include "shell/common/forms/lines.h"
#include "shell/common/image_list.h"
#include "shell/common/outside_picture.h"
#include "shell/common/storage/database/data_cycle.h"
#include "shell/common/storage/records/set_file.h"

#include <QFontMetrics>
#include <QFrame>
#include <QLabel>
#include <QTimer>

namespace qm {

namespace {

// The lunar date's font is made no smaller than this to fit its box.
constexpr int SmallestLunarPixels = 9;

// A grey 1-pixel frame around a region.
void frameAround(QWidget* parent, const QRect& r)
{
    auto* f = new QFrame(parent);
    f->setGeometry(r);
    f->setStyleSheet(QStringLiteral("border: 1px solid #9f9f9f; background: transparent;"));
    f->setAttribute(Qt::WA_TransparentForMouseEvents);
}

} // namespace

FHead::FHead(const AppPaths& paths, const Clock& clock, automation::Dispatch& calendar, QWidget* parent)
    : PanelPage(QStringLiteral("FHead"), parent)
    , m_paths(paths)
    , m_clock(clock)
    , m_calendar(calendar)
{
    // Left column: avatar, banner, sex picture, line, link.
    for (int i = 0; i < 2; ++i) {
        m_fImg[i] = new QLabel(this);
        m_fImg[i]->setScaledContents(true);
    }
    m_fImg[0]->setGeometry(0, 0, 158, 135);
    m_fImg[1]->setGeometry(0, 190, 158, 145);
    makePicture(this, QRect(0, 150, 158, 25), ImageList::picture(QStringLiteral("home_banner")));
    makeLine(this, QRect(0, 340, 158, 1), QColor(0x9f, 0x9f, 0x9f));
    QLabel* fLab1 = makeLabel(
        this, QRect(13, 364, 132, 0), QString(), {.color = QColor(0x33, 0x66, 0x99), .alignment = Qt::AlignCenter});
    fLab1->setCursor(Qt::PointingHandCursor);

    // The clock and the dates.
    auto* fBgPic3 = new QWidget(this);
    fBgPic3->setGeometry(202, 0, 218, 124);
    fBgPic3->setStyleSheet(QStringLiteral("background: white;"));
    frameAround(this, QRect(202, 0, 218, 124));
    // The dial and the digital time change together once a second: they are drawn as one
    // picture, which reaches the screen without the panel painting (see AnimationLabel).
    // fTime(5) keeps the time's text and stays hidden.
    m_clockBox = new AnimationLabel(fBgPic3);
    m_clockBox->setGeometry(QRect(QPoint(12, 8), ClockPicture::Size));
    m_fTime[5] = new QLabel(fBgPic3);
    m_fTime[5]->setGeometry(ClockPicture::DigitalStrip.translated(12, 8));
    m_fTime[5]->hide();
    const LabelLook green{.color = selvane::colorFromOle(0x008000)};
    const LabelLook grey{.color = selvane::colorFromOle(0x808080)};
    const LabelLook brown{.color = selvane::colorFromOle(0x0040C0)};
    makeLabel(fBgPic3, QPoint(112, 8), QStringLiteral("公历--"), green);
    m_fTime[0] = makeLabel(fBgPic3, QRect(112, 24, 100, 0), QString(), green);
    makeLabel(fBgPic3, QPoint(112, 40), QStringLiteral("农历--"), grey);
    // The lunar date reaches to the box's right edge and is as high as a line of the page's font,
    // whatever font size fShowDates gives it.
    m_fTime[1] = makeLabel(fBgPic3, QRect(112, 56, 105, QFontMetrics(font()).height()), QString(), grey);
    m_fTime[2] = makeLabel(fBgPic3, QRect(112, 72, 100, 0), QString(), green);
    m_fTime[3] = makeLabel(fBgPic3, QRect(112, 88, 100, 0), QString(), brown);
    m_fTime[4] = makeLabel(fBgPic3, QRect(112, 104, 100, 0), QString(), brown);

    // The month: flower, verse and solar terms.
    QLabel* fBgPic1 = makePicture(this, QRect(431, 1, 208, 122), ImageList::picture(QStringLiteral("flower_card")));
    frameAround(this, QRect(430, 0, 210, 124));
    const struct
    {
        int x, y;
        unsigned color;
        const char* text;
    } vl[] = {{20, 14, 0x9966CC, "十一月山茶花开"},
              {20, 41, 0xCC9966, "行来何处湿青衫？"},
              {46, 55, 0x99CC66, "雨自飘零花自酣。"},
              {20, 83, 0xCC9900, ""},
              {47, 96, 0xCC9900, ""}};
    for (int i = 0; i < 5; ++i) {
        m_fvLab[i] = makeLabel(fBgPic1,
                               QRect(vl[i].x, vl[i].y, 180, 0),
                               QString::fromUtf8(vl[i].text),
                               {.color = selvane::colorFromOle(vl[i].color), .bold = true});
    }

    m_fBgPic0 = new QLabel(this);
    m_fBgPic0->setGeometry(202, 135, 438, 245);

    fShowDates();
    fShowSolarTerms();
    fShowMonthFlower();
    fLoadAvatar();
    tick();
    m_timer = new QTimer(this);
    m_timer->setInterval(100);
    connect(m_timer, &QTimer::timeout, this, &FHead::tick);
    m_timer->start();
}

void FHead::fShowDates()
{
    const home_texts::DateLabels l = home_texts::dateLabels(m_calendar, m_clock.today());
    m_fTime[0]->setText(l.gregorian);
    // A leap month's long date ("庚子年(闰)十二月三十") is set smaller so it shows whole.
    m_fTime[1]->setFont(fontToFit(font(), l.lunar, m_fTime[1]->width(), SmallestLunarPixels));
    m_fTime[1]->setText(l.lunar);
    m_fTime[2]->setText(l.weekday);
    m_fTime[3]->setText(l.animal);
    m_fTime[4]->setText(l.constellation);
}

void FHead::fShowSolarTerms()
{
    const QDate today = m_clock.today();
    const auto [first, second] = home_texts::solarTermCaptions(today.year(), today.month());
    m_fvLab[3]->setText(first);
    m_fvLab[4]->setText(second);
}

void FHead::fShowMonthFlower()
{
    const int month = m_clock.today().month();
    const auto flower = home_texts::readMonthFlower(DataCycle(m_paths.mainDbPath()), month);
    if (!flower)
        return;
    m_fvLab[0]->setText(home_texts::flowerLine(month, flower->flower));
    const auto [first, second] = home_texts::splitVerse(flower->verse);
    m_fvLab[1]->setText(first);
    m_fvLab[2]->setText(second);
}

void FHead::fLoadAvatar()
{
    const home_texts::Avatar a = home_texts::avatarOf(SetFile(m_paths.setFilePath()).read(RecProfile), m_paths);
    // Decoded at the size the frame stretches it to; a file that is no picture shows the default
    // avatar too.
    const QImage avatar = a.file.isEmpty()
                              ? QImage()
                              : OutsidePicture::fromFile(a.file, OutsidePicture::stretchedTo(m_fImg[0]->size())).image;
    setPicture(0, avatar.isNull() ? ImageList::gImgLst(home_texts::DefaultAvatarPicture) : QPixmap::fromImage(avatar));
    setPicture(1, ImageList::gImgLst(a.sexPicture));
}

void FHead::tick()
{
    // Off the screen (window hidden or minimised, another panel shown) the clock waits;
    // showEvent() brings it up to date. The first tick is part of the form's load.
    if (m_tickSecond >= 0 && (!isVisible() || window()->isMinimized()))
        return;
    const QDateTime now = m_clock.now();
    // Hands, digital time and dates change with the second at the most.
    const int second = now.time().msecsSinceStartOfDay() / 1000;
    if (second == m_tickSecond && now.date() == m_tickDate)
        return;
    m_tickSecond = second;
    m_tickDate = now.date();
    const bool handsMoved = m_clockPicture.setTime(now.time());
    const QString digital = ClockHands::digitalTime(now.time());
    if (handsMoved || digital != m_fTime[5]->text()) {
        m_fTime[5]->setText(digital);
        m_clockBox->showFrame(m_clockPicture.draw(digital));
    }
    if (home_texts::gregorianDate(now.date()) != m_fTime[0]->text())
        fShowDates();
    if (home_texts::captionMonth(m_fvLab[3]->text()) != now.date().month()) {
        fShowSolarTerms();
        fShowMonthFlower();
    }
}

void FHead::showEvent(QShowEvent* event)
{
    QWidget::showEvent(event);
    m_tickSecond = -1;
    tick();
}

void FHead::setFrontPicture(const QPixmap& picture)
{
    m_fBgPic0->setPixmap(picture);
}

void FHead::setPicture(int i, const QPixmap& picture)
{
    m_fImg.at(i)->setPixmap(picture);
}

ClockHands::Line FHead::hms1(int i) const
{
    return m_clockPicture.hand(i);
}

} // namespace qm
