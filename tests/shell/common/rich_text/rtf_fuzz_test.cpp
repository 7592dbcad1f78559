#include "shell/common/rich_text/rtf_codec.h"
#include "tests/shell/common/rich_text/rich_text_samples.h"

#include <QImageReader>
#include <QTextDocument>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <random>

namespace {

using namespace qm::rich_text;

// Mutations of the samples with fixed seeds: a bounded count of inputs, the same on every run.
constexpr int kInputs = 5000;

const std::array<const char*, 36> kTokens{"{",
                                          "}",
                                          "\\",
                                          "\\'",
                                          "\\'d6\\'d0",
                                          "\\u",
                                          "\\u-",
                                          "\\uc",
                                          "\\uc0",
                                          "\\bin",
                                          "\\bin4 ",
                                          "\\par",
                                          "\\line",
                                          "\\tab",
                                          "\\pict",
                                          "\\pngblip",
                                          "\\*",
                                          "\\shppict",
                                          "\\fldrslt",
                                          "\\fonttbl",
                                          "\\colortbl",
                                          "\\f",
                                          "\\fs",
                                          "\\cf",
                                          "\\upr",
                                          "\\ud",
                                          "\\cell",
                                          "\\row",
                                          "\\plain",
                                          "\\dbch\\af1 ",
                                          "99999999999",
                                          "-",
                                          ";",
                                          "\\fcharset128 ",
                                          "\\ansicpg932",
                                          " "};

QString mutate(QString text, std::mt19937& random)
{
    const auto below = [&](qsizetype n) {
        return static_cast<qsizetype>(std::uniform_int_distribution<qint64>(0, std::max<qint64>(0, n - 1))(random));
    };
    const int count = 1 + static_cast<int>(below(4));
    for (int i = 0; i < count; ++i) {
        const qsizetype at = below(text.size() + 1);
        switch (below(5)) {
        case 0: {
            // Markup, hex digits, characters beyond ASCII and half a surrogate pair.
            static constexpr char16_t kChars[] = {u'{',
                                                  u'}',
                                                  u'\\',
                                                  u'\'',
                                                  u'0',
                                                  u'7',
                                                  u'a',
                                                  u'f',
                                                  u' ',
                                                  u'-',
                                                  u';',
                                                  u'?',
                                                  u'*',
                                                  u'u',
                                                  u'p',
                                                  0x4E2D,
                                                  0x00E9,
                                                  0xD83D};
            if (at < text.size())
                text[at] = QChar(kChars[below(std::size(kChars))]);
            break;
        }
        case 1:
            text.insert(at, QLatin1StringView(kTokens[below(kTokens.size())]));
            break;
        case 2:
            text.remove(at, 1 + below(16));
            break;
        case 3:
            text.insert(at, text.mid(below(text.size()), 1 + below(32)));
            break;
        default:
            if (below(4) == 0)
                text.truncate(at);
            break;
        }
    }
    return text;
}

void dropMessages(QtMsgType, const QMessageLogContext&, const QString&) { }

TEST(RtfFuzz, MutatedInputsReadPlainAndWriteConsistently)
{
    // Broken pictures make the image decoders complain, thousands of times.
    const QtMessageHandler handler = qInstallMessageHandler(dropMessages);
    // Decoding stays within a small allocation limit here, so a mutated header costs little.
    const int limit = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(16);

    QList<QString> seeds;
    for (const auto& sample : qm::test::dialectSamples())
        seeds.append(sample.rtf);
    for (const auto& sample : qm::test::malformedSamples()) {
        if (sample.rtf.size() < 1000)
            seeds.append(sample.rtf);
    }
    QTextDocument everything;
    qm::test::buildEveryFeatureDocument(everything);
    seeds.append(writeRtf(everything));

    std::mt19937 random(12);
    for (int n = 0; n < kInputs; ++n) {
        const QString input = mutate(seeds[n % seeds.size()], random);
        SCOPED_TRACE(testing::Message() << "input " << n << ": " << input.left(200).toStdString());

        QTextDocument doc;
        readRtf(input, doc);
        const QString plain = doc.toPlainText();
        ASSERT_EQ(plainText(input), plain);
        ASSERT_EQ(hasContent(input), doc.characterCount() > doc.blockCount()) << "any character but a paragraph end";

        const QString written = writeRtf(doc);
        ASSERT_TRUE(std::all_of(written.begin(), written.end(), [](QChar c) { return c.unicode() < 0x80; }));
        QTextDocument again;
        readRtf(written, again);
        ASSERT_EQ(writeRtf(again), written);

        QTextDocument bytes;
        readRtfBytes(input.toUtf8(), bytes);
    }
    QImageReader::setAllocationLimit(limit);
    qInstallMessageHandler(handler);
}

} // namespace
