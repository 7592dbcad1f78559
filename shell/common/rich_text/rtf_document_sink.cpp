#include "shell/common/rich_text/rtf_document_sink.h"

#include "shell/common/rich_text/rtf_picture.h"

#include <QTextBlockFormat>
#include <QTextCharFormat>
#include <QTextDocument>
#include <QTextImageFormat>
#include <QUrl>

namespace qm::rich_text {

RtfDocumentSink::RtfDocumentSink(QTextDocument& doc)
    : doc_(doc)
    , cursor_(&doc)
{
    // One change for the whole reading: the document's layout, if any, runs once.
    cursor_.beginEditBlock();
}

RtfDocumentSink::~RtfDocumentSink()
{
    cursor_.endEditBlock();
}

void RtfDocumentSink::text(QStringView text, const RunStyle& style)
{
    QTextCharFormat format;
    if (!style.family.isEmpty())
        format.setFontFamilies(QStringList{style.family});
    if (style.halfPoints > 0)
        format.setFontPointSize(style.halfPoints / 2.0);
    if (style.bold)
        format.setFontWeight(QFont::Bold);
    if (style.italic)
        format.setFontItalic(true);
    if (style.underline)
        format.setFontUnderline(true);
    if (style.color.isValid())
        format.setForeground(style.color);
    cursor_.insertText(text.toString(), format);
}

void RtfDocumentSink::picture(const QByteArray& data, QSize size)
{
    const QString name = pictureResourceName(data);
    const QUrl url(name);
    const QImage image = decodePicture(data);
    if (!image.isNull()) {
        doc_.addResource(QTextDocument::ImageResource, url, image);
        doc_.addResource(QTextDocument::UserResource, pictureDataUrl(name), data);
        size = image.size();
    }
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(size.width());
    format.setHeight(size.height());
    cursor_.insertImage(format);
}

void RtfDocumentSink::paragraphBreak()
{
    cursor_.insertBlock(QTextBlockFormat(), QTextCharFormat());
}

void RtfDocumentSink::paragraphAlignment(Qt::Alignment alignment)
{
    QTextBlockFormat format;
    if (alignment != Qt::AlignLeft)
        format.setAlignment(alignment);
    cursor_.setBlockFormat(format);
}

} // namespace qm::rich_text
