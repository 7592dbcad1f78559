#include "calendar_control/widget/library_objects.h"

#include <atomic>

namespace qm::selvane {

namespace {
// The count belongs to the loaded library as a whole, like the library itself.
std::atomic<int> g_liveObjects{0};
} // namespace

void LibraryObjects::added()
{
    ++g_liveObjects;
}

void LibraryObjects::removed()
{
    --g_liveObjects;
}

int LibraryObjects::count()
{
    return g_liveObjects.load();
}

} // namespace qm::selvane
