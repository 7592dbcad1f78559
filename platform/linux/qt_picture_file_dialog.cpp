#include "platform/linux/qt_picture_file_dialog.h"

#include <QDir>
#include <QFileDialog>

using namespace Qt::Literals::StringLiterals;

namespace qm {

QString QtPictureFileDialog::choosePicture()
{
    QFileDialog dialog(nullptr, QString(), QDir::homePath());
    dialog.setFileMode(QFileDialog::ExistingFile);
    // Any letter case: *.JPG from a camera is a picture too.
    dialog.setFilter(dialog.filter() & ~QDir::CaseSensitive);
    dialog.setNameFilter(u"图片文件 (*.jpg *.bmp *.gif)"_s);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return QDir::toNativeSeparators(dialog.selectedFiles().constFirst());
}

} // namespace qm
