#include "contacts/contact_store.h"
#include "diary/journal_store.h"
#include "platform/fake/fake_clock.h"
#include "shell/common/rich_text/rtf_codec.h"
#include "shell/common/storage/database/data_cycle.h"
#include "tests/support/temp_program_folder.h"
#include "tools/qmfill/folder_copy.h"
#include "tools/qmfill/user_data_filler.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTextDocument>
#include <QTextFragment>
#include <QTextImageFormat>
#include <gtest/gtest.h>

namespace qm::fill {

namespace {

// The pictures a stored RTF text shows, as their sizes.
QList<QSize> picturesOf(const QString& rtf)
{
    QTextDocument doc;
    rich_text::readRtf(rtf, doc);
    QList<QSize> sizes;
    for (QTextBlock block = doc.begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextCharFormat format = it.fragment().charFormat();
            if (format.isImageFormat()) {
                const QVariant image = doc.resource(QTextDocument::ImageResource, QUrl(format.toImageFormat().name()));
                sizes.append(image.value<QImage>().size());
            }
        }
    }
    return sizes;
}

} // namespace

TEST(UserDataFiller, RowsReadBackThroughTheProgramsStores)
{
    const test::TempProgramFolder folder(true);
    FillPlan plan;
    plan.diary = 25;
    plan.articles = 41;
    plan.contacts = 30;
    plan.photoEvery = 20;
    plan.batch = 7; // several batches and a short last one
    plan.now = QDateTime(QDate(2026, 3, 1), QTime(9, 30));
    ASSERT_EQ(UserDataFiller(folder.paths(), plan).fill(), QString());

    const FakeClock clock(plan.now);
    const DataCycle journalDb(folder.paths().journalDbPath());
    const JournalStore journal(journalDb, clock);

    // One diary entry a day up to today, each text scrambled by the store and restored by it.
    const JournalStore::Lines days = journal.list(JournalKind::Diary, {}, JournalSort::ByTitle);
    ASSERT_EQ(days.lines.size(), 25);
    const JournalStore::Loaded first = journal.rLoadEditRecord(JournalKind::Diary, days.lines.first().id);
    const JournalStore::Loaded last = journal.rLoadEditRecord(JournalKind::Diary, days.lines.last().id);
    EXPECT_EQ(first.fields.title, QStringLiteral("20260205"));
    EXPECT_EQ(last.fields.title, QStringLiteral("20260301"));
    EXPECT_FALSE(rich_text::plainText(last.fields.rtf).trimmed().isEmpty());
    EXPECT_FALSE(last.fields.author.isEmpty());

    // Every 20th article shows its photo at 410 x 300, the others none; bodies of about 2 KB.
    const JournalStore::Lines articles = journal.list(JournalKind::Article, {}, JournalSort::ByTime);
    ASSERT_EQ(articles.lines.size(), 41);
    int withPhoto = 0;
    for (const JournalStore::Line& line : articles.lines) {
        const JournalStore::Loaded article = journal.rLoadEditRecord(JournalKind::Article, line.id);
        ASSERT_TRUE(article.outcome.error.isEmpty());
        EXPECT_FALSE(article.fields.title.isEmpty());
        const QList<QSize> pictures = picturesOf(article.fields.rtf);
        if (pictures.isEmpty()) {
            EXPECT_GT(article.fields.rtf.size(), 1500);
            EXPECT_LT(article.fields.rtf.size(), 3000);
        } else {
            EXPECT_EQ(pictures, QList<QSize>{QSize(410, 300)});
            ++withPhoto;
        }
    }
    EXPECT_EQ(withPhoto, 3); // articles 1, 21 and 41

    // Contacts load into the editor, in the groups the group editor added.
    const DataCycle mainDb(folder.paths().mainDbPath());
    const DbRows groups = mainDb.query(QStringLiteral("SELECT id FROM Class WHERE mfp = '2' ORDER BY id"));
    QStringList groupIds;
    for (const QSqlRecord& row : groups.rows)
        groupIds.append(row.value(0).toString());
    ASSERT_FALSE(groupIds.isEmpty());
    const DbRows ids = mainDb.query(QStringLiteral("SELECT id FROM Tongxun"));
    ASSERT_EQ(ids.rows.size(), 30);
    const contacts::ContactStore contactStore(mainDb, clock);
    bool someInAGroup = false;
    for (const QSqlRecord& row : ids.rows) {
        const contacts::ContactStore::Loaded loaded = contactStore.loadEditor(row.value(0).toLongLong(), groupIds);
        ASSERT_TRUE(loaded.ok());
        EXPECT_FALSE(loaded.values.texts[contacts::EditorValues::Name].isEmpty());
        EXPECT_EQ(loaded.values.texts[contacts::EditorValues::Birth].size(), 8);
        someInAGroup |= loaded.values.chosen[contacts::EditorValues::Group] >= 0;
    }
    EXPECT_TRUE(someInAGroup);
}

TEST(UserDataFiller, CopiesAFolderWithItsLinksAndNeverOverAnExistingOne)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QDir root(dir.path());
    ASSERT_TRUE(root.mkpath(QStringLiteral("from/Sub")));
    QFile file(root.filePath(QStringLiteral("from/Sub/a.txt")));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("a");
    file.close();
    ASSERT_TRUE(QFile::link(QStringLiteral("Sub/a.txt"), root.filePath(QStringLiteral("from/link"))));

    QString error;
    ASSERT_TRUE(copyFolder(root.filePath(QStringLiteral("from")), root.filePath(QStringLiteral("to")), &error))
        << error.toStdString();
    EXPECT_TRUE(QFileInfo(root.filePath(QStringLiteral("to/Sub/a.txt"))).isFile());
    const QFileInfo link(root.filePath(QStringLiteral("to/link")));
    EXPECT_TRUE(link.isSymLink());
    EXPECT_EQ(link.canonicalFilePath(), QFileInfo(root.filePath(QStringLiteral("to/Sub/a.txt"))).canonicalFilePath());

    EXPECT_FALSE(copyFolder(root.filePath(QStringLiteral("from")), root.filePath(QStringLiteral("to")), &error));
    EXPECT_FALSE(error.isEmpty());
}

} // namespace qm::fill
