#pragma once

#include <QByteArray>
#include <QColor>
#include <QSize>
#include <QString>
#include <QStringView>

namespace qm::rich_text {

// The character format of a run of RTF as the reader takes it. An empty family and a size of 0
// are the base font's; an invalid colour is the automatic colour.
struct RunStyle
{
    QString family;
    int halfPoints = 0;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color;
};

// What the RTF reader finds, in document order. The reader decides what is content (so the
// document and the plain text agree); a sink only records it.
class RtfSink
{
public:
    virtual ~RtfSink() = default;

    // Whether text() needs the run's style (the plain text does not).
    virtual bool wantsStyle() const { return false; }
    // A run of visible text: no line feed, paragraph separator or other control character but the
    // tab; a line break is U+2028.
    virtual void text(QStringView text, const RunStyle& style) = 0;
    // Whether picture() needs the picture's data; a sink that does not may get only the bytes of
    // its header (the plain text counts a picture as one character).
    virtual bool wantsPictureData() const { return true; }
    // An embedded PNG or JPEG picture whose size was read from its header.
    virtual void picture(const QByteArray& data, QSize size) = 0;
    // Starts the next paragraph.
    virtual void paragraphBreak() = 0;
    // The alignment of the current paragraph: Qt::AlignLeft, Qt::AlignHCenter or Qt::AlignRight.
    virtual void paragraphAlignment(Qt::Alignment) { }
    // True once the sink has seen enough; the reader stops.
    virtual bool done() const { return false; }
};

} // namespace qm::rich_text
