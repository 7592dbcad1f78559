#include "shell/common/text/utf8_text.h"

#include <QStringDecoder>

namespace qm {

void appendDecoded(QString& out, QByteArrayView utf8)
{
    // Decode into the room the decoder asks for, keep what it used.
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const qsizetype at = out.size();
    out.resize(at + decoder.requiredSpace(utf8.size()));
    const QChar* end = decoder.appendToBuffer(out.data() + at, utf8);
    out.resize(end - out.constData());
}

} // namespace qm
