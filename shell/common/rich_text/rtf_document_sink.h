#pragma once

#include "shell/common/rich_text/rtf_sink.h"

#include <QTextCursor>

class QTextDocument;

namespace qm::rich_text {

// Builds a document from what the RTF reader finds. A picture becomes an image resource named by
// its data (see pictureResourceName) with a QTextImageFormat of its pixel size; the data it was
// read from is kept as a user resource (pictureDataUrl), so writing it again stores the same
// bytes. A picture whose header reads but whose data does not decode keeps its place and size
// without a resource (Qt shows its placeholder; the writer leaves it out).
class RtfDocumentSink final : public RtfSink
{
public:
    explicit RtfDocumentSink(QTextDocument& doc);
    ~RtfDocumentSink() override;
    RtfDocumentSink(const RtfDocumentSink&) = delete;
    RtfDocumentSink& operator=(const RtfDocumentSink&) = delete;

    bool wantsStyle() const override { return true; }
    void text(QStringView text, const RunStyle& style) override;
    void picture(const QByteArray& data, QSize size) override;
    void paragraphBreak() override;
    void paragraphAlignment(Qt::Alignment alignment) override;

private:
    QTextDocument& doc_;
    QTextCursor cursor_;
};

} // namespace qm::rich_text
