#include "tests/support/temp_program_folder.h"
#include "tests/support/wav_file.h"

#include <gtest/gtest.h>

namespace qm {
namespace {

// The sounds made for this build's program folder.
TEST(SoundAssetsTest, SpokenTimePiecesAreShortRealSpeech)
{
    const QStringList pieces{"t", "taa", "ta", "tp", "tpp", "d",  "m",  "0",  "1",  "2",  "3",  "4", "5",
                             "6", "7",   "8",  "9",  "10",  "11", "12", "20", "30", "40", "50", "02"};
    for (const QString& base : pieces) {
        const QString path = test::builtProgramDir() + "/sound/spin/" + base + ".wav";
        const auto wav = test::readWav(path);
        ASSERT_TRUE(wav.has_value()) << path.toStdString();
        EXPECT_EQ(wav->bitsPerSample, 16) << base.toStdString();
        EXPECT_GE(wav->seconds(), 0.2) << base.toStdString();
        EXPECT_LE(wav->seconds(), 3.0) << base.toStdString();
        EXPECT_GT(wav->peak, 3000) << base.toStdString() << " is (nearly) silent";
    }
}

TEST(SoundAssetsTest, AlarmAndGameSoundsAreThere)
{
    QStringList files{"Sound/SCHOOLBE.WAV", "Sound/Cuckoo.wav", "Sound/Chime.wav"};
    for (int i = 1; i <= 12; ++i)
        files << QStringLiteral("sound/Leisure/V%1.wav").arg(i, 2, 10, QLatin1Char('0'));
    for (const QString& file : files) {
        const auto wav = test::readWav(test::builtProgramDir() + "/" + file);
        ASSERT_TRUE(wav.has_value()) << file.toStdString();
        EXPECT_GT(wav->seconds(), 0.03) << file.toStdString();
        EXPECT_LE(wav->seconds(), 5.0) << file.toStdString();
        EXPECT_GT(wav->peak, 3000) << file.toStdString();
    }
}

} // namespace
} // namespace qm
