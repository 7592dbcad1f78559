#pragma once

#include <QByteArrayView>
#include <QString>
#include <QStringDecoder>

namespace qm::rich_text {

// The Windows code page of an RTF \fcharset, or 0 when the charset names none (the default charset
// 1, unknown values): then the document's \ansicpg applies.
int codePageOfCharset(int charset);

// Decodes bytes of RTF text in Windows code pages, keeping the last decoder (opening one is
// not cheap). An unknown code page decodes as Windows-1252.
class CodePageDecoder
{
public:
    QString decode(int codePage, QByteArrayView bytes);

private:
    int codePage_ = -1;
    QStringDecoder decoder_;
};

} // namespace qm::rich_text
