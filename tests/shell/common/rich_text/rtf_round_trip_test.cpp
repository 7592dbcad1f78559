#include "shell/common/rich_text/rtf_codec.h"
#include "tests/shell/common/rich_text/rich_text_samples.h"

#include <QTextDocument>
#include <gtest/gtest.h>

namespace {

using namespace qm::rich_text;
using qm::test::describe;
using qm::test::picturesOf;

TEST(RtfRoundTrip, EveryFeatureSurvivesWriteAndRead)
{
    QTextDocument original;
    qm::test::buildEveryFeatureDocument(original);
    const QString rtf = writeRtf(original);

    QTextDocument read;
    readRtf(rtf, read);
    EXPECT_EQ(describe(read).toStdString(), describe(original).toStdString());
    EXPECT_EQ(read.toPlainText(), original.toPlainText());

    const QList<QImage> before = picturesOf(original);
    const QList<QImage> after = picturesOf(read);
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(qm::test::meanDifference(before[0], after[0]), 0.0) << "the drawing is stored without loss";
    const double photo = qm::test::meanDifference(before[1], after[1]);
    EXPECT_GE(photo, 0.0) << "the photo keeps its size";
    EXPECT_LT(photo, 6.0) << "the photo keeps its pixels within JPEG's loss";
}

TEST(RtfRoundTrip, ReadThenWriteIsAFixedPoint)
{
    QTextDocument original;
    qm::test::buildEveryFeatureDocument(original);
    QList<QString> inputs{writeRtf(original)};
    for (const auto& sample : qm::test::dialectSamples())
        inputs.append(sample.rtf);
    for (const auto& sample : qm::test::malformedSamples())
        inputs.append(sample.rtf);
    for (const QString& input : inputs) {
        QTextDocument first;
        readRtf(input, first);
        const QString written = writeRtf(first);
        QTextDocument second;
        readRtf(written, second);
        EXPECT_EQ(describe(second).toStdString(), describe(first).toStdString()) << input.left(80).toStdString();
        EXPECT_EQ(writeRtf(second), written) << input.left(80).toStdString();
        const QList<QImage> a = picturesOf(first);
        const QList<QImage> b = picturesOf(second);
        ASSERT_EQ(a.size(), b.size());
        for (qsizetype i = 0; i < a.size(); ++i)
            EXPECT_EQ(a[i], b[i]) << "picture " << i << " exactly as read";
    }
    // The writer's own output is already the fixed point: the same pictures, the same bytes.
    QTextDocument again;
    readRtf(inputs.first(), again);
    EXPECT_EQ(writeRtf(again), inputs.first());
}

} // namespace
