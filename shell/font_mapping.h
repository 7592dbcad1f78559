#pragma once

namespace qm {

// The Chinese font names the forms ask for (宋体, 仿宋_GB2312, 黑体, 楷体_GB2312, 隶书) are
// mapped to the free fonts of the system.
void installFontSubstitutions();

} // namespace qm
