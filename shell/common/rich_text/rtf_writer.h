#pragma once

#include <QColor>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

class QTextDocument;
class QTextImageFormat;

namespace qm::rich_text {

struct RunFormat;

// Writes a document as RTF: 7-bit ASCII only (\ansi\ansicpg936\uc1, every other character a \uN?
// escape), the same document always the same text. Font 0 is the base font; colour 0 is
// automatic; sizes in half-points; every paragraph ends with \par.
class RtfWriter
{
public:
    explicit RtfWriter(const QTextDocument& doc);

    QString write();

private:
    void collectTables();
    void writeHeader();
    void writeBody();
    void writeRun(const RunFormat& run, QStringView text);
    void writePicture(const QTextImageFormat& format);
    void word(QLatin1StringView name);
    void word(QLatin1StringView name, qint64 param);
    void text(QStringView text, bool fontName = false);

    const QTextDocument& doc_;
    QStringList fonts_; // index 0 is the base font
    QList<QColor> colors_; // index 0 is automatic
    QString out_;
    bool needsDelimiter_ = false;

    int font_ = 0;
    int halfPoints_ = 18;
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    int color_ = 0;
};

} // namespace qm::rich_text
