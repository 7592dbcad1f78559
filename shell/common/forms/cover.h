#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace qm {

// What a prompt docked in front of part of a form shuts off until the prompt goes: the covered
// widgets are disabled, so they take no focus, and no key, click or wheel turn reaches them, not
// even one that an event filter of their own would answer. The focus stays in the widget the
// cover leaves open (the prompt): a focus that lay in the covered part moves into it.
//
// `what` may hold the widget that keeps the focus (a prompt docked beside the panels in their
// host): then what lies beside it and beside each of its parents is covered, not they.
//
// Taking the cover away gives back what it found: a covered part that its form had disabled
// itself stays disabled, every other part is enabled again, and a focus that the cover moved
// goes back where it was when that widget is still shown. The cover goes by itself when the
// widget that keeps the focus is hidden (the prompt took the password) or destroyed, and when a
// covered part that was shown is hidden (the form showed another panel): then it tells
// partHidden() after it has gone. Destroying the cover takes it away.
//
// Two covers must not lie over the same widget.
class Cover final : public QObject
{
    Q_OBJECT
public:
    explicit Cover(QObject* parent = nullptr);
    ~Cover() override;
    Cover(const Cover&) = delete;
    Cover& operator=(const Cover&) = delete;

    // Lays the cover over `what` (a cover already laid is taken away first); `keepFocusIn` is
    // neither covered nor may be null.
    void cover(QWidget* what, QWidget* keepFocusIn);
    void cover(const QList<QWidget*>& what, QWidget* keepFocusIn);
    void uncover();

    bool isCovering() const { return m_covering; }
    // Whether `widget` lies under the cover.
    bool covers(const QWidget* widget) const;

signals:
    // A covered part that was shown has been hidden, and the cover has gone.
    void partHidden();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Part
    {
        QPointer<QWidget> widget;
        bool disabledBefore = false; // disabled by its form
        bool shown = false; // not hidden when the cover came
    };

    void addParts(QWidget* widget);
    void keepFocus();

    QList<Part> m_parts;
    QPointer<QWidget> m_keep;
    QPointer<QWidget> m_focusBefore;
    QMetaObject::Connection m_keepDestroyed;
    bool m_covering = false;
};

} // namespace qm
