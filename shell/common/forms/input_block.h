#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QWidget;

namespace qm {

// Keeps the user's input (keys, clicks, the wheel, drops: see user_input.h) from some widgets and
// everything on them while it is on, without disabling them, so they keep their look: for a
// form that must not answer clicks while something runs (the roulette's spin) and must not turn
// grey meanwhile. Not even an event filter of the widgets' own sees the input. Other events
// (painting, the pointer entering and leaving) pass as ever.
class InputBlock final : public QObject
{
    Q_OBJECT
public:
    explicit InputBlock(const QList<QWidget*>& widgets, QObject* parent = nullptr);
    ~InputBlock() override;
    InputBlock(const InputBlock&) = delete;
    InputBlock& operator=(const InputBlock&) = delete;

    void setBlocking(bool on);
    bool isBlocking() const { return m_on; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QList<QPointer<QWidget>> m_widgets;
    bool m_on = false;
};

} // namespace qm
