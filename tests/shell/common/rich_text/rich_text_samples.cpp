#include "tests/shell/common/rich_text/rich_text_samples.h"

#include "shell/common/rich_text/run_format.h"

#include <QBuffer>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <QUrl>

#include <cmath>
#include <random>

namespace qm::test {

using rich_text::RunFormat;

QImage drawingPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(QColor(200, 40, 40));
    painter.drawEllipse(QRectF(1, 1, width - 2, height - 2));
    painter.setPen(QPen(QColor(20, 90, 200), 2));
    painter.drawLine(0, height - 1, width - 1, 0);
    return image;
}

QImage photoPicture(int width, int height)
{
    QImage image(width, height, QImage::Format_RGB32);
    std::mt19937 random(20261217);
    std::normal_distribution<double> noise(0.0, 5.0);
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double u = double(x) / width;
            const double v = double(y) / height;
            // Sky over a hill with a bright sun: smooth shading, edges and grain, like a photo.
            const bool sky = v < 0.55 + 0.12 * std::sin(u * 7.0);
            const double sun = std::exp(-((u - 0.72) * (u - 0.72) + (v - 0.2) * (v - 0.2)) * 90.0);
            double r = sky ? 110 + 90 * v + 140 * sun : 60 + 40 * std::sin(u * 31.0) * std::cos(v * 17.0);
            double g = sky ? 160 + 60 * v + 120 * sun : 110 + 50 * v + 20 * std::sin(u * 53.0 + v * 29.0);
            double b = sky ? 230 - 40 * v + 30 * sun : 50 + 20 * std::cos(u * 41.0);
            r += noise(random);
            g += noise(random);
            b += noise(random);
            const auto clampChannel = [](double c) { return std::clamp(static_cast<int>(std::lround(c)), 0, 255); };
            line[x] = qRgb(clampChannel(r), clampChannel(g), clampChannel(b));
        }
    }
    return image;
}

namespace {

QTextCharFormat charFormat(const QString& family,
                           double size,
                           bool bold = false,
                           bool italic = false,
                           bool underline = false,
                           const QColor& color = QColor())
{
    QTextCharFormat format;
    if (!family.isEmpty())
        format.setFontFamilies(QStringList{family});
    if (size > 0)
        format.setFontPointSize(size);
    if (bold)
        format.setFontWeight(QFont::Bold);
    format.setFontItalic(italic);
    format.setFontUnderline(underline);
    if (color.isValid())
        format.setForeground(color);
    return format;
}

void insertPicture(QTextDocument& doc, QTextCursor& cursor, const QString& name, const QImage& image)
{
    doc.addResource(QTextDocument::ImageResource, QUrl(name), image);
    QTextImageFormat format;
    format.setName(name);
    format.setWidth(image.width());
    format.setHeight(image.height());
    cursor.insertImage(format);
}

void setAlignment(QTextCursor& cursor, Qt::Alignment alignment)
{
    QTextBlockFormat format;
    format.setAlignment(alignment);
    cursor.setBlockFormat(format);
}

QString formatText(const RunFormat& run)
{
    QString text = run.family + u' ' + QString::number(run.pointSize);
    if (run.bold)
        text += QStringLiteral(" b");
    if (run.italic)
        text += QStringLiteral(" i");
    if (run.underline)
        text += QStringLiteral(" u");
    text += run.color.isValid() ? u' ' + run.color.name() : QStringLiteral(" auto");
    return text;
}

} // namespace

void buildEveryFeatureDocument(QTextDocument& doc)
{
    doc.clear();
    doc.setDefaultFont(QFont(rich_text::baseFontFamily(), 9));
    QTextCursor cursor(&doc);
    // Paragraph 1, left: the base font, five fonts and a foreign name, each at its own size.
    cursor.insertText(QStringLiteral("基本字体 base "));
    cursor.insertText(QStringLiteral("黑体16 "), charFormat(QStringLiteral("黑体"), 16));
    cursor.insertText(QStringLiteral("楷体12 "), charFormat(QStringLiteral("楷体"), 12));
    cursor.insertText(QStringLiteral("SimSun 10.5 "), charFormat(QStringLiteral("SimSun"), 10.5));
    cursor.insertText(QStringLiteral("宋体 explicit 22 "), charFormat(QStringLiteral("宋体"), 22));
    cursor.insertText(QStringLiteral("Arial 5 "), charFormat(QStringLiteral("Arial"), 5));
    cursor.insertText(QStringLiteral("foreign 36 "), charFormat(QStringLiteral("Qm Face; {x}\\ 字"), 36));
    cursor.insertText(QStringLiteral("size 7.5"), charFormat(QString(), 7.5));
    // Paragraph 2, centred: mixed bold, italic and underline runs.
    cursor.insertBlock();
    setAlignment(cursor, Qt::AlignHCenter);
    cursor.insertText(QStringLiteral("plain "), QTextCharFormat());
    cursor.insertText(QStringLiteral("bold "), charFormat(QString(), 0, true));
    cursor.insertText(QStringLiteral("bold italic "), charFormat(QString(), 0, true, true));
    cursor.insertText(QStringLiteral("italic underline "), charFormat(QString(), 0, false, true, true));
    cursor.insertText(QStringLiteral("all three"), charFormat(QString(), 0, true, true, true));
    cursor.insertText(QStringLiteral(" 粗体"), charFormat(QStringLiteral("黑体"), 10.5, true));
    // Paragraph 3, right: seven colours and automatic, a line break, tabs.
    cursor.insertBlock();
    setAlignment(cursor, Qt::AlignRight);
    const QList<QColor> colors{QColor(255, 0, 0),
                               QColor(0, 128, 0),
                               QColor(0, 0, 255),
                               QColor(255, 128, 0),
                               QColor(128, 0, 128),
                               QColor(0, 0, 0),
                               QColor(1, 2, 3)};
    for (int i = 0; i < colors.size(); ++i)
        cursor.insertText(QStringLiteral("色%1 ").arg(i), charFormat(QString(), 0, false, false, false, colors[i]));
    cursor.insertText(QStringLiteral("auto"), QTextCharFormat());
    cursor.insertText(QString(QChar::LineSeparator) + QStringLiteral("after\tline\t\tbreak"), QTextCharFormat());
    // Paragraph 4: text that looks like markup, characters beyond ASCII and the BMP.
    cursor.insertBlock();
    setAlignment(cursor, Qt::AlignLeft);
    cursor.insertText(QStringLiteral("{\\rtf1 \\b not bold} \\par \\fs21 \\u20013? \\'d6 ; ＡＢ！ "),
                      charFormat(QString(), 0, false, false, false, QColor(255, 0, 0)));
    cursor.insertText(QString::fromUcs4(U"\U0001F600\U00020BB7 end"), QTextCharFormat());
    // Paragraph 5: two pictures between text, then an empty paragraph.
    cursor.insertBlock();
    cursor.insertText(QStringLiteral("图 "));
    insertPicture(doc, cursor, QStringLiteral("drawing"), drawingPicture(24, 16));
    cursor.insertText(QStringLiteral(" 照片 "), charFormat(QString(), 12));
    insertPicture(doc, cursor, QStringLiteral("photo"), photoPicture(120, 90));
    cursor.insertBlock();
}

QString describe(const QTextDocument& doc)
{
    QString out;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        const Qt::Alignment align = block.blockFormat().alignment() & Qt::AlignHorizontal_Mask;
        out += align == Qt::AlignHCenter ? QStringLiteral("[center]")
               : align == Qt::AlignRight ? QStringLiteral("[right]")
                                         : QStringLiteral("[left]");
        QString lastFormat;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (fragment.charFormat().isImageFormat()) {
                const QTextImageFormat image = fragment.charFormat().toImageFormat();
                for (int i = 0; i < fragment.length(); ++i)
                    out += QStringLiteral("<picture %1x%2>").arg(image.width()).arg(image.height());
                lastFormat.clear();
                continue;
            }
            const QString format = formatText(rich_text::runFormat(fragment.charFormat()));
            if (format != lastFormat)
                out += u'<' + format + u'>';
            lastFormat = format;
            out += fragment.text();
        }
        out += u'\n';
    }
    return out;
}

QList<QImage> picturesOf(const QTextDocument& doc)
{
    QList<QImage> pictures;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isImageFormat())
                continue;
            const QUrl url(fragment.charFormat().toImageFormat().name());
            for (int i = 0; i < fragment.length(); ++i)
                pictures.append(doc.resource(QTextDocument::ImageResource, url).value<QImage>());
        }
    }
    return pictures;
}

double meanDifference(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return -1;
    const QImage x = a.convertToFormat(QImage::Format_ARGB32);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32);
    double sum = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto* p = reinterpret_cast<const QRgb*>(x.constScanLine(row));
        const auto* q = reinterpret_cast<const QRgb*>(y.constScanLine(row));
        for (int col = 0; col < x.width(); ++col) {
            sum += std::abs(qRed(p[col]) - qRed(q[col])) + std::abs(qGreen(p[col]) - qGreen(q[col])) +
                   std::abs(qBlue(p[col]) - qBlue(q[col])) + std::abs(qAlpha(p[col]) - qAlpha(q[col]));
        }
    }
    return sum / (4.0 * x.width() * x.height());
}

QString pngHex(int width, int height)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    drawingPicture(width, height).save(&buffer, "PNG");
    return QString::fromLatin1(data.toHex());
}

QList<RtfSample> dialectSamples()
{
    const QString png = pngHex(4, 3);
    return {
        {"gbk bytes in a font of charset 134",
         QStringLiteral(
             "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}"
             "{\\f1\\fnil\\fcharset134 \\'cb\\'ce\\'cc\\'e5;}}\\f1\\fs21 \\'d6\\'d0\\'ce\\'c4\\f0 abc\\par}"),
         QStringLiteral("中文abc")},
        {"shift-jis bytes in a font of charset 128",
         QStringLiteral("{\\rtf1\\ansi\\ansicpg1252{\\fonttbl{\\f0\\fmodern\\fcharset128 \\'82\\'6c\\'82\\'72 "
                        "\\'96\\'be\\'92\\'a9;}}\\f0 \\'82\\'a0\\par}"),
         QStringLiteral("あ")},
        {"windows-1252 bytes in a font of charset 0",
         QStringLiteral("{\\rtf1\\ansi{\\fonttbl{\\f0\\froman\\fcharset0 Caf\\'e9 Sans;}}\\f0 na\\'efve \\'80\\par}"),
         QStringLiteral("naïve €")},
        {"the document code page when the font names none",
         QStringLiteral("{\\rtf1\\ansi\\ansicpg936 \\'d6\\'d0\\'81@\\par}"),
         QStringLiteral("中丂")},
        {"unicode escapes with fallbacks of any length",
         QStringLiteral("{\\rtf1\\ansi\\uc2 A\\u20013\\'d6\\'d0B{\\uc0\\u25991}C\\uc1\\u-10179?\\u-8704?D"
                        "\\uc3\\u26085 xyzE\\uc1\\u-255?F}"),
         QStringLiteral("A中B文C") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("D日E！F")},
        {"runs of unicode escapes: fallbacks of two, line ends between, a fallback of escaped bytes",
         QStringLiteral("{\\rtf1\\ansi\\ansicpg936\\uc2 \\u20013??\\u25991??\r\n\\u26085??x"
                        "\\u20013\\'d6\\'d0\\u25991??y\\par}"),
         QStringLiteral("中文日x中文y")},
        {"runs of unicode escapes with values out of range and a surrogate pair inside",
         QStringLiteral("{\\rtf1 \\u20013?\\u99999?\\u-10179?\\u-8704?\\u25991?\\u-10179?z}"),
         QStringLiteral("中") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("文z")},
        {"runs of unicode escapes after code-page bytes and after a table cell",
         QStringLiteral("{\\rtf1\\ansi\\ansicpg936 \\'d6\\'d0\\u25991?\\u26085? a\\cell \\u20013?\\u25991?\\row}"),
         QStringLiteral("中文日 a\t中文")},
        {"a surrogate pair with a \\uc switch between its halves",
         QStringLiteral("{\\rtf1\\ansi A\\uc0 \\u55360\\uc1 \\u56320\\'3fB\\par}"),
         QStringLiteral("A") + QString::fromUcs4(U"\U00020000") + QStringLiteral("B")},
        {"a surrogate pair with formatting words and a group between its halves",
         QStringLiteral("{\\rtf1\\ansi A\\uc0 \\u-10179\\b{\\*\\bkmkstart m}\\uc1 \\u-8704\\'3f\\b0 B\\par}"),
         QStringLiteral("A") + QString::fromUcs4(U"\U0001F600") + QStringLiteral("B")},
        {"one picture of a shape, not its copy for old readers",
         QStringLiteral("{\\rtf1{\\*\\shppict{\\pict{\\*\\picprop{\\sp{\\sn x}{\\sv 1}}}\\pngblip\\picw4\\pich3 ") +
             png + QStringLiteral("}}{\\nonshppict{\\pict\\wmetafile8 0100ff}}x\\par}"),
         QStringLiteral("\uFFFCx")},
        {"a field shows its result, never its instruction",
         QStringLiteral(
             "{\\rtf1 see {\\field{\\*\\fldinst{HYPERLINK \"http://example.com/\"}}{\\fldrslt{\\ul\\cf1 link}}}"
             " and {\\field{\\*\\fldinst PAGE}{\\*\\fldrslt 3}} "
             "{\\field{\\*\\fldinst INCLUDEPICTURE \"file:///etc/x.png\" \\\\d}{\\fldrslt }}\\par}"),
         QStringLiteral("see link and 3 ")},
        {"destinations and unknown words are never shown",
         QStringLiteral("{\\rtf1{\\info{\\title T}{\\author A}}{\\stylesheet{\\s0 Normal;}}{\\*\\generator Gen;}"
                        "{\\header H}{\\footer F}{\\*\\unknowndest secret}{\\object\\objemb{\\*\\objclass Paint}"
                        "{\\*\\objdata 0102}{\\result R}}text\\unknownword more{\\*\\bkmkstart b}{\\xe{index}}\\par}"),
         QStringLiteral("textmore")},
        {"a text in two versions takes the unicode one",
         QStringLiteral("{\\rtf1\\ansi\\ansicpg936{\\upr{\\'d6\\'d0 old}{\\*\\ud{\\u20013?}}}\\par}"),
         QStringLiteral("中")},
        {"chinese font and size given by associated controls",
         QStringLiteral("{\\rtf1\\ansi\\ansicpg936{\\fonttbl{\\f0\\froman\\fcharset0 Times New Roman;}"
                        "{\\f1\\fnil\\fcharset134 \\'ba\\'da\\'cc\\'e5;}}\\loch\\af0\\hich\\af0\\dbch\\af1\\afs28 "
                        "\\'d6\\'d0\\par}"),
         QStringLiteral("中")},
        {"list markers and table cells as text",
         QStringLiteral("{\\rtf1\\ansi{\\*\\pn\\pnlvlblt{\\pntxtb\\'b7}}{\\listtext\\pard\\plain \\'b7\\tab}item\\par"
                        "{\\pntext 2.\\tab}next\\par\\trowd\\cellx1000\\cellx2000\\intbl a\\cell b\\cell\\row after}"),
         QStringLiteral("·\titem\n2.\tnext\na\tb\nafter")},
        {"plain, pard, justified and other underlines",
         QStringLiteral("{\\rtf1\\qc\\b bold\\plain normal\\par\\pard\\qj\\uldb x\\ulnone y\\ulwave z\\ul0 w\\par}"),
         QStringLiteral("boldnormal\nxyzw")},
        {"binary picture data",
         QStringLiteral("{\\rtf1{\\pict\\pngblip\\bin%1 %2}z}")
             .arg(QByteArray::fromHex(png.toLatin1()).size())
             .arg(QString::fromLatin1(QByteArray::fromHex(png.toLatin1()))),
         QStringLiteral("\uFFFCz")},
        {"special characters and symbols",
         QStringLiteral(
             "{\\rtf1 a\\~b\\_c\\-d\\emdash\\endash\\bullet\\lquote\\rquote\\ldblquote\\rdblquote\\{\\}\\\\\\line "
             "e\\tab f}"),
         QStringLiteral("a b\u2011cd\u2014\u2013\u2022\u2018\u2019\u201C\u201D{}\\\ne\tf")},
        {"a trailing empty paragraph is kept, the final paragraph mark is none",
         QStringLiteral("{\\rtf1 a\\par\\par\\qc\\par}"),
         QStringLiteral("a\n\n")},
    };
}

QList<RtfSample> malformedSamples()
{
    return {
        {"empty", QString(), QString()},
        {"unbalanced: no closing brace", QStringLiteral("{\\rtf1 abc{\\b def"), QStringLiteral("abcdef")},
        {"text after the last brace", QStringLiteral("{\\rtf1 abc}} def}"), QStringLiteral("abc")},
        {"a stray closing brace first", QStringLiteral("}}{\\rtf1 abc}"), QStringLiteral("abc")},
        {"a cut hex escape", QStringLiteral("{\\rtf1 a\\'4"), QStringLiteral("a4")},
        {"a hex escape of no hex", QStringLiteral("{\\rtf1 a\\'zzb}"), QStringLiteral("azzb")},
        {"a backslash at the end", QStringLiteral("{\\rtf1 a\\"), QStringLiteral("a")},
        {"a unicode escape out of range",
         QStringLiteral("{\\rtf1 a\\u99999 ?b\\u-99999 ?c\\u-2147483648 ?d}"),
         QStringLiteral("abcd")},
        {"a lone surrogate", QStringLiteral("{\\rtf1 a\\u-10179?b\\u-8704?c}"), QStringLiteral("abc")},
        {"high halves that never meet a low half",
         QStringLiteral(
             "{\\rtf1 a\\uc0 \\u55360\\b x\\u56320 y\\u55360\\par z\\u55360\\u55357\\bullet\\u56832 w\\u55357}"),
         QStringLiteral("axy\nz\u2022w")},
        {"huge numbers",
         QStringLiteral("{\\rtf1\\fs99999999999999999999 a\\cf99999999999 b\\uc99999999999\\u20013 cd}"),
         QStringLiteral("ab中")},
        {"a missing font and colour", QStringLiteral("{\\rtf1{\\colortbl;}\\f99\\cf42 a}"), QStringLiteral("a")},
        {"picture data that is no picture",
         QStringLiteral("{\\rtf1{\\pict\\pngblip 00112233zz}{\\pict\\jpegblip ffd8ff00}{\\pict\\pngblip}a}"),
         QStringLiteral("a")},
        {"a picture of another kind",
         QStringLiteral("{\\rtf1{\\pict\\emfblip ") + pngHex(2, 2) + QStringLiteral("}a}"),
         QStringLiteral("a")},
        {"a binary length beyond the input", QStringLiteral("{\\rtf1 a\\bin999999999 bcd}"), QStringLiteral("a")},
        {"a negative binary length", QStringLiteral("{\\rtf1 a\\bin-5 b}"), QStringLiteral("ab")},
        {"control characters and separators in the text",
         QStringLiteral("{\\rtf1 a\\u13?b\\u8233?c\\u65532?d\\'07e\u0001f\\u64976?g}"),
         QStringLiteral("abcdefg")},
        {"font names of control characters and blanks",
         QStringLiteral("{\\rtf1{\\fonttbl{\\f1 \\'01\\'14;}Stray;{\\f2  Arial\\'09 ;}}\\f1 a\\f2 b}"),
         QStringLiteral("ab")},
        {"nesting far too deep", QString(100000, u'{') + QStringLiteral("\\rtf1 a") + QString(100000, u'}'), QString()},
        {"not RTF at all", QStringLiteral("just text"), QStringLiteral("just text")},
    };
}

} // namespace qm::test
