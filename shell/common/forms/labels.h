#pragma once

#include "shell/common/forms/fonts.h"

#include <QColor>
#include <QFont>
#include <QPixmap>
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

// A picture of a form on `parent`: a label at `geometry` that shows `pixmap` (none yet when it is
// null, for a picture set later), placed in the label by `alignment` (unset: left, vertically
// centred, as a label places its contents).
QLabel* makePicture(QWidget* parent, const QRect& geometry, const QPixmap& pixmap = {}, Qt::Alignment alignment = {});
// A picture at `at` in the size of `pixmap`.
QLabel* makePicture(QWidget* parent, QPoint at, const QPixmap& pixmap);

// How the header of a page looks: its title and the one-pixel line under it. Unchanged, the
// header of a panel's page on the right: the title in 黑体 12 points, a grey line across.
struct HeaderLook
{
    QRect title = QRect(0, 0, 300, 18); // the title's geometry, as makeLabel() takes it
    LabelLook text = {.font = pointFont(FontName::Hei, 12)};
    QRect line = QRect(0, 20, 438, 1);
    QColor lineColour = QColor(159, 159, 159);
};

// The header of `page`: the title label (returned, for a title that changes) and the line.
QLabel* makeHeader(QWidget* page, const QString& title, const HeaderLook& look = {});

} // namespace qm
