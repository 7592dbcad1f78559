#include "shell/common/forms/rich_text/rich_text_box.h"

#include "shell/common/forms/rich_text/format_bar_rules.h"
#include "shell/common/forms/rich_text/paste_mapping.h"
#include "shell/common/outside_picture.h"
#include "shell/common/rich_text/rtf_codec.h"

#include <QContextMenuEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocumentFragment>

#include <algorithm>

namespace qm {

namespace {

const QString rtfFormat = QStringLiteral("text/rtf");
const QString otherRtfFormat = QStringLiteral("application/rtf");

// The selection as a document of its own, with the pictures it shows.
void copySelection(const QTextDocument& from, const QTextCursor& selection, QTextDocument& into)
{
    into.setDefaultFont(from.defaultFont());
    QTextCursor(&into).insertFragment(selection.selection());
    for (QTextBlock b = into.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat()) {
                const QUrl name(f.toImageFormat().name());
                into.addResource(QTextDocument::ImageResource, name, from.resource(QTextDocument::ImageResource, name));
            }
        }
    }
}

// The picture of a selection that is one picture and nothing else; a null image otherwise.
QImage lonePicture(const QTextDocument& part)
{
    const QTextBlock block = part.begin();
    if (part.blockCount() != 1 || block.text() != QString(QChar::ObjectReplacementCharacter))
        return {};
    const QTextCharFormat f = block.begin().fragment().charFormat();
    if (!f.isImageFormat())
        return {};
    const QVariant picture = part.resource(QTextDocument::ImageResource, QUrl(f.toImageFormat().name()));
    return picture.value<QImage>();
}

} // namespace

RichTextBox::RichTextBox(QWidget* parent)
    : QTextEdit(parent)
{
    setAcceptRichText(true);
    setBaseFont(FormatBarRules::defaultBaseFont());
}

QString RichTextBox::ownRtfFormat()
{
    return QStringLiteral("application/x-qmorbel-rtf");
}

QString RichTextBox::rtf() const
{
    return rich_text::writeRtf(*document());
}

void RichTextBox::setRtf(QStringView rtf)
{
    rich_text::readRtf(rtf, *document());
    document()->clearUndoRedoStacks();
}

QString RichTextBox::plainText() const
{
    return document()->toPlainText();
}

int RichTextBox::selStart() const
{
    return textCursor().selectionStart();
}

int RichTextBox::selLength() const
{
    const QTextCursor c = textCursor();
    return c.selectionEnd() - c.selectionStart();
}

void RichTextBox::setSelection(int start, int length)
{
    // Clamped to the text, as a selection set beyond its end is.
    const int end = document()->characterCount() - 1;
    const int from = std::clamp(start, 0, end);
    QTextCursor c(document());
    c.setPosition(from);
    c.setPosition(std::clamp(from + std::max(length, 0), from, end), QTextCursor::KeepAnchor);
    setTextCursor(c);
}

rich_text::SelectionFormats RichTextBox::selectionFormats() const
{
    rich_text::SelectionFormats formats = rich_text::selectionFormats(*document(), selStart(), selLength());
    // A run without a name or size of its own is in the base font.
    const QFont base = document()->defaultFont();
    if (formats.family && formats.family->isEmpty())
        formats.family = base.family();
    if (formats.pointSize && *formats.pointSize <= 0)
        formats.pointSize = base.pointSizeF();
    return formats;
}

void RichTextBox::setBaseFont(const QFont& font)
{
    // The widget's font is the document's default font; set on the box itself, a change of the
    // form's font never replaces it.
    setFont(font);
    document()->setDefaultFont(font);
}

void RichTextBox::insertPicture(const QImage& picture)
{
    QTextCursor c = textCursor();
    PasteMapping::insertPicture(c, picture);
    setTextCursor(c);
}

void RichTextBox::copyToClipboard()
{
    copy();
}

void RichTextBox::pasteFromClipboard()
{
    paste();
}

void RichTextBox::scrollToTop()
{
    verticalScrollBar()->setValue(verticalScrollBar()->minimum());
}

void RichTextBox::setViewer(bool viewer)
{
    setReadOnly(viewer);
    setTextInteractionFlags(viewer ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                   : Qt::TextEditorInteraction);
}

void RichTextBox::setEditMenuKind(std::optional<EditMenuState::Box> kind)
{
    m_menuKind = kind;
}

QMimeData* RichTextBox::createMimeDataFromSelection() const
{
    const QTextCursor selection = textCursor();
    QTextDocument part;
    copySelection(*document(), selection, part);
    auto* mime = new QMimeData;
    mime->setData(rtfFormat, rich_text::writeRtf(part).toLatin1());
    mime->setData(ownRtfFormat(), QByteArrayLiteral("1"));
    QString text = selection.selection().toPlainText();
    text.remove(QChar::ObjectReplacementCharacter);
    mime->setText(text);
    mime->setHtml(selection.selection().toHtml());
    if (const QImage picture = lonePicture(part); !picture.isNull())
        mime->setImageData(picture);
    return mime;
}

bool RichTextBox::canInsertFromMimeData(const QMimeData* source) const
{
    // Asked on every move of a drag: the cheap questions first.
    return source->hasFormat(rtfFormat) || source->hasFormat(otherRtfFormat) || source->hasHtml() ||
           source->hasText() || OutsidePicture::offersPicture(*source);
}

void RichTextBox::insertFromMimeData(const QMimeData* source)
{
    if (isReadOnly())
        return;
    QTextCursor c = textCursor();
    const auto insertDocument = [&](const QTextDocument& doc) { PasteMapping::insert(doc, c); };
    const auto insertRtf = [&](const QByteArray& rtf) {
        QTextDocument doc;
        doc.setDefaultFont(document()->defaultFont());
        rich_text::readRtfBytes(rtf, doc);
        insertDocument(doc);
    };
    c.beginEditBlock();
    if (source->hasFormat(ownRtfFormat()) && source->hasFormat(rtfFormat)) {
        insertRtf(source->data(rtfFormat));
    } else if (OutsidePicture::offersPicture(*source)) {
        // Decoded from the clipboard's bytes at the size it is shown at, as the picture button
        // inserts a picture: a camera's photo costs no more than that.
        const OutsidePicture::Read picture = OutsidePicture::fromMimeData(*source, &FormatBarRules::pictureSize);
        if (picture.failure)
            emit pictureUnreadable(*picture.failure);
        PasteMapping::insertPicture(c, picture.image);
    } else if (source->hasFormat(rtfFormat) || source->hasFormat(otherRtfFormat)) {
        insertRtf(source->data(source->hasFormat(rtfFormat) ? rtfFormat : otherRtfFormat));
    } else if (source->hasHtml()) {
        const auto doc = PasteMapping::fromHtml(source->html());
        insertDocument(*doc);
    } else if (source->hasText()) {
        QString text = source->text();
        text.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(QLatin1Char('\r'), QLatin1Char('\n'));
        text.remove(QChar::ObjectReplacementCharacter);
        c.insertText(text);
    }
    c.endEditBlock();
    setTextCursor(c);
    ensureCursorVisible();
}

void RichTextBox::contextMenuEvent(QContextMenuEvent* event)
{
    // No menu of Qt's own: the program's edit menu, for the boxes that have one.
    if (m_menuKind)
        emit editMenuRequested(*m_menuKind, event->globalPos());
    event->accept();
}

} // namespace qm
