#pragma once

class QPixmap;

namespace qm {

// What the settings panel's personal pages ask of the rest of the program, each call named as the
// panel that answers it names it. The program's start routine answers; tests give a recording
// fake.
class SettingsHost
{
public:
    virtual ~SettingsHost() = default;

    // The diary's categories changed: the diary's rbnPicReset; the diary panel is made first when
    // it has not been shown yet.
    virtual void rbnPicReset() = 0;
    // The address book's groups changed: the address book's tbnPicReset; likewise.
    virtual void tbnPicReset() = 0;
    // The home page's avatar and sex pictures, after the profile was stored.
    virtual void setAvatarPicture(const QPixmap& picture) = 0;
    virtual void setSexPicture(const QPixmap& picture) = 0;
    // The alarm panel's list of coming events built again: its cGetJieri.
    virtual void cGetJieri() = 0;
};

} // namespace qm
