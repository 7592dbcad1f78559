#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

#include <optional>

class QLabel;
class QWidget;

namespace qm {

// How a form's label looks. Everything left unset is the label's own or inherited from its parent.
struct LabelLook
{
    QColor color = {}; // the text's colour
    QColor background = {}; // filled behind the text; unset: transparent
    std::optional<QFont> font = {}; // unset: the parent's font
    bool bold = false; // the label's font (given or inherited) in bold
    Qt::Alignment alignment = {}; // unset: left, vertically centred
};

// Gives `widget` the look's font (given or its own, in bold if asked); nothing when neither is set.
void applyLookFont(QWidget* widget, const LabelLook& look);

// A label of a form on `parent`, at `geometry`. A geometry without width puts the label at its
// top-left, sized to its text in its own font; one with a width but no height makes the label
// that wide and, when it is first shown, as high as the text it holds then.
QLabel* makeLabel(QWidget* parent, const QRect& geometry, const QString& text, const LabelLook& look = {});
// A label at `at`, sized to its text in its own font.
QLabel* makeLabel(QWidget* parent, QPoint at, const QString& text, const LabelLook& look = {});

} // namespace qm
