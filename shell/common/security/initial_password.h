#pragma once

#include <QString>

namespace qm {

class AppPaths;

// The InitialPassword setting: what a password that was never set stands for, and what the hints
// of the password prompt and of the settings lock show. It is the key `InitialPassword` of the
// file `QmOrbel.ini` in the program folder, for instance
//
//     [General]
//     InitialPassword=246810
//
// A missing file, a missing key or a blank value gives the default "806179". The value is taken
// as written (QSettings' INI rules: write it in double quotes when it holds a comma or begins or
// ends with a blank).
class InitialPassword
{
public:
    // Read once, at start.
    static QString read(const AppPaths& paths);
};

} // namespace qm
