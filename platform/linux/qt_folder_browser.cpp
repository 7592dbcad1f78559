#include "platform/linux/qt_folder_browser.h"

#include <QDir>
#include <QFileDialog>

namespace qm {

QString QtFolderBrowser::chooseFolder(const QString& prompt)
{
    const QString dir = QFileDialog::getExistingDirectory(nullptr, prompt, QDir::homePath(), QFileDialog::ShowDirsOnly);
    return dir.isEmpty() ? QString() : QDir::toNativeSeparators(dir);
}

} // namespace qm
