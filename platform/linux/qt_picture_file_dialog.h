#pragma once

#include "platform/picture_file_dialog.h"

namespace qm {

class QtPictureFileDialog final : public PictureFileDialog
{
public:
    QString choosePicture() override;
};

} // namespace qm
