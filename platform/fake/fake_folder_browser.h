#pragma once

#include "platform/folder_browser.h"

#include <QStringList>

#include <functional>

namespace qm {

class FakeFolderBrowser final : public FolderBrowser
{
public:
    QString chooseFolder(const QString& prompt) override
    {
        prompts.append(prompt);
        if (onChoose)
            onChoose();
        return answer;
    }

    QString answer; // empty = the user cancelled
    QStringList prompts;
    std::function<void()> onChoose; // runs while the browser is open
};

} // namespace qm
