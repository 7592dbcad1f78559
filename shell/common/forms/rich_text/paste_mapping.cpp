#include "shell/common/forms/rich_text/paste_mapping.h"

#include <QPixmap>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <QUuid>

#include <algorithm>
#include <cmath>

namespace qm {

namespace {

// The picture of a data: address ("data:image/png;base64,…"); a null image for any other address.
QImage embeddedPicture(const QUrl& address)
{
    if (address.scheme().compare(QLatin1String("data"), Qt::CaseInsensitive) != 0)
        return {};
    const QByteArray path = QByteArray::fromPercentEncoding(address.path(QUrl::FullyEncoded).toLatin1());
    const qsizetype comma = path.indexOf(',');
    if (comma < 0)
        return {};
    const QByteArray header = path.left(comma).toLower();
    const QByteArray payload = path.mid(comma + 1);
    return QImage::fromData(header.endsWith(";base64") ? QByteArray::fromBase64(payload) : payload);
}

// A document that shows only the pictures it carries itself.
class HtmlDocument final : public QTextDocument
{
protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        if (type != ImageResource)
            return {};
        const QImage picture = embeddedPicture(name);
        return picture.isNull() ? QVariant() : QVariant(picture);
    }
};

QImage pictureOf(const QTextDocument& doc, const QString& name)
{
    const QVariant resource = doc.resource(QTextDocument::ImageResource, QUrl(name));
    if (resource.canConvert<QImage>())
        return resource.value<QImage>();
    if (resource.canConvert<QPixmap>())
        return resource.value<QPixmap>().toImage();
    return {};
}

QString addPicture(QTextDocument& doc, const QImage& picture)
{
    const QString name = QStringLiteral("picture-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    doc.addResource(QTextDocument::ImageResource, QUrl(name), picture);
    return name;
}

QTextImageFormat pictureFormat(const QString& name, QSize size)
{
    QTextImageFormat f;
    f.setName(name);
    f.setWidth(size.width());
    f.setHeight(size.height());
    return f;
}

// Of a paragraph format: its alignment, as left, centre or right.
QTextBlockFormat storableBlock(const QTextBlockFormat& from)
{
    QTextBlockFormat f;
    if (!from.hasProperty(QTextFormat::BlockAlignment))
        return f;
    const Qt::Alignment a = from.alignment();
    if (a & Qt::AlignHCenter)
        f.setAlignment(Qt::AlignHCenter);
    else if (a & Qt::AlignRight)
        f.setAlignment(Qt::AlignRight);
    else
        f.setAlignment(Qt::AlignLeft);
    return f;
}

// Of a character format: the font's first name, size, weight, slant, underline and colour. A
// link's own underline and colour go with the link. A size given relative to the text's (HTML's
// font sizes 1-7, headings) becomes points of the base font `basePoints`, to the half point the
// RTF keeps.
QTextCharFormat storableChar(const QTextCharFormat& from, double basePoints)
{
    QTextCharFormat f;
    if (from.hasProperty(QTextFormat::FontFamilies)) {
        const QStringList families = from.fontFamilies().toStringList();
        if (!families.isEmpty() && !families.constFirst().isEmpty())
            f.setFontFamilies({families.constFirst()});
    }
    if (from.hasProperty(QTextFormat::FontPointSize) && from.fontPointSize() > 0)
        f.setFontPointSize(from.fontPointSize());
    else if (from.hasProperty(QTextFormat::FontPixelSize) && from.intProperty(QTextFormat::FontPixelSize) > 0)
        f.setFontPointSize(from.intProperty(QTextFormat::FontPixelSize) * 72.0 / 96.0);
    else if (from.hasProperty(QTextFormat::FontSizeAdjustment) && basePoints > 0) {
        // As Qt scales the sizes -2 … +4 of HTML.
        static constexpr double scale[] = {0.7, 0.8, 1.0, 1.2, 1.5, 2.0, 2.4};
        const int step = std::clamp(from.intProperty(QTextFormat::FontSizeAdjustment) + 2, 0, 6);
        f.setFontPointSize(std::round(basePoints * scale[step] * 2) / 2);
    }
    if (from.hasProperty(QTextFormat::FontWeight))
        f.setFontWeight(from.fontWeight() >= QFont::DemiBold ? QFont::Bold : QFont::Normal);
    if (from.hasProperty(QTextFormat::FontItalic))
        f.setFontItalic(from.fontItalic());
    const bool link = from.isAnchor();
    if (!link && (from.hasProperty(QTextFormat::TextUnderlineStyle) || from.hasProperty(QTextFormat::FontUnderline)))
        f.setFontUnderline(from.fontUnderline());
    if (!link && from.hasProperty(QTextFormat::ForegroundBrush) && from.foreground().style() != Qt::NoBrush)
        f.setForeground(from.foreground().color());
    return f;
}

// Writes the storable part of a document into another one, paragraph by paragraph.
class StorableCopy
{
public:
    StorableCopy(const QTextDocument& source, QTextDocument& target)
        : m_source(source)
        , m_target(target)
        , m_out(&target)
    {
    }

    void copyFrame(const QTextFrame* frame)
    {
        for (auto it = frame->begin(); !it.atEnd(); ++it) {
            if (const QTextFrame* child = it.currentFrame()) {
                if (const auto* table = qobject_cast<const QTextTable*>(child))
                    copyTable(table);
                else
                    copyFrame(child);
                continue;
            }
            const QTextBlock block = it.currentBlock();
            // The empty paragraphs that a document keeps around a table are no text of its own.
            if (block.length() <= 1 && besideFrame(it))
                continue;
            startParagraph(storableBlock(block.blockFormat()));
            appendBlock(block);
        }
    }

private:
    static bool besideFrame(QTextFrame::iterator it)
    {
        const bool frameBefore = [&] {
            if (it == it.parentFrame()->begin())
                return false;
            auto before = it;
            --before;
            return before.currentFrame() != nullptr;
        }();
        auto after = it;
        ++after;
        return frameBefore || (!after.atEnd() && after.currentFrame() != nullptr);
    }

    void startParagraph(const QTextBlockFormat& format)
    {
        if (m_first)
            m_out.setBlockFormat(format);
        else
            m_out.insertBlock(format, QTextCharFormat());
        m_first = false;
    }

    void copyTable(const QTextTable* table)
    {
        for (int row = 0; row < table->rows(); ++row) {
            startParagraph(QTextBlockFormat());
            appendRow(table, row);
        }
    }

    void appendRow(const QTextTable* table, int row)
    {
        for (int column = 0; column < table->columns(); ++column) {
            const QTextTableCell cell = table->cellAt(row, column);
            // A cell spanning several rows or columns is written once, where it starts.
            if (cell.row() != row || cell.column() != column)
                continue;
            if (column > 0)
                m_out.insertText(QStringLiteral("\t"), QTextCharFormat());
            bool firstPart = true;
            for (auto it = cell.begin(); !it.atEnd(); ++it) {
                if (!firstPart)
                    m_out.insertText(QStringLiteral(" "), QTextCharFormat());
                firstPart = false;
                if (const auto* inner = qobject_cast<const QTextTable*>(it.currentFrame())) {
                    for (int r = 0; r < inner->rows(); ++r) {
                        if (r > 0)
                            m_out.insertText(QStringLiteral(" "), QTextCharFormat());
                        appendRow(inner, r);
                    }
                } else if (it.currentBlock().isValid()) {
                    appendBlock(it.currentBlock());
                }
            }
        }
    }

    void appendBlock(const QTextBlock& block)
    {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            const QTextCharFormat format = fragment.charFormat();
            if (format.isImageFormat()) {
                const QImage picture = pictureOf(m_source, format.toImageFormat().name());
                if (picture.isNull())
                    continue; // a picture the text does not carry is never fetched
                for (int i = 0; i < fragment.length(); ++i)
                    m_out.insertImage(pictureFormat(addPicture(m_target, picture), picture.size()));
                continue;
            }
            QString text = fragment.text();
            text.remove(QChar::ObjectReplacementCharacter);
            if (!text.isEmpty())
                m_out.insertText(text, storableChar(format, m_target.defaultFont().pointSizeF()));
        }
    }

    const QTextDocument& m_source;
    QTextDocument& m_target;
    QTextCursor m_out;
    bool m_first = true;
};

} // namespace

std::unique_ptr<QTextDocument> PasteMapping::fromHtml(const QString& html)
{
    auto doc = std::make_unique<HtmlDocument>();
    doc->setHtml(html);
    return doc;
}

void PasteMapping::insert(const QTextDocument& source, QTextCursor& cursor)
{
    QTextDocument storable;
    storable.setDefaultFont(cursor.document()->defaultFont());
    StorableCopy(source, storable).copyFrame(source.rootFrame());
    if (storable.isEmpty())
        return;
    // The pictures go to the box's document under the names the copy gave them.
    for (QTextBlock b = storable.begin(); b.isValid(); b = b.next()) {
        for (auto it = b.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat f = it.fragment().charFormat();
            if (f.isImageFormat()) {
                const QString name = f.toImageFormat().name();
                cursor.document()->addResource(QTextDocument::ImageResource, QUrl(name), pictureOf(storable, name));
            }
        }
    }
    cursor.insertFragment(QTextDocumentFragment(&storable));
}

void PasteMapping::insertPicture(QTextCursor& cursor, const QImage& picture)
{
    if (picture.isNull())
        return;
    cursor.insertImage(pictureFormat(addPicture(*cursor.document(), picture), picture.size()));
}

} // namespace qm
