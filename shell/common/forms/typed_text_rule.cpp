#include "shell/common/forms/typed_text_rule.h"

#include <QLineEdit>

namespace qm {

void keepTypedText(QLineEdit* edit, std::function<QString(const QString&)> rule)
{
    QObject::connect(edit, &QLineEdit::textEdited, edit, [edit, rule = std::move(rule)](const QString& t) {
        const QString kept = rule(t);
        if (kept == t)
            return;
        const int cursor = edit->cursorPosition() - static_cast<int>(t.size() - kept.size());
        edit->setText(kept);
        edit->setCursorPosition(qBound(0, cursor, static_cast<int>(kept.size())));
    });
}

} // namespace qm
