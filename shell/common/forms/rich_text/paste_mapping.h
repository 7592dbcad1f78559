#pragma once

#include <QImage>
#include <QString>

#include <memory>

class QTextCursor;
class QTextDocument;

namespace qm {

// What a rich-text box takes from the clipboard, without widgets. Only what the RTF stores is
// kept: text, font names, sizes, bold, italic, underline, colours, left/centre/right alignment and
// pictures the text carries itself. A list item becomes a paragraph, a link its visible text, a
// table one paragraph per row with its cells separated by tabs; backgrounds, borders, indents and
// line spacing are dropped. So the editor shows exactly what will be stored.
class PasteMapping
{
public:
    // A document read from HTML in which only embedded pictures (data: addresses) are shown:
    // nothing the HTML names (remote or local pictures, style sheets) is fetched or read.
    static std::unique_ptr<QTextDocument> fromHtml(const QString& html);

    // Inserts what `source` holds that can be stored at `cursor` (replacing its selection), its
    // pictures at their own size under new names of the cursor's document.
    static void insert(const QTextDocument& source, QTextCursor& cursor);

    // Inserts `picture` at its own size at `cursor`, replacing its selection. A null picture
    // inserts nothing.
    static void insertPicture(QTextCursor& cursor, const QImage& picture);
};

} // namespace qm
