#include "tests/support/ordinary_user.h"

#include "tests/support/test_copy.h"

#include <QCoreApplication>
#include <QProcess>
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

namespace qm::test {
namespace {

const QString Nobody = QStringLiteral("65534");

// Starts `arguments` as the user and group "nobody", without root's other groups, and waits.
bool runAsNobody(QProcess& process, const QStringList& arguments)
{
    return runToEnd(process,
                    QStringLiteral("setpriv"),
                    QStringList{QStringLiteral("--reuid=") + Nobody,
                                QStringLiteral("--regid=") + Nobody,
                                QStringLiteral("--clear-groups")} +
                        arguments);
}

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

    QProcess copy;
    const bool ran = runAsNobody(copy, {binary, QStringLiteral("--gtest_filter=") + currentTestName()});
    const std::string shown = processOutput(copy);
    // It passed this one test: it did not skip it or find none. (The marker is not spelled out in
    // the assertion, whose text would otherwise make CTest count a failure as a skip.)
    const bool passed = ran && shown.find("[  PASSED  ] 1 test.") != std::string::npos;
    const bool skipped = shown.find(std::string("[  SKIP") + "PED ]") != std::string::npos;
    EXPECT_TRUE(passed && !skipped) << "the copy run as the user nobody did not pass:\n" << shown;
}

} // namespace qm::test
