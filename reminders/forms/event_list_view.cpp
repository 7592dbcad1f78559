/*
 * Installs itself as the panel's list builder and, at each call, rebuilds the list from the
 * panel's current settings, then puts the date line and the painted picture into the panel's
 * labels.
 */
#include "event_list_view.h"

#include "event_list_painter.h"
#include "event_list_refresh.h"
#include "p_clock.h"

#include <QLabel>

namespace qm {

EventListView::EventListView(pClock& panel, EventListRefresh& refresh)
    : m_panel(panel)
    , m_refresh(refresh)
{
    m_panel.setEventListBuilder([this] { cGetJieri(); });
}

void EventListView::cGetJieri()
{
    const EventListRefresh::Result result = m_refresh.rebuild(m_panel.settings());
    m_panel.cvLab(1)->setText(result.list.dateLine);
    m_panel.clbPic()->setPixmap(
        QPixmap::fromImage(EventListPainter::render(result.list, result.background, m_panel.clbPic()->font())));
}

} // namespace qm
