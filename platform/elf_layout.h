#pragma once

#include <QString>

#include <optional>

class QIODevice;

namespace qm {

// Whether what the loader maps of a shared library lies within its file. dlopen maps each loadable
// segment (PT_LOAD) from the file where its program header says, and touching a mapped page that
// lies wholly past the file's end raises SIGBUS: a library cut short inside its segments (an
// interrupted copy, a bad disk) would end the program instead of failing to load. This reads the
// ELF header and the program header table of a 64-bit ELF file of this machine's byte order and
// checks that both, and every loadable segment, lie within the file.
//
// `file` is open for reading. Returns what is wrong, in English for the log; nothing when all of it
// lies within the file, or when the file is no 64-bit ELF file of this byte order (the loader
// refuses those itself, before it maps anything).
std::optional<QString> elfLayoutProblem(QIODevice& file);

} // namespace qm
