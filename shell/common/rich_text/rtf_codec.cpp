#include "shell/common/rich_text/rtf_codec.h"

#include "shell/common/rich_text/rtf_document_sink.h"
#include "shell/common/rich_text/rtf_interpreter.h"
#include "shell/common/rich_text/rtf_plain_text_sink.h"
#include "shell/common/rich_text/rtf_writer.h"

#include <QTextDocument>

namespace qm::rich_text {

namespace {

void read(QStringView rtf, bool highCharsAreBytes, QTextDocument& doc)
{
    const bool undo = doc.isUndoRedoEnabled();
    doc.setUndoRedoEnabled(false);
    doc.clear();
    {
        RtfDocumentSink sink(doc);
        RtfInterpreter(sink).run(rtf, highCharsAreBytes);
    }
    doc.setUndoRedoEnabled(undo);
}

} // namespace

void readRtf(QStringView rtf, QTextDocument& doc)
{
    read(rtf, false, doc);
}

void readRtfBytes(QByteArrayView rtf, QTextDocument& doc)
{
    read(QString::fromLatin1(rtf), true, doc);
}

QString writeRtf(const QTextDocument& doc)
{
    return RtfWriter(doc).write();
}

QString plainText(QStringView rtf)
{
    RtfPlainTextSink sink;
    RtfInterpreter(sink).run(rtf, false);
    return std::move(sink.result());
}

bool hasContent(QStringView rtf)
{
    RtfContentSink sink;
    RtfInterpreter(sink).run(rtf, false);
    return sink.found();
}

} // namespace qm::rich_text
