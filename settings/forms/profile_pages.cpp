#include "settings/forms/profile_pages.h"

#include "platform/message_box.h"
#include "settings/forms/notes_view.h"
#include "settings/forms/p_set_up.h"
#include "settings/forms/password_page.h"
#include "settings/forms/profile_view.h"
#include "shell/common/app_paths.h"
#include "shell/common/failure_text.h"
#include "shell/common/forms/labels.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/forms/text_select_all.h"

#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>

namespace qm {

namespace {

const QColor kProfileShown(255, 255, 128);
const QColor kNotesShown(128, 255, 255);

} // namespace

ProfilePages::ProfilePages(pSetUp& panel, const PersonalServices& services)
    : m_panel(panel)
    , m_s(services)
    , m_verifier(services.initialPassword)
    , m_check(services.paths.setFilePath(), m_verifier)
    , m_store(services.paths.setFilePath(), m_verifier)
{
}

ProfilePages::~ProfilePages() = default;

void ProfilePages::build()
{
    if (m_profile)
        return;
    QWidget* page4 = m_panel.sbgPic(SettingsPages::PersonalPage);
    QWidget* page5 = m_panel.sbgPic(SettingsPages::PasswordPage);
    m_profile = new ProfileView({page4, m_panel.sCmb(6), m_panel.sCmb(7)}, m_s.paths, m_s.messages, &m_s.host);
    m_notes = new NotesView(page4, m_s.paths.mainDbPath(), m_s.messages);
    if (m_s.attachEditMenu)
        m_s.attachEditMenu(m_notes->sRtb(), EditMenuState::Box::Editor);
    // The note's save button lies in the notes view, the profile's under it.
    SkinButton* saveNote = m_panel.spnPic(14);
    saveNote->setParent(m_notes);
    saveNote->move(376, 340);
    m_panel.spnPic(13)->move(376, 340);
    m_sbnLab = makeLabel(page4,
                         QRect(356, 4, 74, 18),
                         QStringLiteral("Importance"),
                         {.color = kProfileShown, .background = QColor(0, 96, 128), .alignment = Qt::AlignCenter});
    m_sbnLab->setCursor(Qt::PointingHandCursor);
    m_sbnLab->installEventFilter(this);
    m_sbnLab->raise();

    m_passwords = new PasswordPage(page5, m_store, m_s.messages);
    m_panel.spnPic(11)->move(276, 140);
    m_panel.spnPic(12)->move(276, 282);
    new TextSelectAll(m_panel.spdText(), TextSelectAll::OnDoubleClick);
}

bool ProfilePages::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_sbnLab && event->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        switchView();
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void ProfilePages::switchView()
{
    const bool showNotes = m_notes->isHidden();
    m_notes->setVisible(showNotes);
    QPalette pal = m_sbnLab->palette();
    pal.setColor(QPalette::WindowText, showNotes ? kNotesShown : kProfileShown);
    m_sbnLab->setPalette(pal);
    m_sbnLab->raise();
}

void ProfilePages::reselectNote()
{
    m_notes->reselect();
}

void ProfilePages::sLoadUserInfo()
{
    m_profile->load();
}

void ProfilePages::sInitEditor()
{
    m_notes->initEditor();
}

void ProfilePages::sPwdSet(int mode)
{
    if (mode == 2)
        m_passwords->loadFlags();
}

void ProfilePages::runAction(int action)
{
    switch (action) {
    case 11:
        m_passwords->saveUser();
        break;
    case 12:
        m_passwords->saveTopLevel();
        break;
    case 13:
        m_profile->save();
        break;
    case 14:
        m_notes->save();
        break;
    default:
        break;
    }
}

bool ProfilePages::sCheckPwd(const QString& password)
{
    QString readError;
    switch (m_check.checkTopLevel(password, &readError)) {
    case PasswordCheck::Result::Unlocked:
        return true;
    case PasswordCheck::Result::Empty:
        m_s.messages.inform(failureTitle(), QStringLiteral("请输入密码！"));
        break;
    case PasswordCheck::Result::Wrong:
        m_s.messages.inform(failureTitle(), readError.isEmpty() ? QStringLiteral("密码不正确！") : readError);
        break;
    }
    QLineEdit* box = m_panel.spdText();
    box->clear();
    box->setFocus();
    return false;
}

std::unique_ptr<PersonalPages> makeProfilePages(pSetUp& panel, const PersonalServices& services)
{
    return std::make_unique<ProfilePages>(panel, services);
}

} // namespace qm
