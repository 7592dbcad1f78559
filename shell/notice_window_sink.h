#pragma once

#include "reminders/notice_sink.h"

#include <functional>
#include <memory>

namespace qm {

class InfoFrm;

// The alarms' notices go to the notice window, made with the first of them by the factory the
// program gives (which wires the window's buttons), and kept until the sink goes.
class NoticeWindowSink final : public NoticeSink
{
public:
    using Factory = std::function<std::unique_ptr<InfoFrm>()>;

    explicit NoticeWindowSink(Factory makeWindow);
    ~NoticeWindowSink() override;
    NoticeWindowSink(const NoticeWindowSink&) = delete;
    NoticeWindowSink& operator=(const NoticeWindowSink&) = delete;

    void showNotice(const QString& dateLine, const QString& message) override;

    // The notice window; null until the first notice.
    InfoFrm* window() const { return m_window.get(); }

private:
    Factory m_makeWindow;
    std::unique_ptr<InfoFrm> m_window;
};

} // namespace qm
