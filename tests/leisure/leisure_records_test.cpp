#include "leisure/leisure_records.h"
#include "leisure/leisure_store.h"
#include "tests/leisure/record_bytes.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <tuple>

namespace qm {
namespace {

using test::leisureFile;
using test::readBytes;
using test::recordAt;
using test::recordBytes;
using test::writeBytes;

const QString kFreeHistory = QStringLiteral("------------------------------");

class LeisureStoreTest : public ::testing::Test
{
protected:
    QString path() const { return dir.filePath(QStringLiteral("msado32.qrs")); }
    QTemporaryDir dir;
};

TEST_F(LeisureStoreTest, QuizBookingKeepsNumbersUnusedFieldsAndHistoryTail)
{
    const QString tail = QStringLiteral("TAIL 31-100 kept 尾");
    ASSERT_TRUE(writeBytes(
        path(),
        leisureFile(
            {recordBytes(
                 7, 12, QStringLiteral("10"), QStringLiteral("350"), QStringLiteral("0512") + QString(26, u'-') + tail),
             recordBytes(3, 50, QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("1")),
             {},
             recordBytes(9,
                         0,
                         QStringLiteral("4"),
                         QStringLiteral("0000001"
                                        "0000002"
                                        "0000003"
                                        "kept 22-50"),
                         QStringLiteral("-6"))})));
    LeisureStore store(path());
    LeisureRecord leisure;
    QuizStatsRecord stats;
    ASSERT_TRUE(store.bookQuiz(RecTrafficQuiz, 2, leisure, stats));
    const QByteArray after = readBytes(path());
    EXPECT_EQ(
        recordAt(after, 21),
        recordBytes(
            7, 12, QStringLiteral("12"), QStringLiteral("350"), QStringLiteral("0512") + QString(26, u'-') + tail));
    EXPECT_EQ(recordAt(after, 22), recordBytes(3, 66, QStringLiteral("2"), QStringLiteral("3"), QStringLiteral("3")));
    EXPECT_EQ(recordAt(after, 23), QByteArray(166, '\0'));
    EXPECT_EQ(leisure.points, 12);
    EXPECT_EQ(stats.accuracy, 66);

    // A puzzle count keeps characters 22-50 (and nVal, nNo).
    ASSERT_TRUE(
        store.changeGame<PuzzleRecord>(RecPuzzle, [](PuzzleRecord& r) { r.addOne(PuzzleRecord::Count::Applause); }));
    EXPECT_EQ(recordAt(readBytes(path()), 24),
              recordBytes(9,
                          0,
                          QStringLiteral("4"),
                          QStringLiteral("0000001"
                                         "0000003"
                                         "0000003"
                                         "kept 22-50"),
                          QStringLiteral("-6")));
}

TEST_F(LeisureStoreTest, FreshRecord21ReadsAndIsFirstWrittenWithStartingCoinsAndFreeSlots)
{
    const LeisureRecord fresh = LeisureRecord::fromRec(SetRec{});
    EXPECT_EQ(fresh.points, 0);
    EXPECT_EQ(fresh.coins, 200);
    EXPECT_EQ(fresh.lastNumber, 0);
    for (int k = 1; k <= 15; ++k)
        EXPECT_EQ(fresh.slot(k), QStringLiteral("--"));

    LeisureStore store(path());
    LeisureRecord leisure;
    QuizStatsRecord stats;
    ASSERT_TRUE(store.bookQuiz(RecKnowledgeQuiz, -1, leisure, stats));
    const QByteArray after = readBytes(path());
    EXPECT_EQ(after.size(), 23 * 166);
    EXPECT_EQ(recordAt(after, 21), recordBytes(0, 0, QStringLiteral("-1"), QStringLiteral("200"), kFreeHistory));
    EXPECT_EQ(recordAt(after, 23), recordBytes(0, 0, QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("-1")));
    // Negative totals read back as negative.
    EXPECT_EQ(LeisureRecord::fromRec(SetRec::fromBytes(recordAt(after, 21))).points, -1);
}

TEST(LeisureRecords, HistoryAppend)
{
    struct Case
    {
        const char* name;
        QString before;
        int n;
        QString after;
    };
    const QList<Case> cases = {
        {"fresh",
         QStringLiteral("------------------------------"),
         7,
         QStringLiteral("07----------------------------")},
        {"slots 1-3 used",
         QStringLiteral("013605------------------------"),
         0,
         QStringLiteral("01360500----------------------")},
        {"all full",
         QStringLiteral("010203040506070809101112131415"),
         36,
         QStringLiteral("020304050607080910111213141536")},
        // Zero bytes (a field never written next to written ones) count as full: no "-" at all.
        {"no free mark", QString(), 9, QStringLiteral("                            09")},
    };
    for (const Case& c : cases) {
        LeisureRecord r;
        r.history = c.before;
        r.appendHistory(c.n);
        EXPECT_EQ(r.history, c.after) << c.name;
        EXPECT_EQ(r.lastNumber, c.n) << c.name;
    }
}

TEST(LeisureRecords, PuzzleCounts)
{
    PuzzleRecord r = PuzzleRecord::fromRec(SetRec{});
    r.addOne(PuzzleRecord::Count::Flowers);
    EXPECT_TRUE(r.counts.startsWith(QStringLiteral("0000001"))) << r.counts.toStdString();
    r.addOne(PuzzleRecord::Count::Applause);
    EXPECT_EQ(r.counts.mid(0, 14), QStringLiteral("00000010000001"));
    EXPECT_EQ(r.count(PuzzleRecord::Count::Flowers), 1);
    EXPECT_EQ(r.count(PuzzleRecord::Count::Applause), 1);

    // A tomato keeps characters 1-14 and leaves 22-50 blank.
    r.counts = QStringLiteral("0000012"
                              "0000034"
                              "000000x"
                              "something after 21");
    r.addOne(PuzzleRecord::Count::Tomatoes);
    EXPECT_EQ(r.counts,
              QStringLiteral("0000012"
                             "0000034"
                             "0000001"));
    EXPECT_EQ(r.count(PuzzleRecord::Count::Tomatoes), 1);

    // A count holding a digit and letters reads as the digit; one starting with a letter as 0.
    r.counts = QStringLiteral("3ab    x123456");
    EXPECT_EQ(r.count(PuzzleRecord::Count::Flowers), 3);
    EXPECT_EQ(r.count(PuzzleRecord::Count::Applause), 0);
}

TEST(LeisureRecords, FieldsWithoutNumbersReadAsTheirStartAndAreWrittenAsNumbers)
{
    SetRec rec;
    rec.nNo = 4;
    rec.sFlag = QStringLiteral("123abc");
    rec.sText50 = QStringLiteral("   ");
    rec.sText100 = QStringLiteral("x9");
    QuizStatsRecord s = QuizStatsRecord::fromRec(rec);
    EXPECT_EQ(s.right, 123);
    EXPECT_EQ(s.answered, 0);
    EXPECT_EQ(s.contribution, 0);
    s.writeTo(rec);
    EXPECT_EQ(rec.sFlag, QStringLiteral("123"));
    EXPECT_EQ(rec.sText50, QStringLiteral("0"));
    EXPECT_EQ(rec.sText100, QStringLiteral("0"));
    EXPECT_EQ(rec.nNo, 4);
}

TEST(LeisureRecords, AccuracyIsWholePercentRoundedDown)
{
    // right of answered -> accuracy (29 of 50 is 58, not the 57 of a floating-point floor).
    const std::tuple<int, int, int> cases[] = {
        {1, 3, 33}, {29, 50, 58}, {29, 100, 29}, {57, 100, 57}, {58, 100, 58}, {87, 150, 58}, {2, 3, 66}, {5, 5, 100}};
    for (const auto& [right, answered, expected] : cases) {
        QuizStatsRecord s;
        s.right = right - 1;
        s.answered = answered - 1;
        s.book(1);
        EXPECT_EQ(s.right, right);
        EXPECT_EQ(s.answered, answered);
        EXPECT_EQ(s.accuracy, expected) << right << "/" << answered;
    }
    QuizStatsRecord wrong;
    wrong.book(-1);
    EXPECT_EQ(wrong.right, 0);
    EXPECT_EQ(wrong.accuracy, 0);
    EXPECT_EQ(wrong.contribution, -1);
}

TEST(LeisureRecords, BoxBonusFlag)
{
    SetRec rec;
    BoxGameRecord b = BoxGameRecord::fromRec(rec);
    EXPECT_FALSE(b.bonusPaid);
    b.bonusPaid = true;
    b.cleared = 52;
    b.writeTo(rec);
    EXPECT_EQ(rec.sFlag, QStringLiteral("1"));
    EXPECT_EQ(rec.nVal, 52);
    EXPECT_TRUE(BoxGameRecord::fromRec(rec).bonusPaid);
}

} // namespace
} // namespace qm
