#pragma once

#include "shell/common/forms/animation_label.h"
#include "shell/common/forms/labels.h"

namespace qm {

// A one-line label whose text changes every second (a clock line). Each new text is drawn as a
// picture and shown as the next frame of an AnimationLabel, so it reaches the screen without the
// panel under it painting. Hidden, it only keeps the text and draws it when shown.
class LiveLabel final : public AnimationLabel
{
public:
    // At `geometry` of `parent`; a geometry without width or height is sized to `text` as a label
    // in the look's font would be.
    LiveLabel(QWidget* parent, const QRect& geometry, const QString& text, const LabelLook& look);

    QString text() const { return m_text; }
    void setText(const QString& text);

protected:
    void showEvent(QShowEvent* event) override;

private:
    QPixmap draw() const;

    LabelLook m_look;
    QString m_text;
    bool m_drawn = false; // whether the picture shown holds m_text
};

} // namespace qm
