#pragma once

#include <QString>

namespace qm {

// Asks the user for a file-system folder; returns its path, or an empty text when cancelled.
class FolderBrowser
{
public:
    virtual ~FolderBrowser() = default;
    virtual QString chooseFolder(const QString& prompt) = 0;
};

} // namespace qm
