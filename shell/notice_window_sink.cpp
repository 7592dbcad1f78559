/*
 * Passes alarm notices on to a single window, which is made when the first notice arrives and
 * reused afterwards.
 */
#include "shell/notice_window_sink.h"

#include "shell/info_frm.h"

namespace qm {

NoticeWindowSink::NoticeWindowSink(Factory makeWindow)
    : m_makeWindow(std::move(makeWindow))
{
}

// Defined here, where InfoFrm is a complete type, as the unique_ptr needs that to delete the
// window.
NoticeWindowSink::~NoticeWindowSink() = default;

void NoticeWindowSink::showNotice(const QString& dateLine, const QString& message)
{
    if (!m_window)
        m_window = m_makeWindow();
    m_window->request(dateLine, message);
}

} // namespace qm
