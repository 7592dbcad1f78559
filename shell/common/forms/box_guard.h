#pragma once

#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class QWidget;

namespace qm {

class MessageBoxService;

// Keeps the focus in a box of a form while the box's value is rejected. Each box is added with its
// check, which may correct the box's text and gives the message of a rejection (nothing when the
// value passes). A rejection is shown in a box titled "错误" and brings the focus back to the box.
//
// Every way of leaving the box that holds the focus runs its check again, and a rejection stops it:
// - the Tab keys and a click on any other control of the form (one that takes the focus or not:
//   a button, a page tab, a check box, another box): the click does nothing else;
// - an action run from outside the form (a panel switch of the main window, a menu) asks
//   allowLeave() first, or allowLeaving() of the forms it would leave.
// A box that is hidden or disabled, or loses the focus because its window does (another window
// came up, a menu opened), runs no check. A save asks checkAll() first.
//
// Made as a child of the form, it lives as long as the form.
class BoxGuard final : public QObject
{
    Q_OBJECT
public:
    using Check = std::function<std::optional<QString>()>;

    BoxGuard(MessageBoxService& messages, QWidget* form);
    ~BoxGuard() override;

    // `box` lies in the form; its checks run in the order the boxes were added.
    void add(QWidget* box, Check check);

    // Runs the check of `box`: true when the value passes (or a rejection is being shown already);
    // else the message is shown and the focus is back in the box.
    bool check(QWidget* box);
    // Whether the focus may leave the box that holds it: true when no shown box of this guard
    // holds it or when its check passes.
    bool allowLeave();
    // Runs the check of every box that lies in `area` (the whole form when null), in order, up to
    // the first rejection, which is shown and gets the focus: true when all of them pass. A line
    // edit is checked when it holds the focus or was typed in since the form last set its text
    // (QLineEdit::isModified): what the form loaded into it stands as it came.
    bool checkAll(const QWidget* area = nullptr);

    // Asks the guards of every form inside `area` whether the focus may leave (see allowLeave).
    static bool allowLeaving(const QWidget* area);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Box
    {
        QPointer<QWidget> widget;
        Check check;
    };

    const Box* find(const QWidget* box) const;
    // The box of this guard that holds the focus, while it is shown and enabled.
    QWidget* focusedBox() const;
    bool inForm(const QWidget* widget) const;
    bool pressEvent(QWidget* target);

    MessageBoxService& m_messages;
    QWidget* m_form;
    QList<Box> m_boxes;
    bool m_checking = false; // a rejection is being shown and the focus brought back
    bool m_pressAnswered = false; // the press under way took the focus and was rejected
    bool m_swallowRelease = false; // the release of a press that was stopped
};

} // namespace qm
