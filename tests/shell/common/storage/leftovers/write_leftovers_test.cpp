#include "shell/common/storage/leftovers/write_leftovers.h"

#include "tests/support/temp_program_folder.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qm {
namespace {

QStringList g_logged; // written only by the handler below, inside one test

void keepMessage(QtMsgType, const QMessageLogContext& context, const QString& message)
{
    g_logged.append(QString::fromLatin1(context.category) + u'|' + message);
}

void plantLeftover(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    file.write("half");
    file.flush(); // the time set below is the last write
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addDays(-1), QFileDevice::FileModificationTime));
}

// A start after writes killed halfway: the temporary files beside every file the program writes
// whole (the settings file, the play list, the date of the last database check, the autostart
// entry) go, each said under qm.storage. A person's own copies beside them stay, and so do names
// of other writers.
TEST(WriteLeftovers, TheStartRemovesTheLeftoversOfEveryWholeFileWriteAndNothingElse)
{
    test::TempProgramFolder program;
    QTemporaryDir autostart;
    ASSERT_TRUE(program.isValid() && autostart.isValid());
    const AppPaths& paths = program.paths();
    const QString entry = autostart.filePath(QStringLiteral("QmOrbel.desktop"));
    const QString tag = QStringLiteral(".qmorbel-write-0f1e2d3c4b5a");
    const QStringList leftovers = {
        paths.setFilePath() + tag, paths.playListPath() + tag, paths.checkedDatePath() + tag, entry + tag};
    const QStringList kept = {
        paths.setFilePath() + QStringLiteral(".backup"),
        paths.setFilePath() + QStringLiteral(".BACKUP"),
        paths.setFilePath() + QStringLiteral(".origin"),
        paths.setFilePath() + QStringLiteral(".before"),
        paths.setFilePath() + QStringLiteral(".copyof"),
        paths.setFilePath() + QStringLiteral(".kdCbXj"), // QSaveFile's
        paths.playListPath() + QStringLiteral(".backup"),
        paths.mainDbPath() + tag,
        entry + QStringLiteral(".backup"),
        autostart.filePath(QStringLiteral("Other.desktop")) + tag,
    };
    for (const QString& path : leftovers + kept)
        plantLeftover(path);

    g_logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    removeWriteLeftovers(paths, entry);
    qInstallMessageHandler(previous);

    for (const QString& path : leftovers)
        EXPECT_FALSE(QFileInfo::exists(path)) << path.toStdString();
    for (const QString& path : kept)
        EXPECT_TRUE(QFileInfo::exists(path)) << path.toStdString();
    ASSERT_EQ(g_logged.size(), leftovers.size()) << g_logged.join(u'\n').toStdString();
    for (const QString& line : std::as_const(g_logged))
        EXPECT_TRUE(line.startsWith(QStringLiteral("qm.storage|"))) << line.toStdString();
    for (const QString& path : leftovers)
        EXPECT_TRUE(g_logged.join(u'\n').contains(path)) << path.toStdString();

    // No autostart entry known: the program folder is still cleaned.
    plantLeftover(paths.setFilePath() + tag);
    removeWriteLeftovers(paths, QString());
    EXPECT_FALSE(QFileInfo::exists(paths.setFilePath() + tag));
}

} // namespace
} // namespace qm
