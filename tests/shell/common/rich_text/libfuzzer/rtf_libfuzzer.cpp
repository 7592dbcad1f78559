// libFuzzer entry point of the RTF reader, run by hand (not in CI): see build_and_run.sh.
//
// Every input is read as text and as bytes; the plain text must equal the read document's, the
// content test must agree with the document, the written RTF must be ASCII and a fixed point of
// reading and writing. A broken rule aborts, so libFuzzer keeps the input.

#include "shell/common/rich_text/rtf_codec.h"

#include <QGuiApplication>
#include <QImageReader>
#include <QTextDocument>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

namespace {

void dropMessages(QtMsgType, const QMessageLogContext&, const QString&) { }

void check(bool rule, const char* name)
{
    if (!rule) {
        std::fprintf(stderr, "broken rule: %s\n", name);
        std::abort();
    }
}

// Keeps a result alive so the work that made it is done.
void keep(const QString& s)
{
    volatile qsizetype size = s.size();
    (void)size;
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(dropMessages);
    static QGuiApplication app(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace qm::rich_text;
    const QByteArrayView bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const QString text = QString::fromUtf8(bytes);

    QTextDocument doc;
    readRtf(text, doc);
    check(plainText(text) == doc.toPlainText(), "plain text");
    check(hasContent(text) == (doc.characterCount() > doc.blockCount()), "content");

    const QString written = writeRtf(doc);
    check(std::all_of(written.begin(), written.end(), [](QChar c) { return c.unicode() < 0x80; }), "ascii");
    QTextDocument again;
    readRtf(written, again);
    check(writeRtf(again) == written, "fixed point");

    QTextDocument fromBytes;
    readRtfBytes(bytes, fromBytes);
    keep(writeRtf(fromBytes));
    return 0;
}
