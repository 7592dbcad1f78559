// The autostart modes over the real XDG entry, in a temporary configuration folder.
#include "platform/linux/xdg_autostart.h"
#include "settings/environment_store.h"
#include "tests/support/scoped_env.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace qm {
namespace {

TEST(AutoRunTest, ModesOverTheXdgEntryInATemporaryConfigFolder)
{
    QTemporaryDir config;
    std::unique_ptr<XdgAutostart> entry;
    {
        test::ScopedEnv env("XDG_CONFIG_HOME", config.path());
        entry = std::make_unique<XdgAutostart>();
    }
    ASSERT_TRUE(entry->entryPath().startsWith(config.path()));
    const QString me = QStringLiteral("/opt/我的 程序/QmOrbel");
    AutoRun run(*entry, me);
    EXPECT_EQ(run.run(2).value, 0);
    EXPECT_TRUE(run.run(1).error.isEmpty());
    EXPECT_EQ(entry->read(), me);
    EXPECT_EQ(run.run(2).value, 1);
    EXPECT_TRUE(run.run(0).error.isEmpty());
    EXPECT_FALSE(QFile::exists(entry->entryPath()));
    EXPECT_EQ(run.run(2).value, 0);

    // The autostart folder cannot be made: the failure names the entry.
    QDir(config.path() + QStringLiteral("/autostart")).removeRecursively();
    QFile blocker(config.path() + QStringLiteral("/autostart"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const AutoRun::Result r = run.run(1);
    EXPECT_TRUE(r.error.contains(QStringLiteral("QmOrbel.desktop"))) << r.error.toStdString();
}

} // namespace
} // namespace qm
