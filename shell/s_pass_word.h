#pragma once

#include "shell/common/forms/panel_page.h"

#include <functional>

class QLabel;
class QLineEdit;

namespace qm {

class MainState;
class MessageBoxService;
class PasswordCheck;

// The password prompt docked over the panel host: the whole window at start and after hiding to
// the tray, or one locked panel. A password that opens the lock hides the prompt. A hidden prompt
// keeps no focus: nothing typed reaches its password box.
class sPassWord final : public PanelPage
{
    Q_OBJECT
public:
    sPassWord(const PasswordCheck& check,
              MainState& state,
              MessageBoxService& messages,
              const QString& initialPassword,
              const QString& version,
              QWidget* parent = nullptr);

    // Checks the typed text (the "Login" label and Enter both run it).
    void PwdFp();

    QLineEdit* pText() const { return m_pText; }
    QLabel* pBtnLab() const { return m_pBtnLab; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    const PasswordCheck& m_check;
    MainState& m_state;
    MessageBoxService& m_messages;
    QLineEdit* m_pText;
    QLabel* m_pBtnLab;
};

} // namespace qm
