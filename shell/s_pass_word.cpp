/*
 * Shows a greeting page with a password row at its foot and checks what is typed there. Enter in
 * the box and a left-button release on the login label both lead to PwdFp(), which hands the text
 * and the whole-window lock state to the password check. Success resets the lock mark in the
 * shared MainState and hides the page. An empty or wrong entry brings a message and leaves the
 * page up with its box cleared and focused.
 */
#include "shell/s_pass_word.h"

#include "platform/message_box.h"
#include "shell/common/failure_text.h"
#include "shell/common/forms/fonts.h"
#include "shell/common/forms/labels.h"
#include "shell/common/forms/lines.h"
#include "shell/common/forms/text_select_all.h"
#include "shell/common/security/password_check.h"
#include "shell/main_state.h"

#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace qm {

sPassWord::sPassWord(const PasswordCheck& check,
                     MainState& state,
                     MessageBoxService& messages,
                     const QString& initialPassword,
                     const QString& version,
                     QWidget* parent)
    : PanelPage(QStringLiteral("sPassWord"), parent)
    , m_check(check)
    , m_state(state)
    , m_messages(messages)
{
    setFont(pixelFont(FontName::Song, 12));

    // Left column: title, side picture, separator, and a link label that opens nothing.
    auto* side = new QFrame(this);
    // Made before the title and the separator, since later siblings stack above earlier ones. It
    // fills x 0 to 157, and the separator stands at 158.
    side->setGeometry(0, 0, 158, 380);
    side->setStyleSheet(
        QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d8ecf4, stop:1 #ffffff);"));
    const QColor teal(0, 0x80, 0x80);
    makeLabel(this,
              QRect(10, 20, 140, 30),
              QStringLiteral("Quillmoor"),
              {.color = teal, .font = pixelFont(FontName::Song, 20, true)});
    makeLine(this, QRect(158, 0, 1, 380), QColor(0x9f, 0x9f, 0x9f));
    makeLabel(this, QRect(10, 356, 140, 14), QStringLiteral("Quillmoor"), {.color = Qt::blue});

    auto* pbPic = new QWidget(this);
    // Everything placed in pbPic counts from its own corner: the password box at x 188 lies at 202
    // + 188 = 390 on the page.
    pbPic->setGeometry(202, 0, 438, 380);
    makeLabel(
        pbPic, QRect(0, 0, 200, 16), QStringLiteral("感谢您使用[Quillmoor]"), {.font = pointFont(FontName::Hei, 12)});
    makeLabel(pbPic, QRect(0, 24, 438, 20), QString(), {.background = teal});
    makeLabel(pbPic, QPoint(8, 56), QStringLiteral("软件名称：Quillmoor"), {.color = teal});
    makeLabel(pbPic, QPoint(8, 78), QStringLiteral("软件版本：") + version, {.color = teal});
    makeLabel(pbPic, QPoint(8, 100), QStringLiteral("运行环境：WindowsXP/2000/2003"), {.color = teal});
    makeLabel(pbPic,
              QPoint(4, 258),
              QStringLiteral("如果您在使用本软件的过程中发现什么问题或有什么建议，欢迎您及时告诉我们。"),
              {.color = QColor(0, 0x80, 0)});
    makeLabel(pbPic, QPoint(8, 280), QStringLiteral("相关事项："), {.color = QColor(0xc0, 0, 0xc0)});
    makeLabel(
        pbPic, QPoint(32, 296), QStringLiteral("1、建议您使用1024*768或以上的显示屏分辨率，以达到较好的显示效果！"));
    makeLabel(
        pbPic, QPoint(32, 312), QStringLiteral("2、本软件在WinXP系统上测试通过,其它操作系统暂不确定能否正常运行。"));
    makeLabel(
        pbPic, QPoint(32, 328), QStringLiteral("3、本软件为绿色免安装软件，直接拷贝即可使用，无插件、无网络连接。"));

    // This band must come before the row's labels and box, or it would cover them. It spans y 352
    // to 371; the box, 14 high from 355, ends at 368 inside it.
    makeLabel(pbPic, QRect(0, 352, 438, 20), QString(), {.background = teal});
    makeLabel(pbPic,
              QRect(8, 356, 176, 12),
              QStringLiteral("(初始密码为：%1) -->").arg(initialPassword),
              {.color = Qt::white});
    m_pText = new QLineEdit(pbPic);
    m_pText->setGeometry(188, 355, 138, 14);
    m_pText->setFrame(false);
    m_pText->setEchoMode(QLineEdit::Password);
    // A password longer than 15 characters could not be entered here.
    m_pText->setMaxLength(15);
    // Without an input method, keys reach the box directly instead of going through a composition.
    m_pText->setAttribute(Qt::WA_InputMethodEnabled, false);
    // One "*" (42) for each typed character, not the style's dot.
    m_pText->setStyleSheet(QStringLiteral("background:white; border:none; lineedit-password-character: 42;"));
    new TextSelectAll(m_pText, TextSelectAll::OnDoubleClick);
    makeLabel(pbPic, QPoint(333, 356), QStringLiteral("-->"), {.color = Qt::white});
    m_pBtnLab = makeLabel(pbPic, QRect(360, 356, 30, 12), QStringLiteral("Login"), {.color = QColor(0xff, 0xff, 0x80)});
    m_pBtnLab->setCursor(Qt::PointingHandCursor);
    // A QLabel has no clicked signal, so eventFilter() watches for the mouse release.
    m_pBtnLab->installEventFilter(this);
    connect(m_pText, &QLineEdit::returnPressed, this, &sPassWord::PwdFp);
}

bool sPassWord::event(QEvent* event)
{
    // Hidden, with no other widget to take the focus: it is let go rather than kept out of sight.
    if (event->type() == QEvent::HideToParent) {
        QWidget* focus = window()->focusWidget();
        if (focus && isAncestorOf(focus))
            focus->clearFocus();
    }
    return PanelPage::event(event);
}

bool sPassWord::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pBtnLab && event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            PwdFp();
        // Releases of the other buttons are swallowed as well, without running the check.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void sPassWord::PwdFp()
{
    const QString typed = m_pText->text();
    switch (m_check.check(typed, m_state.wholeWindowLocked())) {
    case PasswordCheck::Result::Empty:
        m_messages.inform(failureTitle(), QStringLiteral("请输入密码！"));
        break;
    case PasswordCheck::Result::Wrong:
        m_messages.inform(failureTitle(), QStringLiteral("密码不正确！"));
        break;
    case PasswordCheck::Result::Unlocked:
        m_pText->clear();
        // The mark changes before hide(), so code that runs during the hiding already reads the
        // new value.
        m_state.setMfp(MainState::LockMark, QStringLiteral("0"));
        hide();
        // Leaves before the shared ending, which would set the focus to the box just hidden.
        return;
    }
    // Reached after an empty or wrong entry, ready for another try.
    m_pText->clear();
    m_pText->setFocus();
}

} // namespace qm
