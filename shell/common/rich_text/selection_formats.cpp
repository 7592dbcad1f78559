#include "shell/common/rich_text/selection_formats.h"

#include <QTextDocument>

namespace qm::rich_text {

SelectionFormats selectionFormats(const QTextDocument&, int, int)
{
    return {};
}

} // namespace qm::rich_text
