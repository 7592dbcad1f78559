#include "shell/common/text/utf8_text.h"

#include <QStringDecoder>

namespace qm {

void appendDecoded(QString& out, QByteArrayView utf8)
{
    // UTF-16 never takes more units than UTF-8 takes bytes: decode into that room, keep what it used.
    const qsizetype at = out.size();
    out.resize(at + utf8.size());
    QStringDecoder decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QChar* end = decoder.appendToBuffer(out.data() + at, utf8);
    out.resize(end - out.constData());
}

} // namespace qm
