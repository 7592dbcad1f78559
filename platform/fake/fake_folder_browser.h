#pragma once

#include "platform/folder_browser.h"

#include <QStringList>

namespace qm {

class FakeFolderBrowser final : public FolderBrowser
{
public:
    QString chooseFolder(const QString& prompt) override
    {
        prompts.append(prompt);
        return answer;
    }

    QString answer; // empty = the user cancelled
    QStringList prompts;
};

} // namespace qm
