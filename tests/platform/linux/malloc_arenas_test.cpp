#include "platform/linux/malloc_arenas.h"

#include <gtest/gtest.h>

#include <malloc.h>

#include <barrier>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

namespace qm {
namespace {

// The heaps the C library allocates from: the main one and one per arena it has made.
int heapCount()
{
    char* text = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    if (out == nullptr)
        return -1;
    malloc_info(0, out);
    std::fclose(out);
    const std::string info(text, size);
    std::free(text);
    int count = 0;
    for (size_t at = info.find("<heap nr="); at != std::string::npos; at = info.find("<heap nr=", at + 1))
        ++count;
    return count;
}

// Lets threads that allocate at the same time run; 0 when they made no heap of their own.
int heapsMadeByThreadsAllocatingAtOnce()
{
    const int before = heapCount();
    if (before < 1)
        return -1;
    constexpr int threads = 4;
    std::barrier allocated(threads);
    std::vector<std::thread> workers;
    for (int i = 0; i < threads; ++i) {
        workers.emplace_back([&allocated] {
            void* volatile block = std::malloc(64 * 1024);
            allocated.arrive_and_wait(); // all hold a block at once
            std::free(block);
        });
    }
    for (std::thread& worker : workers)
        worker.join();
    return heapCount() - before;
}

// Threads that allocate at the same time, as GStreamer's streaming threads do while a song
// plays, share the heaps there are: none gets an arena of its own. The program sets the rule
// first thing in main(); the test does it in a process of its own, since the other tests of this
// binary have already made arenas when it runs after them.
TEST(MallocArenas, ThreadsAllocatingAtOnceGetNoHeapOfTheirOwn)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            MallocArenas::useOne();
            std::_Exit(heapsMadeByThreadsAllocatingAtOnce() == 0 ? 0 : 1);
        },
        testing::ExitedWithCode(0),
        "");
}

} // namespace
} // namespace qm
