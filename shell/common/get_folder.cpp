#include "shell/common/get_folder.h"

namespace qm {

QString mdGetFolder(FolderBrowser& browser, const QString& title)
{
    return browser.chooseFolder(title);
}

} // namespace qm
