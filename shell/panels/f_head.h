#pragma once

#include "panel_form.h"

class QLabel;

namespace qm {

// The home panel. Its front-page picture is the environment's third skin slot.
class FHead final : public PanelForm
{
    Q_OBJECT
public:
    explicit FHead(QWidget* parent = nullptr);

    // fBgPic(0): the front-page picture (about 438 x 235).
    void setFrontPicture(const QPixmap& picture);
    QLabel* fBgPic0() const { return m_fBgPic0; }

private:
    QLabel* m_fBgPic0;
};

} // namespace qm
