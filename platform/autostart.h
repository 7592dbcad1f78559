#pragma once

#include <QString>

namespace qm {

// Starting the program with the user's session: one entry that holds the program's path.
class Autostart
{
public:
    virtual ~Autostart() = default;
    // The program path the entry starts, or an empty text when there is no entry.
    virtual QString read() const = 0;
    virtual bool write(const QString& programPath) = 0;
    virtual bool remove() = 0;
    // Where the entry lies, for a message that names it; empty when it has no file.
    virtual QString location() const { return {}; }
};

} // namespace qm
