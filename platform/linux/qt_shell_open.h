#pragma once

#include "platform/shell_open.h"

namespace qm {

class QtShellOpen final : public ShellOpen
{
public:
    bool openUrl(const QUrl& url) override;
    bool startProgram(const QString& program, const QStringList& arguments = {}) override;
};

} // namespace qm
