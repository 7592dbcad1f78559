#include "shell/common/forms/rich_text/rich_text_format_bar.h"

#include "platform/message_box.h"
#include "platform/picture_file_dialog.h"
#include "shell/common/failure_text.h"
#include "shell/common/forms/combo_focus_frame.h"
#include "shell/common/forms/rich_text/format_bar_rules.h"
#include "shell/common/forms/rich_text/rich_text_box.h"
#include "shell/common/forms/skin_button.h"
#include "shell/common/image_list.h"
#include "shell/common/outside_picture.h"

#include <QComboBox>
#include <QPainter>

namespace qm {

namespace {

enum Style { Bold, Italic, Underline };
constexpr int AlignLeftButton = 3;
constexpr int FontBoxWidth = 85;
constexpr int SizeBoxX = 89;
constexpr int SizeBoxWidth = 55;
constexpr int BoxY = 1;
constexpr int BoxHeight = 18;

// The icons of the style, alignment and picture buttons, by button index.
const char* const iconNames[] = {
    "format_bold",
    "format_italic",
    "format_underline",
    "format_left",
    "format_centre",
    "format_right",
    "format_picture",
};

QPixmap face(const QColor& ground, const QImage& icon)
{
    QPixmap face(RichTextFormatBar::ButtonSize, RichTextFormatBar::ButtonSize);
    face.fill(ground);
    QPainter p(&face);
    if (!icon.isNull()) {
        // 15 x 15 icons one pixel in from the top left, the 16 x 15 picture one pixel down.
        p.drawImage(QPoint(RichTextFormatBar::ButtonSize - icon.width(), RichTextFormatBar::ButtonSize - icon.height()),
                    icon);
    }
    return face;
}

} // namespace

RichTextFormatBar::RichTextFormatBar(
    Layout layout, RichTextBox& editor, MessageBoxService& messages, PictureFileDialog* pictures, QWidget* parent)
    : QWidget(parent)
    , m_layout(layout)
    , m_editor(editor)
    , m_messages(messages)
    , m_pictures(pictures)
    , m_fontFrame(new ComboFocusFrame(QRect(0, BoxY, FontBoxWidth, BoxHeight), this))
    , m_sizeFrame(new ComboFocusFrame(QRect(SizeBoxX, BoxY, SizeBoxWidth, BoxHeight), this))
{
    fontBox()->addItems(FormatBarRules::fontNames());
    sizeBox()->addItems(FormatBarRules::sizeLabels());
    // The user's pick applies; a line chosen by following the selection does not.
    connect(fontBox(), &QComboBox::activated, this, [this](int line) {
        applyFont(line);
        m_editor.setFocus();
    });
    connect(sizeBox(), &QComboBox::activated, this, [this](int line) {
        applySize(line);
        m_editor.setFocus();
    });

    const QColor ground = palette().color(QPalette::Base);
    const int icons = layout == Layout::Diary ? PictureButton + 1 : PictureButton;
    for (int i = 0; i < icons; ++i)
        addButton(i, face(ground, ImageList::pictureImage(QString::fromLatin1(iconNames[i]))));
    for (int k = 0; k < FormatBarRules::swatchCount; ++k)
        addButton(icons + k, face(FormatBarRules::swatchColour(k), QImage()));
    setFixedSize(FirstButtonX + ButtonPitch * (buttonCount() - 1) + ButtonSize, BoxY + BoxHeight + 1);

    connect(&m_editor, &RichTextBox::pictureUnreadable, this, [this](const FailureReason& reason) {
        m_messages.inform(failureTitle(),
                          failureMessage(FailedAction::Read, FailedFile::ClipboardPicture, QString(), reason));
    });
    connect(&m_editor, &QTextEdit::cursorPositionChanged, this, &RichTextFormatBar::follow);
    connect(&m_editor, &QTextEdit::selectionChanged, this, &RichTextFormatBar::follow);
}

RichTextFormatBar::~RichTextFormatBar() = default;

QComboBox* RichTextFormatBar::fontBox() const
{
    return m_fontFrame->combo();
}

QComboBox* RichTextFormatBar::sizeBox() const
{
    return m_sizeFrame->combo();
}

void RichTextFormatBar::addButton(int index, const QPixmap& normal)
{
    auto* button = new SkinButton(this);
    button->setGeometry(FirstButtonX + ButtonPitch * index, ButtonY, ButtonSize, ButtonSize);
    button->setFace(normal);
    button->setCursor(
        QCursor(ImageList::picture(QStringLiteral("format_pointer")), pointerHotSpot.x(), pointerHotSpot.y()));
    QPixmap hover = normal.copy();
    {
        QPainter p(&hover);
        p.setPen(QColor(64, 64, 64));
        p.drawRect(0, 0, ButtonSize - 1, ButtonSize - 1);
    }
    // The single-line border is there only while the pointer is over the button.
    connect(button, &SkinButton::hovered, this, [button, normal, hover](bool inside) {
        button->setFace(inside ? hover : normal);
    });
    connect(button, &SkinButton::clicked, this, [this, index] { buttonAction(index); });
    m_buttons.push_back(button);
}

void RichTextFormatBar::buttonAction(int index)
{
    if (index <= Underline) {
        toggle(index);
        return;
    }
    if (index < PictureButton) {
        static constexpr Qt::Alignment alignments[] = {Qt::AlignLeft, Qt::AlignHCenter, Qt::AlignRight};
        m_editor.setAlignment(alignments[index - AlignLeftButton]);
        return;
    }
    if (index == pictureButton()) {
        insertPicture();
        return;
    }
    const int firstSwatch = m_layout == Layout::Diary ? PictureButton + 1 : PictureButton;
    applyColour(FormatBarRules::swatchColour(index - firstSwatch));
}

void RichTextFormatBar::toggle(int style)
{
    // With nothing selected, the state of what is typed next at the caret.
    std::optional<bool> on;
    if (m_editor.textCursor().hasSelection()) {
        const rich_text::SelectionFormats formats = m_editor.selectionFormats();
        on = style == Bold ? formats.bold : style == Italic ? formats.italic : formats.underline;
    } else {
        const QTextCharFormat current = m_editor.currentCharFormat();
        on = style == Bold     ? current.fontWeight() >= QFont::DemiBold
             : style == Italic ? current.fontItalic()
                               : current.fontUnderline();
    }
    const bool set = FormatBarRules::toggled(on);
    QTextCharFormat f;
    if (style == Bold)
        f.setFontWeight(set ? QFont::Bold : QFont::Normal);
    else if (style == Italic)
        f.setFontItalic(set);
    else
        f.setFontUnderline(set);
    mergeFormat(f);
}

void RichTextFormatBar::applyFont(int line)
{
    if (line < 0)
        return;
    QTextCharFormat f;
    f.setFontFamilies({fontBox()->itemText(line)});
    mergeFormat(f);
}

void RichTextFormatBar::applySize(int line)
{
    if (line < 0)
        return;
    QTextCharFormat f;
    f.setFontPointSize(FormatBarRules::pointsOfLine(line));
    mergeFormat(f);
}

void RichTextFormatBar::applyColour(const QColor& colour)
{
    QTextCharFormat f;
    f.setForeground(colour);
    mergeFormat(f);
}

void RichTextFormatBar::mergeFormat(const QTextCharFormat& format)
{
    // On the selection, or on what is typed next at the caret.
    m_editor.mergeCurrentCharFormat(format);
}

void RichTextFormatBar::setDefaults()
{
    fontBox()->setCurrentIndex(FormatBarRules::defaultFontLine);
    applyFont(FormatBarRules::defaultFontLine);
    sizeBox()->setCurrentIndex(FormatBarRules::defaultSizeLine);
    applySize(FormatBarRules::defaultSizeLine);
    QFont base(fontBox()->currentText());
    base.setPointSizeF(FormatBarRules::pointsOfLine(sizeBox()->currentIndex()));
    m_editor.setBaseFont(base);
}

void RichTextFormatBar::insertPicture()
{
    if (!m_pictures)
        return;
    const QString path = m_pictures->choosePicture();
    if (path.isEmpty())
        return; // cancelled
    // Decoded at the size it is inserted at, so a camera's photo costs a few megabytes.
    const OutsidePicture::Read picture = OutsidePicture::fromFile(path, &FormatBarRules::pictureSize);
    if (picture.failure) {
        m_messages.inform(failureTitle(),
                          failureMessage(FailedAction::Read, FailedFile::Picture, path, *picture.failure));
        return;
    }
    m_editor.insertPicture(picture.image);
}

void RichTextFormatBar::follow()
{
    const rich_text::SelectionFormats formats = m_editor.selectionFormats();
    if (const std::optional<int> line = FormatBarRules::lineOfFont(formats.family))
        fontBox()->setCurrentIndex(*line);
    if (const std::optional<int> line = FormatBarRules::lineOfPoints(formats.pointSize))
        sizeBox()->setCurrentIndex(*line);
}

} // namespace qm
