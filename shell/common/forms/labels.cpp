/*
 * Makes the labels, pictures and page headers of the forms as child widgets owned by their parent.
 * The overloads that take a point hand a rectangle to the ones that take a geometry, and a header
 * gets its title through the same path.
 */
#include "shell/common/forms/labels.h"

#include "shell/common/forms/lines.h"

#include <QLabel>

namespace qm {

void applyLookFont(QWidget* widget, const LabelLook& look)
{
    if (!look.font && !look.bold)
        return;
    // A label already has its parent here, so its own font includes what it inherits.
    QFont f = look.font.value_or(widget->font());
    if (look.bold)
        f.setBold(true);
    widget->setFont(f);
}

QLabel* makeLabel(QWidget* parent, const QRect& geometry, const QString& text, const LabelLook& look)
{
    auto* l = new QLabel(text, parent);
    QString style;
    // name() gives #rrggbb, so any transparency in the colour is dropped.
    if (look.color.isValid())
        style += QStringLiteral("color: %1;").arg(look.color.name());
    if (look.background.isValid())
        style += QStringLiteral("background: %1;").arg(look.background.name());
    if (!style.isEmpty())
        l->setStyleSheet(style);
    // The font is set before the sizing below, because adjustSize() measures the text in it.
    applyLookFont(l, look);
    if (look.alignment)
        l->setAlignment(look.alignment);
    if (geometry.width() > 0 && geometry.height() > 0) {
        l->setGeometry(geometry);
    } else if (geometry.width() > 0) {
        l->move(geometry.topLeft());
        // A fixed width is no resize of its own: show() still makes the label as high as its text.
        l->setFixedWidth(geometry.width());
    } else {
        l->move(geometry.topLeft());
        l->adjustSize();
    }
    return l;
}

QLabel* makeLabel(QWidget* parent, QPoint at, const QString& text, const LabelLook& look)
{
    return makeLabel(parent, QRect(at, QSize(0, 0)), text, look);
}

QLabel* makePicture(QWidget* parent, const QRect& geometry, const QPixmap& pixmap, Qt::Alignment alignment)
{
    auto* l = new QLabel(parent);
    l->setGeometry(geometry);
    if (alignment)
        l->setAlignment(alignment);
    l->setPixmap(pixmap);
    return l;
}

QLabel* makePicture(QWidget* parent, QPoint at, const QPixmap& pixmap)
{
    // The size is in logical pixels: a 200 x 100 pixmap with a device pixel ratio of 2 gets a 100
    // x 50 label.
    return makePicture(parent, QRect(at, pixmap.deviceIndependentSize().toSize()), pixmap);
}

QLabel* makeHeader(QWidget* page, const QString& title, const HeaderLook& look)
{
    QLabel* label = makeLabel(page, look.title, title, look.text);
    makeLine(page, look.line, look.lineColour);
    return label;
}

} // namespace qm
