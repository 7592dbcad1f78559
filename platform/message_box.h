#pragma once

#include <QString>

namespace qm {

// Message boxes without icon: an OK box for errors and notices, a Yes/No box before destructive steps.
class MessageBoxService
{
public:
    virtual ~MessageBoxService() = default;
    virtual void inform(const QString& title, const QString& text) = 0;
    // True for Yes.
    virtual bool askYesNo(const QString& title, const QString& text) = 0;
};

} // namespace qm
