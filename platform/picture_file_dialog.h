#pragma once

#include <QString>

namespace qm {

// Asks the user for a picture file (filter "图片文件": *.jpg *.bmp *.gif in any letter case);
// returns its path, or an empty text when cancelled.
class PictureFileDialog
{
public:
    virtual ~PictureFileDialog() = default;
    virtual QString choosePicture() = 0;
};

} // namespace qm
