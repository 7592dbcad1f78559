/*
 * Holds a line edit to digits by two paths: the event filter refuses wrong keys before the edit
 * sees them, and the rule set in the constructor governs text that arrives otherwise, such as a
 * paste.
 */
#include "shell/common/forms/digit_key_filter.h"

#include "shell/common/forms/typed_text_rule.h"
#include "shell/common/text/typed_text.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace qm {

DigitKeyFilter::DigitKeyFilter(QLineEdit* edit, int maxDigits, EnterKey enter)
    : QObject(edit)
    , m_edit(edit)
    , m_enter(enter)
{
    keepTypedText(edit, [maxDigits](const QString& t) { return keptTypedText(t, maxDigits, true); });
    edit->installEventFilter(this);
}

bool DigitKeyFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_edit || event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        if (m_enter == EnterKey::SelectsAll)
            m_edit->selectAll();
        else
            emit enterPressed();
        // The edit never gets the key, so its own returnPressed() is not emitted.
        return true;
    }
    // A shortcut (Ctrl+V …) goes through; what it pastes is held to the digits above.
    if (key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return false;
    const QString text = key->text();
    // Backspace carries a control character and the arrows carry no text, so both reach the edit.
    return !text.isEmpty() && text.at(0).isPrint() && !isBoxDigit(text.at(0));
}

} // namespace qm
