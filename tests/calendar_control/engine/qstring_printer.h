#pragma once

// Lets GoogleTest print QString values (also inside std::optional) as readable text.

#include <QString>

#include <ostream>

inline void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
