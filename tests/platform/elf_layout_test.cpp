/*
 * Feeds small ELF images built in memory to elfLayoutProblem and checks which ones it objects to.
 * Each case starts from a fresh valid Elf, changes one aspect of it, turns it into bytes and hands
 * those over through a read-only buffer. An empty answer means that no problem was found, which is
 * also the expected answer for files the check leaves to the loader.
 */
#include "platform/elf_layout.h"

#include <QBuffer>

#include <gtest/gtest.h>

#include <cstring>
#include <elf.h>
#include <functional>
#include <limits>

namespace qm {
namespace {

// A 64-bit ELF file of this machine of 4096 bytes: its header, a program header table of two
// entries right after it, a loadable segment over the first 3000 bytes, and a note that is no
// loadable segment and lies past the end (only loadable segments are mapped).
struct Elf
{
    // The header takes 64 bytes and each of the two entries 56, so the table ends at byte 176. The
    // braces zero every field the constructor does not set.
    Elf64_Ehdr header{};
    Elf64_Phdr table[2]{};
    qint64 size = 4096;

    Elf()
    {
        std::memcpy(header.e_ident, ELFMAG, SELFMAG);
        header.e_ident[EI_CLASS] = ELFCLASS64;
        header.e_ident[EI_DATA] = ELFDATA2LSB;
        header.e_ident[EI_VERSION] = EV_CURRENT;
        header.e_type = ET_DYN;
        header.e_machine = EM_X86_64;
        header.e_phoff = sizeof header;
        header.e_phentsize = sizeof(Elf64_Phdr);
        header.e_phnum = 2;
        table[0].p_type = PT_LOAD;
        table[0].p_offset = 0;
        table[0].p_filesz = 3000;
        table[1].p_type = PT_NOTE;
        table[1].p_offset = 4000;
        table[1].p_filesz = 1000;
    }

    // Changes to size take effect here: the header is cut to fit, and a table that does not fit
    // whole stays zero. The table's bytes always follow the header; a case that changes e_phoff
    // moves only the pointer to them. With a size of 64 + 60 = 124 the first entry would fit and
    // the second would not.
    QByteArray bytes() const
    {
        QByteArray file(size, '\0');
        std::memcpy(file.data(), &header, std::min<qint64>(size, sizeof header));
        if (size >= qint64(sizeof header + sizeof table))
            std::memcpy(file.data() + sizeof header, table, sizeof table);
        return file;
    }
};

std::optional<QString> problemOf(const QByteArray& bytes)
{
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    return elfLayoutProblem(buffer);
}

TEST(ElfLayout, WhatTheLoaderMapsMustLieWithinTheFile)
{
    // The largest 64-bit value, used for sums that wrap round to a small number and would then
    // seem to fit.
    constexpr quint64 Max = std::numeric_limits<quint64>::max();
    const struct
    {
        const char* name;
        std::function<void(Elf&)> change;
        bool fits;
    } cases[] = {
        {"whole", [](Elf&) {}, true},
        {"the segment ends at the file's end", [](Elf& e) { e.table[0].p_filesz = 4096; }, true},
        {"the segment ends one byte past it", [](Elf& e) { e.table[0].p_filesz = 4097; }, false},
        {"the file cut inside the segment", [](Elf& e) { e.size = 2000; }, false},
        {"the segment starts past the end",
         [](Elf& e) {
             // The third field is the offset, 5000, and the size in the file is 0, so the start
             // alone puts this segment outside the 4096 bytes.
             e.table[0] = {PT_LOAD, 0, 5000, 0, 0, 0, 0, 0};
         },
         false},
        {"an offset and a size that overflow together",
         [](Elf& e) {
             // 16 + (Max - 8) wraps to 7, which a plain comparison of the sum with 4096 would
             // accept. The table's offset of Max - 8 below does the same: with 112 bytes of table
             // it wraps to 103.
             e.table[0].p_offset = 16;
             e.table[0].p_filesz = Max - 8;
         },
         false},
        {"the file cut inside the program header table", [](Elf& e) { e.size = sizeof(Elf64_Ehdr) + 60; }, false},
        {"the table's offset past the end", [](Elf& e) { e.header.e_phoff = 1 << 20; }, false},
        {"the table's offset overflows with its size", [](Elf& e) { e.header.e_phoff = Max - 8; }, false},
        {"entries of another size", [](Elf& e) { e.header.e_phentsize = 32; }, false},
        {"the file cut inside the ELF header", [](Elf& e) { e.size = 40; }, false},
        // What the loader refuses before it maps anything is left to it.
        {"no program headers", [](Elf& e) { e.header.e_phnum = 0; }, true},
        {"a 32-bit file", [](Elf& e) { e.header.e_ident[EI_CLASS] = ELFCLASS32; }, true},
        {"the other byte order", [](Elf& e) { e.header.e_ident[EI_DATA] = ELFDATA2MSB; }, true},
        {"no ELF file", [](Elf& e) { e.header.e_ident[1] = 'X'; }, true},
        {"shorter than the identification", [](Elf& e) { e.size = 10; }, true},
        {"empty", [](Elf& e) { e.size = 0; }, true},
    };
    for (const auto& c : cases) {
        Elf elf;
        c.change(elf);
        const std::optional<QString> problem = problemOf(elf.bytes());
        EXPECT_EQ(!problem, c.fits) << c.name << ": " << problem.value_or(QString()).toStdString();
    }
}

} // namespace
} // namespace qm
