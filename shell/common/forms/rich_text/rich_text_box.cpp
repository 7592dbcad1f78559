#include "shell/common/forms/rich_text/rich_text_box.h"

#include "shell/common/rich_text/rtf_codec.h"

#include <QTextCursor>

namespace qm {

// Placeholder body: the full box (clipboard formats, paste mapping, edit menu) replaces it.
RichTextBox::RichTextBox(QWidget* parent)
    : QTextEdit(parent)
{
}

QString RichTextBox::rtf() const
{
    return rich_text::writeRtf(*document());
}

void RichTextBox::setRtf(QStringView rtf)
{
    rich_text::readRtf(rtf, *document());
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
    QTextCursor c(document());
    c.setPosition(start);
    c.setPosition(start + length, QTextCursor::KeepAnchor);
    setTextCursor(c);
}

rich_text::SelectionFormats RichTextBox::selectionFormats() const
{
    return rich_text::selectionFormats(*document(), selStart(), selLength());
}

void RichTextBox::setBaseFont(const QFont& font)
{
    document()->setDefaultFont(font);
}

void RichTextBox::insertPicture(const QImage&) { }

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
    moveCursor(QTextCursor::Start);
    ensureCursorVisible();
}

void RichTextBox::setViewer(bool viewer)
{
    setReadOnly(viewer);
    setTextInteractionFlags(viewer ? Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard
                                   : Qt::TextEditorInteraction);
}

void RichTextBox::setEditMenuKind(std::optional<EditMenuState::Box>) { }

} // namespace qm
