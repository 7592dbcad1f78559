#include "platform/elf_layout.h"

#include <QIODevice>

#include <algorithm>
#include <bit>
#include <cstring>
#include <elf.h>
#include <vector>

namespace qm {

namespace {

// Reads `bytes` bytes at `offset`; how many it got, -1 when the read failed.
qint64 readAt(QIODevice& file, quint64 offset, void* into, qint64 bytes)
{
    if (!file.seek(qint64(offset)))
        return -1;
    return file.read(static_cast<char*>(into), bytes);
}

// Whether `bytes` bytes from `offset` lie within a file of `size` bytes (no sum that may overflow).
bool within(quint64 offset, quint64 bytes, quint64 size)
{
    return offset <= size && bytes <= size - offset;
}

} // namespace

std::optional<QString> elfLayoutProblem(QIODevice& file)
{
    const quint64 size = quint64(std::max<qint64>(file.size(), 0));
    Elf64_Ehdr header{};
    const qint64 got = readAt(file, 0, &header, sizeof header);
    if (got < 0)
        return QStringLiteral("cannot read the ELF header: %1").arg(file.errorString());
    const unsigned char ownOrder = std::endian::native == std::endian::little ? ELFDATA2LSB : ELFDATA2MSB;
    if (got < EI_NIDENT || std::memcmp(header.e_ident, ELFMAG, SELFMAG) != 0 ||
        header.e_ident[EI_CLASS] != ELFCLASS64 || header.e_ident[EI_DATA] != ownOrder)
        return std::nullopt;
    if (quint64(got) < sizeof header)
        return QStringLiteral("the ELF header (%1 bytes) ends past the end of the file (%2 bytes)")
            .arg(sizeof header)
            .arg(size);
    if (header.e_phnum == 0)
        return std::nullopt; // nothing to map: the loader refuses it
    if (header.e_phentsize != sizeof(Elf64_Phdr))
        return QStringLiteral("program header entries of %1 bytes, not %2")
            .arg(header.e_phentsize)
            .arg(sizeof(Elf64_Phdr));
    const quint64 tableBytes = quint64(header.e_phnum) * sizeof(Elf64_Phdr); // at most 65535 * 56
    if (!within(header.e_phoff, tableBytes, size))
        return QStringLiteral(
                   "the program header table (%1 bytes at offset %2) ends past the end of the file (%3 bytes)")
            .arg(tableBytes)
            .arg(header.e_phoff)
            .arg(size);
    std::vector<Elf64_Phdr> table(header.e_phnum);
    if (readAt(file, header.e_phoff, table.data(), qint64(tableBytes)) != qint64(tableBytes))
        return QStringLiteral("cannot read the program header table: %1").arg(file.errorString());
    for (std::size_t i = 0; i < table.size(); ++i) {
        const Elf64_Phdr& segment = table[i];
        if (segment.p_type == PT_LOAD && !within(segment.p_offset, segment.p_filesz, size))
            return QStringLiteral(
                       "loadable segment %1 (%2 bytes at offset %3) ends past the end of the file (%4 bytes)")
                .arg(i)
                .arg(segment.p_filesz)
                .arg(segment.p_offset)
                .arg(size);
    }
    return std::nullopt;
}

} // namespace qm
