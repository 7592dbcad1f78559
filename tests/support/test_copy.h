#pragma once

#include <QProcess>
#include <QString>
#include <QStringList>

#include <string>

namespace qm::test {

// Helpers of the tests that start their own test binary again under other conditions (a full
// disk, an ordinary user) for the running test alone.

// Runs `program` with `arguments` to its end, its output merged; true when it ended with code 0.
bool runToEnd(QProcess& process, const QString& program, const QStringList& arguments);

// What a finished process printed, or why it could not start.
std::string processOutput(QProcess& process);

// The running test's name as "Suite.Name", for --gtest_filter.
QString currentTestName();

} // namespace qm::test
