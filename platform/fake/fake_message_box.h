#pragma once

#include "platform/message_box.h"

#include <QList>

namespace qm {

// Records every box shown; Yes/No questions take their answers from a script (default Yes).
class FakeMessageBox final : public MessageBoxService
{
public:
    struct Shown
    {
        QString title;
        QString text;
        bool question = false;
    };

    void inform(const QString& title, const QString& text) override { shown.append({title, text, false}); }
    bool askYesNo(const QString& title, const QString& text) override
    {
        shown.append({title, text, true});
        return answers.isEmpty() ? true : answers.takeFirst();
    }

    QList<Shown> shown;
    QList<bool> answers;
};

} // namespace qm
