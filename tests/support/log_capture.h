#pragma once

#include <QMutex>
#include <QMutexLocker>
#include <QStringList>
#include <QtGlobal>

namespace qm::test {

// Keeps what is logged, from any thread, while it lives; then puts back the handler before it.
// One at a time.
class LogCapture
{
public:
    LogCapture()
        : m_previous(qInstallMessageHandler(&keep))
    {
        QMutexLocker lock(&mutex());
        kept().clear();
    }
    ~LogCapture() { qInstallMessageHandler(m_previous); }
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    // Each message as "category: text".
    QStringList lines() const
    {
        QMutexLocker lock(&mutex());
        return kept();
    }
    // All of them, one a line.
    QString text() const { return lines().join(u'\n'); }

private:
    static void keep(QtMsgType, const QMessageLogContext& context, const QString& text)
    {
        QMutexLocker lock(&mutex());
        kept().append(QString::fromLatin1(context.category ? context.category : "") + QStringLiteral(": ") + text);
    }
    static QMutex& mutex()
    {
        static QMutex m;
        return m;
    }
    static QStringList& kept()
    {
        static QStringList lines;
        return lines;
    }

    QtMessageHandler m_previous;
};

} // namespace qm::test
