#pragma once

#include <QObject>

class QLineEdit;

namespace qm {

// A box of numbers: it takes digits and Backspace from the keyboard (editing keys and shortcuts
// still work), and of a pasted or composed text only the digits stay, at most `maxDigits` of
// them. Enter (Return or the keypad's) selects the whole text, or runs the box's action.
// Made as a child of the box, it lives as long as the box.
class DigitKeyFilter final : public QObject
{
    Q_OBJECT
public:
    enum class EnterKey { SelectsAll, RunsAction };

    DigitKeyFilter(QLineEdit* edit, int maxDigits, EnterKey enter = EnterKey::SelectsAll);

signals:
    // Enter in a box whose Enter runs an action.
    void enterPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_edit;
    EnterKey m_enter;
};

} // namespace qm
