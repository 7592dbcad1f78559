#pragma once

#include "shell/common/forms/edit_menu_state.h"
#include "shell/common/rich_text/selection_formats.h"

#include <QTextEdit>

#include <optional>

namespace qm {

// The one rich-text box of the program: editors, viewers, cards and photo boxes. Its text is kept
// as RTF; it has no context menu of its own: a right click asks for the program's edit menu.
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

signals:
    void editMenuRequested(qm::EditMenuState::Box kind, QPoint globalPosition);
};

} // namespace qm
