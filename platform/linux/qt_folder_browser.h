#pragma once

#include "platform/folder_browser.h"

namespace qm {

class QtFolderBrowser final : public FolderBrowser
{
public:
    QString chooseFolder(const QString& prompt) override;
};

} // namespace qm
