/*
 * Builds the alarm panel and moves its settings between the controls and the settings file. The
 * constructor lays out a left pane and four stacked pages, of which cbnGoGo shows one. Three of
 * them hold settings: cLoadEventPage fills such a page through writeControls, and cSaveEventPage
 * stores what settings() reads back. The controls themselves therefore hold the current state, and
 * m_settings is only a cache of them that a watched change marks stale. Text boxes are registered
 * with m_guard, which can stop a tab change or a save. Page numbers 0 to 2 of load and save stand
 * for tabs 1 to 3.
 */
#include "reminders/forms/p_clock.h"

#include "platform/clock.h"
#include "platform/message_box.h"
#include "reminders/alarm_sounds.h"
#include "reminders/reminder_pages.h"
#include "shell/common/app_paths.h"
#include "shell/common/failure_text.h"
#include "shell/common/forms/box_guard.h"
#include "shell/common/forms/combo_focus_frame.h"
#include "shell/common/forms/digit_key_filter.h"
#include "shell/common/forms/fonts.h"
#include "shell/common/forms/labels.h"
#include "shell/common/forms/lines.h"
#include "shell/common/forms/live_label.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/forms/text_select_all.h"
#include "shell/common/forms/typed_text_rule.h"
#include "shell/common/image_list.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTimer>

#include <span>

namespace qm {

namespace {

// The texts of the pages: black, grey and the section titles.
const QColor kGrey(128, 128, 128);
const LabelLook kInk{.color = Qt::black};
// Copies kGrey while the program starts, so it must stay below kGrey in this file.
const LabelLook kGreyInk{.color = kGrey};
const LabelLook kSectionTitle{.color = QColor(0, 64, 128), .bold = true};

// No layout manages the pages, so the box is sized to its text here and the caller gives only the
// position.
QCheckBox* check(QWidget* parent, int x, int y, const QString& t)
{
    auto* c = new QCheckBox(t, parent);
    c->adjustSize();
    c->move(x, y);
    return c;
}

} // namespace

// The order of the steps matters: the controls are built first, then watched, then the sound lists
// are filled, and only then are the stored pages loaded into them.
pClock::pClock(
    const AppPaths& paths, const Clock& clock, AlarmSounds& sounds, MessageBoxService& messages, QWidget* parent)
    : PanelPage(QStringLiteral("pClock"), parent)
    , m_paths(paths)
    , m_clock(clock)
    , m_sounds(sounds)
    , m_messages(messages)
    , m_setFile(paths.setFilePath())
    , m_guard(new BoxGuard(messages, this))
{
    buildLeftPane();
    buildHeader();
    // Slot 0 is the left pane; slots 1 to 4 are the pages of tabs 0 to 3. They share one rectangle
    // and start hidden, so that cbnGoGo alone decides which one shows.
    for (int i = 1; i <= 4; ++i) {
        m_cbgPic[i] = new QWidget(this);
        m_cbgPic[i]->setGeometry(202, 20, 438, 357);
        m_cbgPic[i]->hide();
    }
    buildEventPage();
    buildStandardPage();
    buildCustomPage();
    buildAnniversaryPage();

    // Hidden holder: the sprite frame counters and the start time of the once-after alarm.
    auto* holder = new QWidget(this);
    holder->hide();
    new QLabel(QStringLiteral("熊猫标记"), holder);
    new QLabel(QStringLiteral("小狗标记"), holder);
    // This class only starts the timer. The alarms and the clock label run on it through whoever
    // connects to cTimer1().
    m_cTimer1 = new QTimer(this);
    m_cTimer1->setInterval(100);
    m_cTimer1->start();

    // Connects to the controls through their stored pointers, so it has to follow the page
    // builders; coming before the first load, it also lets the loaded values mark the cache stale.
    watchSettings();

    // cInitPanel
    cbnGoGo(0);
    // The lists must be filled before a page is loaded: setSound picks a sound by finding its name
    // among the items and would find nothing in an empty list.
    cFillSoundLists();
    // Tab 0 loads no settings, so the three settings pages are read here. Otherwise settings()
    // would give the builders' starting texts until the user opened each tab.
    for (int page = 0; page < 3; ++page)
        cLoadEventPage(page);
}

void pClock::buildLeftPane()
{
    m_cbgPic[0] = new QWidget(this);
    QWidget* pane = m_cbgPic[0];
    pane->setGeometry(0, 0, 158, 380);
    makePicture(pane, QPoint(17, 0), ImageList::picture(QStringLiteral("clock_title")));
    makeLine(pane, QRect(0, 24, 158, 1), kGrey);
    m_cbPic[0] = new AnimationLabel(pane);
    m_cbPic[0]->setGeometry(42, 36, 74, 95);
    m_cbPic[0]->setPixmap(ImageList::gImgLst(7));
    makePicture(pane, QPoint(0, 132), ImageList::picture(QStringLiteral("flower_strip")));
    const QPoint tabAt[] = {{41, 160}, {0, 188}, {83, 188}, {41, 217}};
    // The buttons' numbers are the tab numbers, captured by value for cbnGoGo; the caption
    // pictures are numbered the same way.
    for (int i = 0; i < 4; ++i) {
        m_cbnPic[i] = new SkinButton(20, 21, 22, QSize(75, 24), pane);
        m_cbnPic[i]->move(tabAt[i]);
        m_cbnPic[i]->setCaption(ImageList::picture(QStringLiteral("alarm_tab_%1").arg(i)));
        connect(m_cbnPic[i], &SkinButton::clicked, this, [this, i] { cbnGoGo(i); });
    }
    makeLabel(pane, QPoint(0, 247), QStringLiteral("§与时间赛跑"), {.color = QColor(0, 128, 128)});
    makeLabel(pane, QPoint(50, 263), QStringLiteral("您将变的更有效率§"), {.color = QColor(192, 64, 0)});
    m_cbPic[1] = new AnimationLabel(pane);
    m_cbPic[1]->setGeometry(0, 275, 158, 105);
    m_cbPic[1]->setContentsMargins(6, 0, 0, 0);
    m_cbPic[1]->setPixmap(ImageList::gImgLst(15));
}

void pClock::buildHeader()
{
    auto* strip = new QWidget(this);
    strip->setGeometry(202, 0, 438, 18);
    makePicture(strip, QPoint(346, 2), ImageList::picture(QStringLiteral("clock_icon")));
    m_ctvLab = new LiveLabel(strip, QRect(364, 4, 0, 0), QStringLiteral("12点30分00秒"), kInk);
    // Made last, so the line lies over the time and the icon, as it always has.
    m_cvLab[0] = makeHeader(strip, QStringLiteral("今日事件列表"), {.line = QRect(0, 17, 438, 1), .lineColour = kGrey});
}

void pClock::buildEventPage()
{
    QWidget* page = m_cbgPic[1];
    QLabel* top = makeLabel(page, QRect(0, 0, 438, 20), QString(), {.background = Qt::black});
    m_cvLab[1] = makeLabel(
        top, QRect(4, 3, 430, 14), QStringLiteral("2010年11月01日[农历庚寅年九月廿五]"), {.color = Qt::white});
    m_clbPic = makeLabel(page, QRect(0, 20, 438, 317), QString(), {.background = Qt::white});
    QLabel* bottom = makeLabel(page, QRect(0, 337, 438, 20), QString(), {.background = Qt::black});
    m_cvLab[2] = makeLabel(bottom,
                           QRect(0, 3, 434, 14),
                           QStringLiteral("时间就像海绵里的水，只要愿挤，总还是有的！"),
                           {.color = Qt::white, .alignment = Qt::AlignRight | Qt::AlignVCenter});
}

// Adds one sound row: label, list and play button, placed from the list's left edge. With x = 262
// the label starts at 226 and the button at 262 + 85 + 9 = 356. `i` is the slot in the control
// arrays and also the number handed to cQueueAlarmSound, so each number may be used for one row
// only.
QWidget* pClock::soundCombo(QWidget* page, int i, int x, int y)
{
    makeLabel(page, QPoint(x - 36, y + 2), QStringLiteral("铃声："), kInk);
    auto* frame = new ComboFocusFrame(QRect(x, y, 85, 18), page);
    m_csCmb[i] = frame->combo();
    m_csbPic[i] = frame->arrow();
    m_cbpPic[i] = new SkinButton(10, 11, 12, QSize(54, 24), page);
    m_cbpPic[i]->move(x + 85 + 9, y - 2);
    m_cbpPic[i]->setCaption(ImageList::picture(QStringLiteral("caption_play")));
    connect(m_cbpPic[i], &SkinButton::clicked, this, [this, i] { cQueueAlarmSound(i); });
    return frame;
}

// Makes one entry box and ties it to the rules of its kind: which keys it takes, how long its text
// may be, and the check the guard runs on it. `initial` is what the box holds until a page load
// replaces it.
QLineEdit* pClock::box(
    QWidget* page, BoxRules::Kind kind, int x, int y, int width, const QColor& background, const QString& initial)
{
    auto* e = new QLineEdit(initial, page);
    e->setGeometry(x, y, width, 16);
    e->setFrame(false);
    e->setStyleSheet(
        QStringLiteral("QLineEdit { background: %1; border: 1px solid #9f9f9f; padding: 0; }").arg(background.name()));
    // Every box selects its whole text when it gets the focus and on Enter; a box of numbers takes
    // digits only; every box is cut to its length on a whole character, typed or pasted.
    if (BoxRules::digitsOnly(kind)) {
        e->setAlignment(Qt::AlignCenter);
        new TextSelectAll(e, TextSelectAll::OnFocus);
        new DigitKeyFilter(e, BoxRules::maxLength(kind));
    } else {
        e->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
        new TextSelectAll(e, TextSelectAll::OnFocus | TextSelectAll::OnEnter);
        keepTypedText(e, [kind](const QString& t) { return BoxRules::filtered(kind, t); });
    }
    // boxError looks the kind up here, so the entry goes in before the guard is given the check.
    // The month box stays null except for day boxes, whose page builder sets it afterwards.
    m_boxes.insert(e, {kind, nullptr});
    m_guard->add(e, [this, e] { return boxError(e); });
    return e;
}

void pClock::buildStandardPage()
{
    using K = BoxRules::Kind;
    QWidget* page = m_cbgPic[2];
    makeLabel(page, QPoint(8, 5), QStringLiteral("1、自动报时"), kSectionTitle);
    m_csChk[0] = check(page, 20, 24, QStringLiteral("整点报时"));
    m_csChk[1] = check(page, 100, 24, QStringLiteral("半点报时"));
    soundCombo(page, 0, 262, 24);
    makeLabel(page, QPoint(20, 51), QStringLiteral("选择报时用的时间规则："), kGreyInk);
    const QString optionTexts[] = {QStringLiteral("12小时制"),
                                   QStringLiteral("24小时制"),
                                   QStringLiteral("提前一天"),
                                   QStringLiteral("提前三天"),
                                   QStringLiteral("提前五天"),
                                   QStringLiteral("提前一天"),
                                   QStringLiteral("提前三天"),
                                   QStringLiteral("提前五天")};
    // Three option groups, each in its own container box.
    const struct
    {
        // `first` is the slot of the group's first option in m_csOpt and in optionTexts. The third
        // group, with first 5 and count 3, takes slots 5, 6 and 7.
        int first, count, x, y;
    } groups[] = {{0, 2, 158, 50}, {2, 3, 150, 126}, {5, 3, 150, 186}};
    for (int g = 0; g < 3; ++g) {
        // Radio buttons under one parent exclude each other by default; a container and a button
        // group for each set keep the three choices independent. The width follows the count: 164
        // for two options, 246 for three.
        auto* container = new QWidget(page);
        container->setGeometry(groups[g].x, groups[g].y, 82 * groups[g].count, 18);
        m_optGroups[g] = new QButtonGroup(container);
        for (int k = 0; k < groups[g].count; ++k) {
            const int i = groups[g].first + k;
            m_csOpt[i] = new QRadioButton(optionTexts[i], container);
            m_csOpt[i]->setGeometry(82 * k, 0, 80, 18);
            // The id is the slot number over all groups, not the place within the group.
            // checkedId() thus gives 0 or 1 for the time rule, 2 to 4 for birthdays and 5 to 7 for
            // festivals, and writeControls looks the buttons up by the same ids.
            m_optGroups[g]->addButton(m_csOpt[i], i);
        }
    }
    makeLabel(page, QPoint(330, 51), QStringLiteral("-->"), kGreyInk);
    auto* cbnLab = makeLabel(page, QPoint(356, 51), QStringLiteral("现在报时"), {.color = Qt::red});
    cbnLab->setCursor(Qt::PointingHandCursor);
    // A plain label has no click signal, so its mouse events come through eventFilter, which knows
    // it by the object name set below. Changing the name in one place only would make the label
    // dead.
    cbnLab->installEventFilter(this);
    cbnLab->setObjectName(QStringLiteral("cbnLab"));
    makeLine(page, QRect(8, 74, 422, 1), QColor(0x99, 0xCC, 0xFF));

    makeLabel(page, QPoint(8, 81), QStringLiteral("2、特殊事件提醒"), kSectionTitle);
    m_csChk[2] = check(page, 20, 100, QStringLiteral("生日提醒"));
    makeLabel(page, QPoint(100, 101), QStringLiteral("(另须在通讯录中勾选)"), kGreyInk);
    soundCombo(page, 1, 262, 100);
    makeLabel(page, QPoint(20, 127), QStringLiteral("设置提前闹铃的时间："), kGreyInk);
    m_csChk[3] = check(page, 20, 160, QStringLiteral("节日提醒"));
    makeLabel(page, QPoint(100, 161), QStringLiteral("(公历/农历节日提醒)"), kGreyInk);
    soundCombo(page, 2, 262, 160);
    makeLabel(page, QPoint(20, 187), QStringLiteral("设置提前闹铃的时间："), kGreyInk);
    makeLine(page, QRect(8, 210, 422, 1), QColor(0xFF, 0xCC, 0x99));

    makeLabel(page, QPoint(8, 217), QStringLiteral("3、重复闹铃事件"), kSectionTitle);
    makeLabel(page, QPoint(20, 237), QStringLiteral("设置日期和时间："), kGreyInk);
    const QColor green(192, 255, 192);
    m_csTxt[0] = box(page, K::Hour, 124, 236, 24, green, QStringLiteral("17"));
    makeLabel(page, QPoint(150, 237), QStringLiteral("点"), kInk);
    m_csTxt[1] = box(page, K::Minute, 166, 236, 24, green, QStringLiteral("30"));
    makeLabel(page, QPoint(192, 237), QStringLiteral("分"), kInk);
    soundCombo(page, 3, 262, 236);
    auto* strip = new QFrame(page);
    strip->setGeometry(20, 262, 350, 21);
    strip->setStyleSheet(QStringLiteral("QFrame { border: 1px solid #9f9f9f; }"));
    const QString days[] = {QStringLiteral("周日"),
                            QStringLiteral("周一"),
                            QStringLiteral("周二"),
                            QStringLiteral("周三"),
                            QStringLiteral("周四"),
                            QStringLiteral("周五"),
                            QStringLiteral("周六")};
    // The slot stays the weekday number, and only the position is turned: slot 1 (Monday) gives (1
    // + 6) % 7 = 0 and stands at x = 26, slot 0 (Sunday) gives 6 and stands at 26 + 49 * 6 = 320.
    for (int i = 0; i < 7; ++i) // Sunday stands last, on the right
        m_ctChk[i] = check(page, 26 + 49 * ((i + 6) % 7), 264, days[i]);
    makeLabel(page, QPoint(20, 291), QStringLiteral("噢铃提示文字："), kGreyInk);
    m_cvTxt[0] = box(page, K::Text, 112, 290, 258, QColor(192, 255, 255), QStringLiteral("好好上班，天天回家！"));

    makePicture(page, QPoint(8, 334), ImageList::picture(QStringLiteral("alarm_sprig_0")));
    // Each settings page owns two neighbouring slots, the even one for save and the odd one for
    // reset. Captions and click handlers are added at the end of buildAnniversaryPage, when all
    // six buttons exist.
    for (int b : {1, 0}) {
        m_cbmPic[b] = new SkinButton(10, 11, 12, QSize(54, 24), page);
        m_cbmPic[b]->move(b == 1 ? 324 : 384, 332);
    }
}

void pClock::buildCustomPage()
{
    using K = BoxRules::Kind;
    QWidget* page = m_cbgPic[3];
    makeLabel(page, QPoint(8, 5), QStringLiteral("1、临时事件设置"), kSectionTitle);
    makeLabel(page, QPoint(20, 25), QStringLiteral("此类别为临时设置，软件退出即清除！"), kGreyInk);
    soundCombo(page, 4, 262, 24);

    const QColor green(192, 255, 192), yellow(255, 255, 192), orange(255, 224, 192);
    m_csChk[4] = check(page, 20, 46, QStringLiteral("开启"));
    makeLabel(page, QPoint(70, 49), QStringLiteral("从"), kInk);
    m_csTxt[2] = box(page, K::Hour, 86, 48, 22, green, QStringLiteral("08"));
    makeLabel(page, QPoint(110, 49), QStringLiteral("点"), kInk);
    m_csTxt[3] = box(page, K::Minute, 126, 48, 22, green, QStringLiteral("30"));
    makeLabel(page, QPoint(150, 49), QStringLiteral("分开始，每隔"), kInk);
    m_cgTxt[0] = box(page, K::MinuteCount, 226, 48, 28, green, QStringLiteral("50"));
    makeLabel(page, QPoint(256, 49), QStringLiteral("分钟响铃一次。"), kInk);
    makeLabel(page, QPoint(38, 67), QStringLiteral("提示文字："), kGreyInk);
    m_cvTxt[1] = box(page, K::Text, 100, 66, 270, green, QStringLiteral("保护视力，注意健康！"));

    m_csChk[5] = check(page, 20, 90, QStringLiteral("开启"));
    // Uses clicked and not toggled, so setChecked from code leaves the start time alone. The time
    // is taken on every click, whether it sets or clears the tick.
    connect(m_csChk[5], &QCheckBox::clicked, this, [this] {
        m_csvLab->setText(m_clock.now().time().toString(QStringLiteral("HH:mm:ss")));
    });
    makeLabel(page, QPoint(70, 93), QStringLiteral("从现在开始"), kInk);
    m_cgTxt[1] = box(page, K::MinuteCount, 138, 92, 28, yellow, QStringLiteral("30"));
    makeLabel(page, QPoint(168, 93), QStringLiteral("分钟后响铃。"), kInk);
    // Never shown: the label only stores the start time of the alarm in the row above, where
    // readSettings picks it up. It holds this placeholder until the box is first clicked, then a
    // time with seconds.
    m_csvLab = new QLabel(QStringLiteral("00:00"), page);
    m_csvLab->move(300, 92);
    m_csvLab->hide();
    makeLabel(page, QPoint(38, 111), QStringLiteral("提示文字："), kGreyInk);
    m_cvTxt[2] = box(page, K::Text, 100, 110, 270, yellow, QStringLiteral("您设定的时间到了！"));

    m_csChk[6] = check(page, 20, 134, QStringLiteral("开启"));
    makeLabel(page, QPoint(70, 137), QStringLiteral("在"), kInk);
    m_csTxt[4] = box(page, K::Hour, 86, 136, 22, orange, QStringLiteral("11"));
    makeLabel(page, QPoint(110, 137), QStringLiteral("点"), kInk);
    m_csTxt[5] = box(page, K::Minute, 126, 136, 22, orange, QStringLiteral("30"));
    makeLabel(page, QPoint(150, 137), QStringLiteral("分响铃。"), kInk);
    makeLabel(page, QPoint(38, 155), QStringLiteral("提示文字："), kGreyInk);
    m_cvTxt[3] = box(page, K::Text, 100, 154, 270, orange, QStringLiteral("您设定的时间到了！"));
    makeLine(page, QRect(8, 176, 422, 1), QColor(0x99, 0xCC, 0xFF));

    makeLabel(page, QPoint(8, 183), QStringLiteral("2、日程事件设置"), kSectionTitle);
    makeLabel(page, QPoint(20, 201), QStringLiteral("设置后请保存，请经常查看事件列表！"), kGreyInk);
    soundCombo(page, 5, 262, 200);
    const QColor rows[] = {{192, 255, 192}, {255, 192, 255}, {192, 255, 255}, {255, 192, 192}, {192, 192, 255}};
    // Schedule rows follow the temporary alarms in the shared arrays. Row k uses m_csChk[7 + k],
    // m_csTxt[6 + 2k] and [7 + 2k], and m_cvTxt[4 + k]; the last row, k = 4, has tick box 11,
    // number boxes 14 and 15, and text 8. readSettings and writeControls repeat this arithmetic
    // and must change with it.
    for (int k = 0; k < 5; ++k) {
        const int y = 224 + 20 * k;
        m_csChk[7 + k] = check(page, 20, y - 1, QStringLiteral("开启"));
        makeLabel(page, QPoint(70, y + 1), QStringLiteral("在"), kInk);
        m_csTxt[6 + 2 * k] = box(page, K::Month, 86, y, 22, rows[k], QStringLiteral("11"));
        makeLabel(page, QPoint(110, y + 1), QStringLiteral("月"), kInk);
        m_csTxt[7 + 2 * k] = box(page, K::Day, 126, y, 22, rows[k], QStringLiteral("01"));
        // Links the day box to the month box of its row, so that boxError can hand the month to
        // the rule that checks the day.
        m_boxes[m_csTxt[7 + 2 * k]].monthBox = m_csTxt[6 + 2 * k];
        makeLabel(page, QPoint(150, y + 1), QStringLiteral("日"), kInk);
        m_cvTxt[4 + k] = box(page, K::Text, 170, y, 250, rows[k], QStringLiteral("您有重要的事情！"));
    }

    makePicture(page, QPoint(8, 334), ImageList::picture(QStringLiteral("alarm_sprig_1")));
    for (int b : {3, 2}) {
        m_cbmPic[b] = new SkinButton(10, 11, 12, QSize(54, 24), page);
        m_cbmPic[b]->move(b == 3 ? 322 : 382, 333);
    }
}

void pClock::buildAnniversaryPage()
{
    using K = BoxRules::Kind;
    QWidget* page = m_cbgPic[4];
    makeLabel(page, QPoint(0, 7), QStringLiteral("※※轻轻一点鼠标※※重要时刻时时提醒※※"), {.color = QColor(0, 0, 255)});
    soundCombo(page, 6, 290, 6);
    const QColor rows[] = {
        {192, 255, 192}, {255, 255, 192}, {255, 192, 192}, {192, 255, 255}, {255, 224, 192}, {255, 192, 255}};
    // Four boxes a row in m_cjTxt: year, month, day and memo at 4k to 4k + 3, so the last row (k =
    // 5) holds slots 20 to 23. readSettings and writeControls count the same way.
    for (int k = 0; k < 6; ++k) {
        const int y = 30 + 20 * k;
        m_cjChk[k] = check(page, 10, y - 1, QStringLiteral("设置"));
        makeLabel(page, QPoint(62, y + 1), QStringLiteral("在"), kInk);
        m_cjTxt[4 * k] = box(page, K::Year, 78, y, 36, rows[k], QStringLiteral("2010"));
        makeLabel(page, QPoint(116, y + 1), QStringLiteral("年"), kInk);
        m_cjTxt[4 * k + 1] = box(page, K::Month, 132, y, 22, rows[k], QStringLiteral("11"));
        makeLabel(page, QPoint(156, y + 1), QStringLiteral("月"), kInk);
        m_cjTxt[4 * k + 2] = box(page, K::Day, 172, y, 22, rows[k], QStringLiteral("01"));
        m_boxes[m_cjTxt[4 * k + 2]].monthBox = m_cjTxt[4 * k + 1];
        makeLabel(page, QPoint(196, y + 1), QStringLiteral("日"), kInk);
        m_cjTxt[4 * k + 3] = box(page, K::Memo, 214, y, 216, rows[k], QStringLiteral("今天是个重要的日子！"));
    }
    makePicture(page, QPoint(0, 158), ImageList::picture(QStringLiteral("anniversary_picture")));
    for (int b : {5, 4}) {
        m_cbmPic[b] = new SkinButton(10, 11, 12, QSize(54, 24), page);
        m_cbmPic[b]->move(b == 5 ? 322 : 382, 333);
    }
    // Reaches the buttons of all three settings pages, so this builder has to run after the other
    // two.
    for (int b = 0; b < 6; ++b) {
        m_cbmPic[b]->setCaption(
            ImageList::picture(b % 2 == 0 ? QStringLiteral("caption_save") : QStringLiteral("caption_reset")));
        connect(m_cbmPic[b], &SkinButton::clicked, this, [this, b] { cRunPageButton(b); });
    }
}

// Shows one tab, unless the number is out of range or the guard refuses to leave the present one;
// in both cases nothing changes. Opening a settings tab reads its page from the file again, so
// entries that were not saved are replaced by the stored ones.
void pClock::cbnGoGo(int index)
{
    // The range test stands first, so a wrong number does not set off the guard's check.
    if (index < 0 || index > 3 || !m_guard->allowLeave())
        return;
    for (int i = 0; i < 4; ++i) {
        const bool chosen = i == index;
        m_cbnPic[i]->paintFace(chosen ? SkinButton::Face::Pressed : SkinButton::Face::Normal);
        // The open tab's button is disabled, so a second click cannot reload the page over what is
        // being typed.
        m_cbnPic[i]->setEnabled(!chosen);
        m_cbgPic[i + 1]->setVisible(chosen);
    }
    m_tab = index;
    const QString titles[] = {QStringLiteral("今日事件列表"),
                              QStringLiteral("标准事件设置"),
                              QStringLiteral("自定义事件设置"),
                              QStringLiteral("纪念日设置")};
    m_cvLab[0]->setText(titles[index]);
    // Tab 0 is the event list and has no stored page; tabs 1 to 3 load pages 0 to 2.
    if (index > 0)
        cLoadEventPage(index - 1);
}

// Serves the save and reset buttons of all settings pages: half the index is the page, and an odd
// index means reset. Index 3 reloads page 1, while index 4 checks the boxes in m_cbgPic[4], saves
// page 2 and returns to the event list.
void pClock::cRunPageButton(int index)
{
    if (index < 0 || index > 5)
        return;
    const int page = index / 2;
    if (index % 2 == 1) {
        if (m_guard->allowLeave())
            cLoadEventPage(page);
        return;
    }
    // Nothing is written while a box of the page is rejected.
    if (!m_guard->checkAll(m_cbgPic[page + 2]))
        return;
    (void)cSaveEventPage(page);
    // Sent after the save, so a listener that rebuilds the list finds the new values in the file.
    // It is sent after a failed save too, which cSaveEventPage has by then reported to the user.
    emit eventListOutdated();
    cbnGoGo(0);
}

// Gives all sound lists the same items and keeps them in m_soundItems, which each page load passes
// on. It leaves every list without a selection, so the pages have to be loaded afterwards to
// choose their sounds again.
void pClock::cFillSoundLists()
{
    m_soundItems = ReminderPages::soundFiles(m_paths.file(QStringLiteral("Sound")));
    for (QComboBox* c : m_csCmb) {
        c->clear();
        c->addItems(m_soundItems);
        // Adding items to an empty combo box selects the first one; without this line a page with
        // no stored sound would seem to have chosen it.
        c->setCurrentIndex(-1);
    }
}

// Fills one page from the file; a number outside 0 to 2 is ignored. The controls of the other
// pages are left as they are.
void pClock::cLoadEventPage(int page)
{
    if (page < 0 || page > 2)
        return;
    // A copy, since load works on it and the cached settings may change only by being read from
    // the controls again.
    ReminderSettings s = settings();
    // A failed write-back of a retired row leaves it ticked in the file; the next load retires
    // it again. The page shows it retired either way.
    (void)ReminderPages::load(m_setFile, page, s, m_soundItems, m_clock.today());
    writeControls(s, page);
}

// Stores one page as its controls stand and does not check the boxes itself; cRunPageButton does
// that first. A failure is shown to the user here and also returned, so a caller need not report
// it again.
SetFile::Status pClock::cSaveEventPage(int page)
{
    SetFile::Status status = ReminderPages::save(m_setFile, page, settings(), m_clock.today());
    if (!status)
        m_messages.inform(failureTitle(), status.error);
    return status;
}

// Queues the sound chosen in list `i`, saved or not. With no selection an empty name is passed,
// the same value readSettings gives for such a list.
void pClock::cQueueAlarmSound(int i)
{
    if (i < 0 || i >= SoundListCount)
        return;
    const QComboBox* c = m_csCmb[i];
    m_sounds.queueAlarmSound(i, c->currentIndex() >= 0 ? c->currentText() : QString());
}

// Marks the cached settings stale whenever a control they are read from changes, by the user or
// from code. A control newly added to readSettings must be connected here as well, or settings()
// will go on giving its old value.
void pClock::watchSettings()
{
    const auto outdated = [this] { m_settingsRead = false; };
    // Spans let arrays of different lengths share one loop.
    for (const auto& boxes : {std::span<QCheckBox* const>(m_csChk),
                              std::span<QCheckBox* const>(m_ctChk),
                              std::span<QCheckBox* const>(m_cjChk)})
        for (QCheckBox* c : boxes)
            connect(c, &QAbstractButton::toggled, this, outdated);
    for (QRadioButton* r : m_csOpt)
        connect(r, &QAbstractButton::toggled, this, outdated);
    for (const auto& edits : {std::span<QLineEdit* const>(m_csTxt),
                              std::span<QLineEdit* const>(m_cgTxt),
                              std::span<QLineEdit* const>(m_cvTxt),
                              std::span<QLineEdit* const>(m_cjTxt)})
        for (QLineEdit* e : edits)
            connect(e, &QLineEdit::textChanged, this, outdated);
    for (QComboBox* c : m_csCmb) {
        // readSettings looks at both the index and the text of a list, so a change of either
        // counts.
        connect(c, &QComboBox::currentIndexChanged, this, outdated);
        connect(c, &QComboBox::currentTextChanged, this, outdated);
    }
}

// Gives the settings as the controls show them, saved or not. The drivers ask at every 100 ms
// tick, so the controls are read again only after a change. The reference is to the cache, which a
// later call may overwrite; a caller that needs the values to stay has to copy them.
const ReminderSettings& pClock::settings() const
{
    // The once-alarm's start time is a label, which tells no change: it is compared each time.
    if (!m_settingsRead || m_settings.temporary.onceStart != m_csvLab->text()) {
        m_settings = readSettings();
        m_settingsRead = true;
    }
    return m_settings;
}

// Collects all pages from the controls, not only the visible one. Texts are taken as typed,
// without a check, so a number may be empty or out of range while the user is still editing.
ReminderSettings pClock::readSettings() const
{
    ReminderSettings s;
    StandardEventPage& p = s.standard;
    p.chimeOnHour = m_csChk[0]->isChecked();
    p.chimeOnHalfHour = m_csChk[1]->isChecked();
    // checkedId() is -1 when no option of the group is chosen; writeControls turns such a value
    // back into a group without a choice.
    p.timeRule = m_optGroups[0]->checkedId();
    p.birthdayOn = m_csChk[2]->isChecked();
    p.birthdayOption = m_optGroups[1]->checkedId();
    p.festivalOn = m_csChk[3]->isChecked();
    p.festivalOption = m_optGroups[2]->checkedId();
    for (int i = 0; i < 7; ++i)
        p.weekDays[i] = m_ctChk[i]->isChecked();
    p.weekHour = m_csTxt[0]->text();
    p.weekMinute = m_csTxt[1]->text();
    p.weekText = m_cvTxt[0]->text();

    TemporaryAlarms& t = s.temporary;
    t.everyOn = m_csChk[4]->isChecked();
    t.everyHour = m_csTxt[2]->text();
    t.everyMinute = m_csTxt[3]->text();
    t.everyMinutes = m_cgTxt[0]->text();
    t.everyText = m_cvTxt[1]->text();
    t.onceOn = m_csChk[5]->isChecked();
    t.onceMinutes = m_cgTxt[1]->text();
    t.onceText = m_cvTxt[2]->text();
    t.onceStart = m_csvLab->text();
    t.atOn = m_csChk[6]->isChecked();
    t.atHour = m_csTxt[4]->text();
    t.atMinute = m_csTxt[5]->text();
    t.atText = m_cvTxt[3]->text();

    // The same slots as in buildCustomPage: row 2 reads tick box 9, month box 10, day box 11 and
    // text 6.
    for (int k = 0; k < ScheduleRowCount; ++k)
        s.schedule[k] = {m_csChk[7 + k]->isChecked(),
                         m_csTxt[6 + 2 * k]->text(),
                         m_csTxt[7 + 2 * k]->text(),
                         m_cvTxt[4 + k]->text()};
    for (int j = 0; j < AnniversaryRowCount; ++j)
        s.anniversaries[j] = {m_cjChk[j]->isChecked(),
                              m_cjTxt[4 * j]->text(),
                              m_cjTxt[4 * j + 1]->text(),
                              m_cjTxt[4 * j + 2]->text(),
                              m_cjTxt[4 * j + 3]->text()};
    // A list without a selection gives an empty name, whatever text it shows.
    for (int i = 0; i < SoundListCount; ++i)
        s.sounds[i] = m_csCmb[i]->currentIndex() >= 0 ? m_csCmb[i]->currentText() : QString();
    return s;
}

// Selects the item whose whole text equals `name`. MatchFixedString alone ignores case, hence the
// second flag. A name that is not in the list leaves the selection as it was.
void pClock::setSound(int i, const QString& name)
{
    const int at = m_csCmb[i]->findText(name, Qt::MatchFixedString | Qt::MatchCaseSensitive);
    if (at >= 0)
        m_csCmb[i]->setCurrentIndex(at);
}

// Puts the stored part of one page into its controls. For page 1 that is the schedule rows and two
// sounds: the boxes of the temporary alarms are not touched, so those alarms survive a reset or a
// reopening of the tab.
void pClock::writeControls(const ReminderSettings& s, int page)
{
    // Chooses the option with the given id in a group. An id the group does not have, such as -1,
    // clears the choice; birthday ids run from 2 to 4, so 0 would clear that group too.
    auto selectIn = [this](int group, int id) {
        QButtonGroup* g = m_optGroups[group];
        if (QAbstractButton* b = g->button(id)) {
            b->setChecked(true);
        } else if (g->checkedButton()) {
            // An exclusive group does not let its checked button be cleared, so the rule is lifted
            // for that one step and then set again.
            g->setExclusive(false);
            g->checkedButton()->setChecked(false);
            g->setExclusive(true);
        }
    };
    if (page == 0) {
        const StandardEventPage& p = s.standard;
        m_csChk[0]->setChecked(p.chimeOnHour);
        m_csChk[1]->setChecked(p.chimeOnHalfHour);
        selectIn(0, p.timeRule);
        m_csChk[2]->setChecked(p.birthdayOn);
        selectIn(1, p.birthdayOption);
        m_csChk[3]->setChecked(p.festivalOn);
        selectIn(2, p.festivalOption);
        for (int i = 0; i < 7; ++i)
            m_ctChk[i]->setChecked(p.weekDays[i]);
        m_csTxt[0]->setText(p.weekHour);
        m_csTxt[1]->setText(p.weekMinute);
        m_cvTxt[0]->setText(p.weekText);
        for (int i : {SoundChime, SoundBirthday, SoundFestival, SoundWeekAlarm})
            setSound(i, s.sounds[i]);
    } else if (page == 1) {
        for (int k = 0; k < ScheduleRowCount; ++k) {
            const ScheduleRow& row = s.schedule[k];
            m_csChk[7 + k]->setChecked(row.on);
            m_csTxt[6 + 2 * k]->setText(row.month);
            m_csTxt[7 + 2 * k]->setText(row.day);
            m_cvTxt[4 + k]->setText(row.text);
        }
        setSound(SoundTemporary, s.sounds[SoundTemporary]);
        setSound(SoundSchedule, s.sounds[SoundSchedule]);
    } else if (page == 2) {
        // Row j fills slots 4j to 4j + 3 in the order year, month, day, memo.
        for (int j = 0; j < AnniversaryRowCount; ++j) {
            const AnniversaryRow& row = s.anniversaries[j];
            m_cjChk[j]->setChecked(row.on);
            m_cjTxt[4 * j]->setText(row.year);
            m_cjTxt[4 * j + 1]->setText(row.month);
            m_cjTxt[4 * j + 2]->setText(row.day);
            m_cjTxt[4 * j + 3]->setText(row.memo);
        }
        setSound(SoundAnniversary, s.sounds[SoundAnniversary]);
    }
}

void pClock::cCheckBox(QLineEdit* box)
{
    (void)m_guard->check(box);
}

// The check the guard holds for each box: returns the message for a rejected text, or nothing when
// it is accepted. The rule may also hand back a changed text, which is written into the box in
// either case.
std::optional<QString> pClock::boxError(QLineEdit* box)
{
    const BoxInfo info = m_boxes.value(box);
    // Only day boxes have a month box; the other kinds are checked with an empty month.
    const QString month = info.monthBox ? info.monthBox->text() : QString();
    const BoxRules::Outcome o = BoxRules::check(info.kind, box->text(), month, m_clock.today().year());
    // Setting an equal text again would still move the cursor and drop the selection, so it is
    // written only when it differs.
    if (o.text != box->text())
        box->setText(o.text);
    if (o.error.isEmpty())
        return std::nullopt;
    return o.error;
}

// Turns a mouse release on the red label into a spoken time and ends the event there; other events
// go on to the base class.
bool pClock::eventFilter(QObject* watched, QEvent* event)
{
    if (watched->objectName() == QLatin1String("cbnLab") && event->type() == QEvent::MouseButtonRelease) {
        // Follows the option as it stands on the page, saved or not. With neither time rule chosen
        // the 24-hour style is used.
        m_sounds.speakCurrentTime(m_csOpt[0]->isChecked() ? HourStyle::TwelveHour : HourStyle::TwentyFourHour);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace qm
