#include "tests/support/ordinary_user.h"

#include "shell/common/app_paths.h"
#include "tests/support/temp_program_folder.h"
#include "tests/support/test_copy.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

namespace qm::test {
namespace {

const QString Nobody = QStringLiteral("65534");

// Starts `arguments` as the user and group "nobody", without root's other groups, and waits.
// (setpriv keeps root's rights until the program is started, so a binary in a folder only root can
// enter still starts; what it opens afterwards, it opens as nobody.)
bool runAsNobody(QProcess& process, const QStringList& arguments)
{
    return runToEnd(process,
                    QStringLiteral("setpriv"),
                    QStringList{QStringLiteral("--reuid=") + Nobody,
                                QStringLiteral("--regid=") + Nobody,
                                QStringLiteral("--clear-groups")} +
                        arguments);
}

// The built files a copy may need, copied where every user can read them: the build may lie in a
// folder only root can enter (a checkout in root's home folder) or have been made under a umask
// that leaves its files to root alone. Holds the databases a TempProgramFolder takes.
class HandedOverFiles
{
public:
    HandedOverFiles()
    {
        const QFileDevice::Permissions readable =
            QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup | QFile::ReadOther;
        const QFileDevice::Permissions enterable = readable | QFile::ExeOwner | QFile::ExeGroup | QFile::ExeOther;
        if (!m_dir.isValid() || !QFile::setPermissions(m_dir.path(), enterable))
            return;
        const AppPaths built(builtProgramDir());
        const AppPaths here(m_dir.path());
        for (const auto& [from, to] : {std::pair{built.mainDbPath(), here.mainDbPath()},
                                       std::pair{built.journalDbPath(), here.journalDbPath()},
                                       std::pair{built.quizDbPath(), here.quizDbPath()}}) {
            const QString folder = QFileInfo(to).absolutePath();
            QDir().mkpath(folder);
            QFile::setPermissions(folder, enterable);
            // A test binary that does not need the databases may be built before them.
            if (QFile::copy(from, to))
                QFile::setPermissions(to, readable);
        }
    }

    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
};

} // namespace

bool permissionsHold()
{
    return ::geteuid() != 0;
}

void runAsOrdinaryUser()
{
    const QString binary = QCoreApplication::applicationFilePath();
    // The copy must be able to start at all: setpriv there, the binary reachable for "nobody".
    QProcess probe;
    if (!runAsNobody(probe, {binary, QStringLiteral("--gtest_list_tests")}))
        GTEST_SKIP() << "this test binary cannot run as the user nobody here: " << processOutput(probe);

    const HandedOverFiles handedOver;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(HandedOverProgramDir), handedOver.path());
    QProcess copy;
    copy.setProcessEnvironment(environment);
    const bool ran = runAsNobody(copy, {binary, QStringLiteral("--gtest_filter=") + currentTestName()});
    const std::string shown = processOutput(copy);
    // It passed this one test: it did not skip it or find none. (The marker is not spelled out in
    // the assertion, whose text would otherwise make CTest count a failure as a skip.)
    const bool passed = ran && shown.find("[  PASSED  ] 1 test.") != std::string::npos;
    const bool skipped = shown.find(std::string("[  SKIP") + "PED ]") != std::string::npos;
    EXPECT_TRUE(passed && !skipped) << "the copy run as the user nobody did not pass:\n" << shown;
}

} // namespace qm::test
