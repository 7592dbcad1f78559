#include "shell/common/storage/leftovers/write_leftovers.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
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
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("half");
    file.flush(); // the time set below is the last write
    ASSERT_TRUE(file.setFileTime(QDateTime::currentDateTimeUtc().addDays(-1), QFileDevice::FileModificationTime));
}

// A start after a write killed halfway: the temporary files beside the settings file and beside
// the autostart entry go, each said under qm.storage; their neighbours stay.
TEST(WriteLeftovers, TheStartRemovesTheLeftoversOfBothFilesAndLogsThem)
{
    QTemporaryDir program;
    QTemporaryDir autostart;
    const QString settings = program.filePath(QStringLiteral("msado32.qrs"));
    const QString entry = autostart.filePath(QStringLiteral("QmOrbel.desktop"));
    plantLeftover(program.filePath(QStringLiteral("msado32.qrs.kdCbXj")));
    plantLeftover(autostart.filePath(QStringLiteral("QmOrbel.desktop.Ftxbzf")));
    plantLeftover(program.filePath(QStringLiteral("msdao64.dll.Ftxbzf")));
    plantLeftover(autostart.filePath(QStringLiteral("Other.desktop.Ftxbzf")));

    g_logged.clear();
    const QtMessageHandler previous = qInstallMessageHandler(keepMessage);
    removeWriteLeftovers({settings, entry});
    qInstallMessageHandler(previous);

    EXPECT_EQ(QDir(program.path()).entryList(QDir::Files), QStringList{QStringLiteral("msdao64.dll.Ftxbzf")});
    EXPECT_EQ(QDir(autostart.path()).entryList(QDir::Files), QStringList{QStringLiteral("Other.desktop.Ftxbzf")});
    ASSERT_EQ(g_logged.size(), 2) << g_logged.join(u'\n').toStdString();
    for (const QString& line : std::as_const(g_logged))
        EXPECT_TRUE(line.startsWith(QStringLiteral("qm.storage|"))) << line.toStdString();
    EXPECT_TRUE(g_logged.join(u'\n').contains(QStringLiteral("msado32.qrs.kdCbXj")));
    EXPECT_TRUE(g_logged.join(u'\n').contains(QStringLiteral("QmOrbel.desktop.Ftxbzf")));
}

} // namespace
} // namespace qm
