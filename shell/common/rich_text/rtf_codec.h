#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringView>

class QTextDocument;

namespace qm::rich_text {

// Rich text is kept as RTF. Our writer produces plain ASCII: every character outside ASCII is a
// \uN escape, so stores, the scrambler and the databases only ever see 7-bit text.
//
// The document's default font is the base font: a run without a family or size of its own is
// written as, and read back as, the base font.

// Reads RTF kept as text (a database field): characters above U+007F are taken as themselves.
// The document is cleared first. Never fails: what cannot be read is dropped.
void readRtf(QStringView rtf, QTextDocument& doc);

// Reads RTF as bytes (the clipboard, a file): bytes above 0x7F are decoded in the code page the
// RTF declares.
void readRtfBytes(QByteArrayView rtf, QTextDocument& doc);

// Writes the document as RTF: ASCII only, deterministic, every picture the document shows.
QString writeRtf(const QTextDocument& doc);

// The visible text of RTF, exactly as the read document's toPlainText() (paragraphs as line
// feeds, a picture as U+FFFC), without building a document or decoding a picture.
QString plainText(QStringView rtf);

// True when the RTF holds any character or picture (a line break and a space are characters; the
// end of a paragraph is none). Stops at the first.
bool hasContent(QStringView rtf);

} // namespace qm::rich_text
