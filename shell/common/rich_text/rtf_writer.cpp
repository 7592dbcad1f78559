#include "shell/common/rich_text/rtf_writer.h"

#include "shell/common/rich_text/rtf_picture.h"
#include "shell/common/rich_text/run_format.h"

#include <QImage>
#include <QPixmap>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <cmath>

namespace qm::rich_text {

namespace {

constexpr int kTwipsPerPixel = 15;

int halfPointsOf(double pointSize)
{
    return std::clamp(static_cast<int>(std::lround(pointSize * 2)), 1, 3276);
}

bool isPicture(const QTextFragment& fragment)
{
    return fragment.charFormat().isImageFormat();
}

// The size a picture is shown at: the format's width and height, one of them alone scaling the
// other in proportion (as Qt draws it), neither the image's own size.
QSize shownSize(const QTextImageFormat& format, QSize image)
{
    double width = format.width();
    double height = format.height();
    if (width > 0 && height <= 0)
        height = width * image.height() / image.width();
    else if (height > 0 && width <= 0)
        width = height * image.width() / image.height();
    else if (width <= 0 && height <= 0)
        return image;
    return {std::max(1, static_cast<int>(std::lround(width))), std::max(1, static_cast<int>(std::lround(height)))};
}

// The picture of an image format as stored bytes: the bytes it was read from when the document
// keeps them, else the encoded image. Empty when the document has no image of that name.
struct PictureToWrite
{
    QByteArray data;
    bool jpeg = false;
    QSize size;
};

PictureToWrite pictureOf(const QTextDocument& doc, const QTextImageFormat& format)
{
    const QUrl url(format.name());
    const QVariant resource = doc.resource(QTextDocument::ImageResource, url);
    QImage image;
    if (resource.userType() == QMetaType::QImage)
        image = resource.value<QImage>();
    else if (resource.userType() == QMetaType::QPixmap)
        image = resource.value<QPixmap>().toImage();
    else if (resource.userType() == QMetaType::QByteArray)
        image = QImage::fromData(resource.toByteArray());
    if (image.isNull())
        return {};
    // A picture shown smaller than its pixels is stored at the size it is shown.
    if (const QSize shown = shownSize(format, image.size());
        shown.width() < image.width() || shown.height() < image.height())
        image = image.scaled(shown.boundedTo(image.size()), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    const QVariant original = doc.resource(QTextDocument::UserResource, pictureDataUrl(format.name()));
    if (original.userType() == QMetaType::QByteArray) {
        const QByteArray bytes = original.toByteArray();
        if (probePicture(bytes) == image.size())
            return {bytes, bytes.startsWith("\xFF\xD8"), image.size()};
    }
    EncodedPicture encoded = encodePicture(image);
    if (encoded.data.isEmpty())
        return {};
    return {std::move(encoded.data), encoded.jpeg, image.size()};
}

} // namespace

RtfWriter::RtfWriter(const QTextDocument& doc)
    : doc_(doc)
{
}

QString RtfWriter::write()
{
    out_.clear();
    out_.reserve(doc_.characterCount() * 2 + 256);
    collectTables();
    writeHeader();
    writeBody();
    out_.append(u'}');
    return out_;
}

void RtfWriter::collectTables()
{
    fonts_ = QStringList{baseFontFamily()};
    colors_ = QList<QColor>{QColor()};
    for (QTextBlock block = doc_.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || isPicture(fragment))
                continue;
            const RunFormat run = runFormat(fragment.charFormat());
            if (!fonts_.contains(run.family))
                fonts_.append(run.family);
            if (run.color.isValid() && !colors_.contains(run.color.toRgb()))
                colors_.append(run.color.toRgb());
        }
    }
}

void RtfWriter::writeHeader()
{
    out_.append(u"{\\rtf1\\ansi\\ansicpg936\\uc1\\deff0{\\fonttbl");
    for (qsizetype i = 0; i < fonts_.size(); ++i) {
        out_.append(u"{\\f");
        out_.append(QString::number(i));
        out_.append(u"\\fnil\\fcharset134");
        needsDelimiter_ = true;
        text(fonts_[i], true);
        out_.append(u";}");
    }
    out_.append(u"}{\\colortbl;");
    for (qsizetype i = 1; i < colors_.size(); ++i) {
        const QColor& c = colors_[i];
        out_.append(QStringLiteral("\\red%1\\green%2\\blue%3;").arg(c.red()).arg(c.green()).arg(c.blue()));
    }
    out_.append(u"}\n\\f0\\fs18");
    needsDelimiter_ = true;
}

void RtfWriter::writeBody()
{
    for (QTextBlock block = doc_.begin(); block.isValid(); block = block.next()) {
        word(QLatin1StringView("pard"));
        const Qt::Alignment align = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        if (align & Qt::AlignHCenter)
            word(QLatin1StringView("qc"));
        else if (align & (Qt::AlignRight | Qt::AlignTrailing))
            word(QLatin1StringView("qr"));
        else
            word(QLatin1StringView("ql"));
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid())
                continue;
            if (isPicture(fragment)) {
                const QTextImageFormat format = fragment.charFormat().toImageFormat();
                for (int i = 0; i < fragment.length(); ++i)
                    writePicture(format);
            } else {
                writeRun(runFormat(fragment.charFormat()), fragment.text());
            }
        }
        word(QLatin1StringView("par"));
        out_.append(u'\n');
        needsDelimiter_ = false;
    }
}

void RtfWriter::writeRun(const RunFormat& run, QStringView runText)
{
    const int font = static_cast<int>(fonts_.indexOf(run.family));
    if (font != font_)
        word(QLatin1StringView("f"), font_ = font);
    if (const int halfPoints = halfPointsOf(run.pointSize); halfPoints != halfPoints_)
        word(QLatin1StringView("fs"), halfPoints_ = halfPoints);
    if (run.bold != bold_)
        word(QLatin1StringView((bold_ = run.bold) ? "b" : "b0"));
    if (run.italic != italic_)
        word(QLatin1StringView((italic_ = run.italic) ? "i" : "i0"));
    if (run.underline != underline_)
        word(QLatin1StringView((underline_ = run.underline) ? "ul" : "ulnone"));
    const int color = run.color.isValid() ? static_cast<int>(colors_.indexOf(run.color.toRgb())) : 0;
    if (color != color_)
        word(QLatin1StringView("cf"), color_ = color);
    text(runText);
}

void RtfWriter::writePicture(const QTextImageFormat& format)
{
    const PictureToWrite picture = pictureOf(doc_, format);
    if (picture.data.isEmpty())
        return;
    out_.append(u"{\\pict");
    out_.append(picture.jpeg ? u"\\jpegblip" : u"\\pngblip");
    out_.append(QStringLiteral("\\picw%1\\pich%2\\picwgoal%3\\pichgoal%4\n")
                    .arg(picture.size.width())
                    .arg(picture.size.height())
                    .arg(qint64(picture.size.width()) * kTwipsPerPixel)
                    .arg(qint64(picture.size.height()) * kTwipsPerPixel));
    static constexpr char16_t kHex[] = u"0123456789abcdef";
    const qsizetype start = out_.size();
    out_.resize(start + picture.data.size() * 2);
    QChar* p = out_.data() + start;
    for (const char byte : picture.data) {
        const auto b = static_cast<unsigned char>(byte);
        *p++ = QChar(kHex[b >> 4]);
        *p++ = QChar(kHex[b & 0xF]);
    }
    out_.append(u'}');
    needsDelimiter_ = false;
}

void RtfWriter::word(QLatin1StringView name)
{
    out_.append(u'\\');
    out_.append(name);
    needsDelimiter_ = true;
}

void RtfWriter::word(QLatin1StringView name, qint64 param)
{
    word(name);
    out_.append(QString::number(param));
}

void RtfWriter::text(QStringView runText, bool fontName)
{
    for (const QChar qc : runText) {
        const char16_t c = qc.unicode();
        if (c == u'\t') {
            word(QLatin1StringView("tab"));
        } else if (c == 0x2028) {
            word(QLatin1StringView("line"));
        } else if (c == u'\\' || c == u'{' || c == u'}') {
            out_.append(u'\\');
            out_.append(qc);
            needsDelimiter_ = false;
        } else if (c >= 0x20 && c < 0x7F && !(fontName && c == u';')) {
            if (needsDelimiter_)
                out_.append(u' ');
            out_.append(qc);
            needsDelimiter_ = false;
        } else if (c >= 0x20) {
            out_.append(u"\\u");
            out_.append(QString::number(c > 0x7FFF ? int(c) - 0x10000 : int(c)));
            out_.append(u'?');
            needsDelimiter_ = false;
        }
    }
}

} // namespace qm::rich_text
