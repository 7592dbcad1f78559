#pragma once

#include <QString>

namespace qm {

// The version the program shows (the main window's corner, the password prompt).
inline QString versionText()
{
    return QStringLiteral("v10.12.1");
}

// The program's name and version, as its title bar shows them.
inline QString versionTitle()
{
    return QStringLiteral("Quillmoor ") + versionText();
}

} // namespace qm
