#include "shell/common/rich_text/rtf_codec.h"

#include <QTextDocument>

namespace qm::rich_text {

void readRtf(QStringView, QTextDocument& doc)
{
    doc.clear();
}

void readRtfBytes(QByteArrayView, QTextDocument& doc)
{
    doc.clear();
}

QString writeRtf(const QTextDocument&)
{
    return {};
}

QString plainText(QStringView)
{
    return {};
}

bool hasContent(QStringView)
{
    return false;
}

} // namespace qm::rich_text
