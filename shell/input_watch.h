#pragma once

#include <QObject>

#include <functional>

namespace qm {

// Tells of every input of the user to the program, whichever of its windows it reaches: a key, a
// mouse button, a move of the mouse, the wheel, a touch or a pen (an event filter on the whole
// application, from construction to destruction). Events the program makes itself do not count.
class InputWatch final : public QObject
{
    Q_OBJECT
public:
    // Needs the application object.
    explicit InputWatch(std::function<void()> onInput);
    ~InputWatch() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    std::function<void()> m_onInput;
};

} // namespace qm
