#pragma once

#include <QString>

#include <functional>

class QLineEdit;

namespace qm {

// Holds what the user types, pastes or composes in `edit` to `rule`: an edit that leaves a text
// the rule changes is replaced by the rule's text, and the cursor steps back by what was dropped.
// Texts the program sets are not checked.
void keepTypedText(QLineEdit* edit, std::function<QString(const QString&)> rule);

} // namespace qm
