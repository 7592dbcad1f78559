// The tools page (page 0): the launcher links, the stopwatch, the clock line and the timed
// shutdown's boxes.
#include "reminders/box_rules.h"
#include "settings/forms/p_set_up.h"
#include "settings/tool_launcher.h"
#include "shell/common/forms/box_guard.h"
#include "shell/common/forms/digit_key_filter.h"
#include "shell/common/forms/labels.h"
#include "shell/common/forms/live_label.h"
#include "shell/common/forms/text_select_all.h"

#include <QCheckBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>

namespace qm {

namespace {

const LabelLook kInk{.color = Qt::black};
const LabelLook kLink{.color = Qt::blue};

QFrame* box(QWidget* parent, QRect geometry)
{
    auto* f = new QFrame(parent);
    f->setGeometry(geometry);
    f->setFrameStyle(QFrame::Box | QFrame::Plain);
    QPalette pal = f->palette();
    pal.setColor(QPalette::WindowText, QColor(0xa0, 0xa0, 0xa0));
    f->setPalette(pal);
    return f;
}

} // namespace

void pSetUp::buildToolsPage()
{
    QWidget* page = m_sbgPic[0];
    m_svLab[1] =
        new LiveLabel(page, QRect(300, 6, 130, 14), QStringLiteral("[12点30分00秒]"), {.color = QColor(0, 64, 128)});
    const auto link = [this](QWidget* parent, int i, QPoint at, const QString& caption) {
        m_sBtnLab[static_cast<std::size_t>(i)] = makeLabel(parent, at, caption, kLink);
        m_sBtnLab[static_cast<std::size_t>(i)]->setCursor(Qt::PointingHandCursor);
        m_sBtnLab[static_cast<std::size_t>(i)]->installEventFilter(this);
    };

    // The box of the timed shutdown, with the stopwatch and the colour picker.
    box(page, QRect(8, 34, 422, 96));
    m_sChk0 = new QCheckBox(QStringLiteral("定时关机"), page);
    m_sChk0->setGeometry(20, 44, 80, 18);
    m_sText[0] = timeBox(page, 0, QRect(106, 45, 24, 16), QStringLiteral("18"));
    makeLabel(page, QPoint(133, 46), QStringLiteral("点"), kInk);
    m_sText[1] = timeBox(page, 1, QRect(150, 45, 24, 16), QStringLiteral("30"));
    makeLabel(page, QPoint(177, 46), QStringLiteral("分"), kInk);

    makeLabel(page, QPoint(20, 74), QStringLiteral("秒表-"), kInk);
    m_svLab[0] = new LiveLabel(page, QRect(56, 74, 60, 14), QStringLiteral("00:00.0"), {.color = QColor(192, 0, 0)});
    for (LiveLabel* l : m_svLab)
        l->setBlitterSource(m_s.blitters);
    makeLabel(page, QPoint(116, 74), QStringLiteral("-"), kInk);
    link(page, 1, QPoint(124, 74), QStringLiteral("开始"));
    makeLabel(page, QPoint(150, 74), QStringLiteral("/"), kInk);
    link(page, 0, QPoint(158, 74), QStringLiteral("清零"));
    makeLabel(page, QPoint(184, 74), QStringLiteral("-"), kInk);

    makeLabel(page, QPoint(20, 102), QStringLiteral("RGB屏幕颜色拾取器----"), kInk);
    link(page, 2, QPoint(166, 102), QStringLiteral("打开"));

    // The system's own tools in two framed boxes.
    makeLabel(page, QPoint(8, 146), QStringLiteral("※以下为系统自带※"), {.color = QColor(0, 64, 128), .bold = true});
    const char16_t* rows[] = {u"计算器(calc)---------",
                              u"画图(mspaint)--------",
                              u"记事本(notepad)------",
                              u"DirectX诊断工具 -----",
                              u"音量控制器(sndvol)---",
                              u"任务管理器(taskmgr)--",
                              u"注册表编辑器 --------"};
    box(page, QRect(8, 166, 206, 120));
    box(page, QRect(224, 166, 206, 120));
    for (int r = 0; r < 7; ++r) {
        const int x = r < 4 ? 18 : 234;
        const int y = 178 + (r < 4 ? r : r - 4) * 26;
        makeLabel(page, QPoint(x, y), QString::fromUtf16(rows[r]), kInk);
        link(page, 3 + r, QPoint(x + 150, y), QStringLiteral("打开"));
    }
    makeLabel(page,
              QRect(8, 330, 422, 20),
              QStringLiteral("每天前进一小步，人生跨出一大步。"),
              {.color = QColor(0, 128, 128), .alignment = Qt::AlignHCenter | Qt::AlignVCenter});
}

QLineEdit* pSetUp::timeBox(QWidget* page, int i, QRect geometry, const QString& text)
{
    auto* e = new QLineEdit(text, page);
    e->setGeometry(geometry);
    e->setAlignment(Qt::AlignCenter);
    e->setMaxLength(2);
    // The whole text on the focus and a double-click; digits only, typed or pasted; Enter selects
    // the whole text.
    new TextSelectAll(e, TextSelectAll::OnFocus | TextSelectAll::OnDoubleClick);
    new DigitKeyFilter(e, 2);
    const BoxRules::Kind kind = i == 0 ? BoxRules::Kind::Hour : BoxRules::Kind::Minute;
    m_guard->add(e, [e, kind]() -> std::optional<QString> {
        const BoxRules::Outcome o = BoxRules::check(kind, e->text());
        if (!o.error.isEmpty())
            return o.error;
        if (o.text != e->text())
            e->setText(o.text);
        return std::nullopt;
    });
    return e;
}

void pSetUp::sBtnLabClick(int i)
{
    ensureBuilt();
    switch (i) {
    case 0:
        m_stopwatch.reset();
        m_svLab[0]->setText(m_stopwatch.text());
        break;
    case 1:
        if (m_stopwatch.toggle())
            m_sTimer2->start();
        else
            m_sTimer2->stop();
        m_sBtnLab[1]->setText(m_stopwatch.caption());
        break;
    default:
        m_launcher->launch(i);
        break;
    }
}

void pSetUp::sTimer2Tick()
{
    ensureBuilt();
    m_stopwatch.tick();
    m_svLab[0]->setText(m_stopwatch.text());
}

} // namespace qm
