#pragma once

namespace qm {

// Returns once the X server has handled every request the application has sent it so far (a
// window unmapped is then off the screen, whatever the GUI thread does next). Nothing where the
// application has no X connection (offscreen, Wayland).
void syncWithX11Server();

} // namespace qm
