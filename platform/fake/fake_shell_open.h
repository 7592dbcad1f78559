#pragma once

#include "platform/shell_open.h"

#include <QList>

namespace qm {

class FakeShellOpen final : public ShellOpen
{
public:
    bool openUrl(const QUrl& url) override
    {
        urls.append(url);
        return answer;
    }
    bool startProgram(const QString& program, const QStringList& arguments = {}) override
    {
        programs.append({program, arguments});
        return answer;
    }

    struct Started
    {
        QString program;
        QStringList arguments;
    };
    QList<QUrl> urls;
    QList<Started> programs;
    bool answer = true;
};

} // namespace qm
