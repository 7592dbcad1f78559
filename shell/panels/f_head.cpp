/*
 * Shows the home panel's picture in a fixed box, stretching the pixmap to fill it without keeping
 * its proportions.
 */
#include "f_head.h"

#include <QLabel>

namespace qm {

FHead::FHead(QWidget* parent)
    : PanelForm(QStringLiteral("首页"), parent)
    , m_fBgPic0(new QLabel(this))
{
    m_fBgPic0->setGeometry(101, 72, 438, 235);
    m_fBgPic0->setScaledContents(true);
}

void FHead::setFrontPicture(const QPixmap& picture)
{
    m_fBgPic0->setPixmap(picture);
}

} // namespace qm
