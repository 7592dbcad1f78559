#include "shell/common/rich_text/rtf_plain_text_sink.h"

namespace qm::rich_text {

void RtfPlainTextSink::text(QStringView text, const RunStyle&)
{
    const qsizetype start = text_.size();
    text_.append(text);
    for (qsizetype i = start; i < text_.size(); ++i) {
        const char16_t c = text_[i].unicode();
        if (c == 0x2028)
            text_[i] = u'\n';
        else if (c == 0x00A0)
            text_[i] = u' ';
    }
}

void RtfPlainTextSink::picture(const QByteArray&, QSize)
{
    text_.append(QChar(QChar::ObjectReplacementCharacter));
}

void RtfPlainTextSink::paragraphBreak()
{
    text_.append(u'\n');
}

} // namespace qm::rich_text
