#pragma once

#include "platform/automation.h"

namespace qm {

// Stands in for the calendar control when it could not be created: every call fails, so the
// panels show no calendar texts instead of failing to load.
class NoCalendar final : public automation::Dispatch
{
public:
    automation::InvokeResult invoke(automation::DispId, automation::InvokeKind, const QVariantList& = {}) override
    {
        return automation::InvokeResult::failure(automation::InvokeStatus::Failed,
                                                 QStringLiteral("no calendar control"));
    }
    void advise(automation::EventSink*) override { }
    void unadvise(automation::EventSink*) override { }
};

} // namespace qm
