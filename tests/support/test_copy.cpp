#include "tests/support/test_copy.h"

#include <gtest/gtest.h>

namespace qm::test {

bool runToEnd(QProcess& process, const QString& program, const QStringList& arguments)
{
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(program, arguments);
    return process.waitForFinished(-1) && process.exitStatus() == QProcess::NormalExit && process.exitCode() == 0;
}

std::string processOutput(QProcess& process)
{
    if (process.error() == QProcess::FailedToStart)
        return process.errorString().toStdString();
    return QString::fromLocal8Bit(process.readAllStandardOutput()).toStdString();
}

QString currentTestName()
{
    const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
    return QString::fromUtf8(test->test_suite_name()) + u'.' + QString::fromUtf8(test->name());
}

} // namespace qm::test
