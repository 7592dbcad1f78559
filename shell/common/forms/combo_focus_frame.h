#pragma once

#include <QFrame>

class QComboBox;
class QLabel;

namespace qm {

// A drop-down list in its frame picture: a grey 1-pixel box, a mask that clips the list's own
// border, and the arrow picture laid over the list's arrow. The arrow is face 14 of `ImgLst`
// while the list has the focus, face 13 otherwise; it takes no mouse input, so a click on it
// opens the list. The list shows its text in the form's font; a text too long for its text field
// is cut at its end with "…" (the open list shows every name whole).
class ComboFocusFrame final : public QFrame
{
    Q_OBJECT
public:
    // The frame at `geometry` on `parent` (85 x 18 on the alarm panel).
    ComboFocusFrame(const QRect& geometry, QWidget* parent = nullptr);

    QComboBox* combo() const { return m_combo; }
    QLabel* arrow() const { return m_arrow; }
    // The text the closed list shows: its current text, cut to its text field.
    QString shownText() const;

    static constexpr int FocusFace = 14;
    static constexpr int IdleFace = 13;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    QComboBox* m_combo;
    QLabel* m_arrow;
};

} // namespace qm
