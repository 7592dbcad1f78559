#pragma once

#include "reminders/notice_sink.h"
#include "shell/info_frm.h"

namespace qm {

// The alarms' notices go to the notice window.
class InfoFrmNoticeSink final : public NoticeSink
{
public:
    explicit InfoFrmNoticeSink(InfoFrm& notice)
        : m_notice(notice)
    {
    }
    void showNotice(const QString& dateLine, const QString& message) override { m_notice.request(dateLine, message); }

private:
    InfoFrm& m_notice;
};

} // namespace qm
