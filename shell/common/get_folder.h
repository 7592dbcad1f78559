#pragma once

#include "platform/folder_browser.h"

#include <QString>

namespace qm {

// The prompt of the folder browser when the caller names none.
inline const QString kDefaultFolderPrompt = QStringLiteral("选择音乐文件所在目录：");

// Asks the user for a folder with `title` as the prompt; returns the chosen folder's full path,
// or the empty text when the user cancels or the choice is no file-system folder.
QString mdGetFolder(FolderBrowser& browser, const QString& title = kDefaultFolderPrompt);

} // namespace qm
