#include "shell/s_pass_word.h"

#include "platform/message_box.h"
#include "shell/common/failure_text.h"
#include "shell/main_state.h"
#include "shell/password_check.h"

#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace qm {
namespace {

QLabel* label(QWidget* parent, const QString& text, const QRect& geometry, const QString& style)
{
    auto* l = new QLabel(text, parent);
    if (geometry.width() > 0)
        l->setGeometry(geometry);
    else {
        l->move(geometry.topLeft());
        l->adjustSize();
    }
    l->setStyleSheet(style);
    return l;
}

} // namespace

sPassWord::sPassWord(const PasswordCheck& check,
                     MainState& state,
                     MessageBoxService& messages,
                     const QString& initialPassword,
                     const QString& version,
                     QWidget* parent)
    : QWidget(parent)
    , m_check(check)
    , m_state(state)
    , m_messages(messages)
{
    setFixedSize(640, 380);
    setAutoFillBackground(true);
    QPalette pal = palette();
    pal.setColor(QPalette::Window, Qt::white);
    setPalette(pal);
    QFont base(QStringLiteral("宋体"));
    base.setPixelSize(12);
    setFont(base);

    // Left column: title, side picture, separator, and a link label that opens nothing.
    auto* side = new QFrame(this);
    side->setGeometry(0, 0, 158, 380);
    side->setStyleSheet(
        QStringLiteral("background: qlineargradient(x1:0, y1:0, x2:0, y2:1, stop:0 #d8ecf4, stop:1 #ffffff);"));
    label(this,
          QStringLiteral("Quillmoor"),
          QRect(10, 20, 140, 30),
          QStringLiteral("color:#008080; font-size:20px; font-weight:bold;"));
    auto* line = new QFrame(this);
    line->setGeometry(158, 0, 1, 380);
    line->setStyleSheet(QStringLiteral("background:#9f9f9f;"));
    label(this, QStringLiteral("Quillmoor"), QRect(10, 356, 140, 14), QStringLiteral("color:#0000ff;"));

    auto* pbPic = new QWidget(this);
    pbPic->setGeometry(202, 0, 438, 380);
    const QString teal = QStringLiteral("color:#008080;");
    auto* head = label(pbPic, QStringLiteral("感谢您使用[Quillmoor]"), QRect(0, 0, 200, 16), QString());
    QFont hei(QStringLiteral("黑体"));
    hei.setPointSize(12);
    head->setFont(hei);
    label(pbPic, QString(), QRect(0, 24, 438, 20), QStringLiteral("background:#008080;"));
    label(pbPic, QStringLiteral("软件名称：Quillmoor"), QRect(8, 56, 0, 0), teal);
    label(pbPic, QStringLiteral("软件版本：") + version, QRect(8, 78, 0, 0), teal);
    label(pbPic, QStringLiteral("运行环境：WindowsXP/2000/2003"), QRect(8, 100, 0, 0), teal);
    label(pbPic,
          QStringLiteral("如果您在使用本软件的过程中发现什么问题或有什么建议，欢迎您及时告诉我们。"),
          QRect(4, 258, 0, 0),
          QStringLiteral("color:#008000;"));
    label(pbPic, QStringLiteral("相关事项："), QRect(8, 280, 0, 0), QStringLiteral("color:#c000c0;"));
    label(pbPic,
          QStringLiteral("1、建议您使用1024*768或以上的显示屏分辨率，以达到较好的显示效果！"),
          QRect(32, 296, 0, 0),
          QString());
    label(pbPic,
          QStringLiteral("2、本软件在WinXP系统上测试通过,其它操作系统暂不确定能否正常运行。"),
          QRect(32, 312, 0, 0),
          QString());
    label(pbPic,
          QStringLiteral("3、本软件为绿色免安装软件，直接拷贝即可使用，无插件、无网络连接。"),
          QRect(32, 328, 0, 0),
          QString());

    label(pbPic, QString(), QRect(0, 352, 438, 20), QStringLiteral("background:#008080;"));
    label(pbPic,
          QStringLiteral("(初始密码为：%1) -->").arg(initialPassword),
          QRect(8, 356, 176, 12),
          QStringLiteral("color:white;"));
    m_pText = new QLineEdit(pbPic);
    m_pText->setGeometry(188, 355, 138, 14);
    m_pText->setFrame(false);
    m_pText->setEchoMode(QLineEdit::Password);
    m_pText->setMaxLength(15);
    m_pText->setAttribute(Qt::WA_InputMethodEnabled, false);
    m_pText->setStyleSheet(QStringLiteral("background:white; border:none;"));
    m_pText->installEventFilter(this);
    label(pbPic, QStringLiteral("-->"), QRect(333, 356, 0, 0), QStringLiteral("color:white;"));
    m_pBtnLab = label(pbPic, QStringLiteral("Login"), QRect(360, 356, 30, 12), QStringLiteral("color:#ffff80;"));
    m_pBtnLab->setCursor(Qt::PointingHandCursor);
    m_pBtnLab->installEventFilter(this);
    connect(m_pText, &QLineEdit::returnPressed, this, &sPassWord::PwdFp);
}

bool sPassWord::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pBtnLab && event->type() == QEvent::MouseButtonRelease) {
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton)
            PwdFp();
        return true;
    }
    if (watched == m_pText && event->type() == QEvent::MouseButtonDblClick) {
        m_pText->selectAll();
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
        m_state.setMfp(MainState::LockMark, QStringLiteral("0"));
        hide();
        return;
    }
    m_pText->clear();
    m_pText->setFocus();
}

} // namespace qm
