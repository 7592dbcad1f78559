#pragma once

#include "shell/common/failure_text.h"
#include "shell/common/forms/edit_menu_state.h"
#include "shell/common/rich_text/selection_formats.h"

#include <QTextEdit>

#include <optional>

namespace qm {

// The one rich-text box of the program: editors, viewers, cards and photo boxes. Its text is kept
// as RTF; it has no context menu of its own: a right click asks for the program's edit menu.
//
// Copy puts our RTF ("text/rtf", marked as ours) beside plain text and HTML, and a picture
// selected alone also as a bitmap. Paste takes our RTF, else a picture (decoded from the
// clipboard's bytes at the size the picture button inserts one: at most 410 pixels wide), else
// other programs' RTF or HTML, else plain text; what the RTF cannot store becomes plain
// paragraphs at once (PasteMapping).
class RichTextBox : public QTextEdit
{
    Q_OBJECT

public:
    explicit RichTextBox(QWidget* parent = nullptr);

    QString rtf() const;
    void setRtf(QStringView rtf); // an empty text empties the box
    QString plainText() const;

    int selStart() const;
    int selLength() const;
    void setSelection(int start, int length);
    rich_text::SelectionFormats selectionFormats() const;

    // The font of runs that carry none of their own ("宋体" 9 pt unless set).
    void setBaseFont(const QFont& font);

    // Inserts a picture at its own size at the caret, replacing any selection.
    void insertPicture(const QImage& picture);

    void copyToClipboard();
    void pasteFromClipboard();
    void scrollToTop();

    // Viewer mode: read-only, still selectable and copyable.
    void setViewer(bool viewer);

    // Which edit menu a right click asks for; none (photo boxes) by default.
    void setEditMenuKind(std::optional<EditMenuState::Box> kind);

    // The clipboard format that marks RTF as ours (beside "text/rtf").
    static QString ownRtfFormat();

signals:
    void editMenuRequested(qm::EditMenuState::Box kind, QPoint globalPosition);
    // A picture on the clipboard could not be decoded; nothing was pasted.
    void pictureUnreadable(const qm::FailureReason& reason);

protected:
    QMimeData* createMimeDataFromSelection() const override;
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    std::optional<EditMenuState::Box> m_menuKind;
};

} // namespace qm
