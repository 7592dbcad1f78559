#pragma once

#include "shell/common/rich_text/rtf_sink.h"

namespace qm::rich_text {

// The plain text of what the RTF reader finds, as QTextDocument::toPlainText() gives it for the
// read document: paragraphs and line breaks as line feeds, a no-break space as a space, a picture
// as U+FFFC.
class RtfPlainTextSink final : public RtfSink
{
public:
    bool wantsPictureData() const override { return false; }
    void text(QStringView text, const RunStyle& style) override;
    void picture(const QByteArray& data, QSize size) override;
    void paragraphBreak() override;

    QString& result() { return text_; }

private:
    QString text_;
};

// Whether the RTF shows any character or picture; stops at the first.
class RtfContentSink final : public RtfSink
{
public:
    bool wantsPictureData() const override { return false; }
    void text(QStringView, const RunStyle&) override { found_ = true; }
    void picture(const QByteArray&, QSize) override { found_ = true; }
    void paragraphBreak() override { }
    bool done() const override { return found_; }

    bool found() const { return found_; }

private:
    bool found_ = false;
};

} // namespace qm::rich_text
