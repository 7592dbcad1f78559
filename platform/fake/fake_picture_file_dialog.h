#pragma once

#include "platform/picture_file_dialog.h"

namespace qm {

class FakePictureFileDialog final : public PictureFileDialog
{
public:
    QString choosePicture() override
    {
        ++asked;
        return answer;
    }

    QString answer; // empty = the user cancelled
    int asked = 0;
};

} // namespace qm
