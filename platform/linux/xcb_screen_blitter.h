#pragma once

#include "platform/screen_blitter.h"

namespace qm {

// Blitters on the application's X connection: the pictures are pixmaps of the server, a copy is
// one CopyArea request with no reply and no exposure event. Windows of true-colour visuals with
// 8-bit channels in 32-bit pixels (depth 24 or 32) are served; for any other, or without an X11
// display, there is no blitter.
class XcbScreenBlitterSource final : public ScreenBlitterSource
{
public:
    std::unique_ptr<ScreenBlitter> blitterFor(WId window) override;
};

} // namespace qm
