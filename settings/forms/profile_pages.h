#pragma once

#include "settings/forms/personal_pages.h"
#include "settings/forms/personal_services.h"
#include "settings/password_store.h"
#include "shell/common/security/password_check.h"
#include "shell/common/security/password_hash.h"

#include <QObject>

#include <memory>

class QLabel;

namespace qm {

class NotesView;
class PasswordPage;
class ProfileView;
class pSetUp;

// Pages 4 (user information and the six protected notes) and 5 (passwords and the panel lock
// flags), actions 11-14 and the lock cover's password check.
class ProfilePages final : public QObject, public PersonalPages
{
    Q_OBJECT
public:
    ProfilePages(pSetUp& panel, const PersonalServices& services);
    ~ProfilePages() override;

    void build() override;
    void reselectNote() override;
    void sLoadUserInfo() override;
    void sInitEditor() override;
    void sPwdSet(int mode) override;
    void runAction(int action) override;
    bool sCheckPwd(const QString& password) override;

    // The views, once built.
    ProfileView* profile() const { return m_profile; }
    NotesView* notes() const { return m_notes; }
    PasswordPage* passwords() const { return m_passwords; }
    QLabel* sbnLab() const { return m_sbnLab; }
    // A click on "Importance": the notes view shown or hidden.
    void switchView();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    pSetUp& m_panel;
    PersonalServices m_s;
    PasswordVerifier m_verifier;
    PasswordCheck m_check;
    PasswordStore m_store;
    ProfileView* m_profile = nullptr;
    NotesView* m_notes = nullptr;
    PasswordPage* m_passwords = nullptr;
    QLabel* m_sbnLab = nullptr;
};

std::unique_ptr<PersonalPages> makeProfilePages(pSetUp& panel, const PersonalServices& services);

} // namespace qm
