#pragma once

#include "shell/common/forms/labels.h"

namespace qm {

// The header of the settings panel's pages (and of the views that stand in for a page): the
// title in bold blue at (8, 6) in the panel's font, a grey line under it at y 24.
inline HeaderLook settingsHeader()
{
    return {.title = QRect(8, 6, 0, 0),
            .text = {.color = QColor(0, 64, 128), .bold = true},
            .line = QRect(8, 24, 422, 1),
            .lineColour = QColor(0x80, 0x80, 0x80)};
}

} // namespace qm
