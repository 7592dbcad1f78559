#include "platform/linux/malloc_arenas.h"

#include <malloc.h>

namespace qm {

void MallocArenas::useOne()
{
    mallopt(M_ARENA_MAX, 1);
}

} // namespace qm
