#pragma once

#include "platform/message_box.h"

class QWidget;

namespace qm {

class QtMessageBox final : public MessageBoxService
{
public:
    explicit QtMessageBox(QWidget* parent = nullptr)
        : m_parent(parent)
    {
    }
    void inform(const QString& title, const QString& text) override;
    bool askYesNo(const QString& title, const QString& text) override;

private:
    QWidget* m_parent;
};

} // namespace qm
