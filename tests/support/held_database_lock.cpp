/*
 * Holds an exclusive SQLite transaction open in a child sqlite3 shell and proves it by trying to
 * read. The constructor sends the statement, then polls readerRefused() until a read fails as
 * busy, the shell exits or the time limit passes. release() closes the shell's input, and can be
 * called again without harm.
 */
#include "tests/support/held_database_lock.h"

#include <QElapsedTimer>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QThread>
#include <QUuid>

namespace qm::test {

namespace {

constexpr int SqliteBusy = 5;
constexpr int TakeLimitMs = 10000;

} // namespace

bool readerRefused(const QString& dbPath)
{
    const QString name = QStringLiteral("held-lock-probe-") + QUuid::createUuid().toString(QUuid::WithoutBraces);
    bool refused = false;
    {
        // The inner scope destroys the query and the connection handle before removeDatabase(),
        // which warns of a connection still in use otherwise.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name);
        db.setConnectOptions(QStringLiteral("QSQLITE_BUSY_TIMEOUT=0;QSQLITE_OPEN_READONLY"));
        db.setDatabaseName(dbPath);
        if (db.open()) {
            QSqlQuery query(db);
            // Extended codes keep the primary one in their low byte: 261 & 0xff is 5. A database
            // that cannot be opened counts as not refused.
            if (!query.exec(QStringLiteral("SELECT count(*) FROM sqlite_master")))
                refused = (query.lastError().nativeErrorCode().toInt() & 0xff) == SqliteBusy;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(name);
    return refused;
}

HeldDatabaseLock::HeldDatabaseLock(const QString& dbPath)
    : m_path(dbPath)
{
    m_shell.start(QStringLiteral("sqlite3"), {QStringLiteral("-batch"), dbPath});
    if (!m_shell.waitForStarted(TakeLimitMs)) {
        m_error = QStringLiteral("cannot start sqlite3: ") + m_shell.errorString();
        return;
    }
    m_shell.write("BEGIN EXCLUSIVE;\n");
    m_shell.waitForBytesWritten(TakeLimitMs);
    QElapsedTimer waited;
    waited.start();
    // Writing to the pipe does not show that the statement has run, so only a refused read sets
    // m_held.
    while (!(m_held = readerRefused(dbPath))) {
        if (waited.elapsed() > TakeLimitMs || m_shell.state() != QProcess::Running) {
            m_error = QStringLiteral("sqlite3 took no lock on %1: %2")
                          .arg(dbPath, QString::fromLocal8Bit(m_shell.readAllStandardError()));
            release();
            return;
        }
        QThread::msleep(10);
    }
}

HeldDatabaseLock::~HeldDatabaseLock()
{
    release();
}

void HeldDatabaseLock::release()
{
    m_held = false;
    if (m_shell.state() == QProcess::NotRunning)
        return;
    // The end of its input ends the shell, and its transaction with it.
    m_shell.closeWriteChannel();
    if (!m_shell.waitForFinished(TakeLimitMs)) {
        m_shell.kill();
        m_shell.waitForFinished(TakeLimitMs);
    }
}

} // namespace qm::test
