#pragma once

namespace qm::selvane {

// How many objects of this library are alive, for the library's DllCanUnloadNow.
class LibraryObjects
{
public:
    static void added();
    static void removed();
    static int count();
};

} // namespace qm::selvane
