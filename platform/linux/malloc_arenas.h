#pragma once

namespace qm {

// The C library gives threads that allocate at the same time heaps of their own ("arenas", up
// to eight per processor) and keeps what is freed in an arena for that arena's later allocations.
// GStreamer plays each song on streaming threads from its pool, often other ones than the last
// song's, and a MIDI song's synthesiser (about 10 MB) is allocated there: every MIDI song left
// its synthesiser's memory behind in one more arena, and the program grew by 62 MB over twelve
// MIDI songs (bench/media_memory.sh). With one arena for all threads, what a song frees is used
// again by the next.
class MallocArenas
{
public:
    // At start, before other threads allocate: every thread allocates from the main heap.
    static void useOne();
};

} // namespace qm
