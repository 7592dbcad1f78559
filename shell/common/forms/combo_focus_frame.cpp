#include "shell/common/forms/combo_focus_frame.h"

#include "shell/common/image_list.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QPainter>
#include <QStyleOptionComboBox>
#include <QStylePainter>

namespace qm {

namespace {

// A drop-down list whose closed face cuts a long text at its end with "…" instead of clipping it
// in the middle of a letter.
class EllipsisCombo final : public QComboBox
{
public:
    using QComboBox::QComboBox;

    QString shownText() const
    {
        QStyleOptionComboBox option;
        initStyleOption(&option);
        return shownText(option);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        // As QComboBox paints itself, with the text cut to the field.
        QStylePainter painter(this);
        painter.setPen(palette().color(QPalette::Text));
        QStyleOptionComboBox option;
        initStyleOption(&option);
        painter.drawComplexControl(QStyle::CC_ComboBox, option);
        if (currentIndex() < 0 && !placeholderText().isEmpty()) {
            option.palette.setBrush(QPalette::ButtonText, option.palette.placeholderText());
            option.currentText = placeholderText();
        }
        option.currentText = shownText(option);
        painter.drawControl(QStyle::CE_ComboBoxLabel, option);
    }

private:
    QString shownText(const QStyleOptionComboBox& option) const
    {
        const QRect field = style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
        // The styles draw the text one pixel in from either side of the field.
        return fontMetrics().elidedText(option.currentText, Qt::ElideRight, field.width() - 2);
    }
};

} // namespace

ComboFocusFrame::ComboFocusFrame(const QRect& geometry, QWidget* parent)
    : QFrame(parent)
{
    // The box is painted here, not by a style sheet: a style sheet would reach the list and the
    // arrow picture (a QLabel is a QFrame) and keep the form's font from the list.
    setGeometry(geometry);
    auto* mask = new QWidget(this);
    mask->setGeometry(1, 1, geometry.width() - 2, geometry.height() - 2);
    // The list reaches 2 pixels beyond the mask on every side but the right, where its own arrow
    // lies under the arrow picture.
    m_combo = new EllipsisCombo(mask);
    m_combo->setGeometry(-2, -2, mask->width() + 5, mask->height() + 4);
    m_combo->setEditable(false);
    m_combo->installEventFilter(this);
    m_arrow = new QLabel(mask);
    m_arrow->setGeometry(mask->width() - 16, 0, 16, 16);
    m_arrow->setPixmap(ImageList::imgLst(IdleFace));
    m_arrow->setAttribute(Qt::WA_TransparentForMouseEvents);
}

QString ComboFocusFrame::shownText() const
{
    return static_cast<const EllipsisCombo*>(m_combo)->shownText();
}

bool ComboFocusFrame::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_combo && (event->type() == QEvent::FocusIn || event->type() == QEvent::FocusOut))
        m_arrow->setPixmap(ImageList::imgLst(event->type() == QEvent::FocusIn ? FocusFace : IdleFace));
    return QFrame::eventFilter(watched, event);
}

void ComboFocusFrame::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::white);
    p.setPen(QColor(159, 159, 159));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

} // namespace qm
