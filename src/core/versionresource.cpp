/*
 * Pulls the raw version resource out of a PE or ELF executable and reads values from the
 * VS_VERSIONINFO tree inside it. loadVersionResource opens a file as a ByteSource, and
 * findVersionResource picks the format from the first four bytes. The PE or ELF walker then
 * follows the headers through Reader, which checks the bounds of every read and caps byte copies
 * at MaxResourceSize. queryVersionValue descends the node tree along a backslash path, versionText
 * turns a text value from UTF-16LE into UTF-8, and firstTranslation reads the first translation
 * entry. Any malformed or missing structure yields nothing rather than an error.
 */
#include "core/versionresource.h"

#include <algorithm>
#include <cstring>
#include <fstream>

namespace kv
{
namespace
{

// --- Little helpers -------------------------------------------------------

std::uint16_t le16(const std::uint8_t* p)
{
    // Combines two bytes with the low byte first, so {0x34, 0x12} gives 0x1234.
    return static_cast<std::uint16_t>(p[0] | (p[1] << 8));
}

// Reads little- or big-endian integers of a file at checked offsets.
class Reader
{
public:
    // PE reading uses the little-endian default, and ELF passes the byte order taken from its
    // identification bytes.
    Reader(const ByteSource& source, bool bigEndian = false)
        : source_(source), bigEndian_(bigEndian)
    {
    }

    std::optional<std::uint64_t> uint(std::uint64_t offset, std::size_t bytes) const
    {
        std::uint8_t buffer[8];
        if (bytes > sizeof buffer || !source_.read(offset, bytes, buffer))
            return std::nullopt;
        std::uint64_t value = 0;
        for (std::size_t i = 0; i < bytes; ++i) {
            // Big-endian walks the buffer forward and little-endian walks it from the last byte,
            // so {0x01, 0x02} reads as 0x0102 or 0x0201.
            const std::size_t index = bigEndian_ ? i : bytes - 1 - i;
            value = (value << 8) | buffer[index];
        }
        return value;
    }

    std::optional<std::vector<std::uint8_t>> bytes(std::uint64_t offset, std::uint64_t count) const
    {
        // Written as count > size − offset so that no sum can wrap around. MaxResourceSize also
        // caps the allocation.
        if (count > MaxResourceSize || offset > source_.size() || count > source_.size() - offset)
            return std::nullopt;
        std::vector<std::uint8_t> out(static_cast<std::size_t>(count));
        if (!source_.read(offset, out.size(), out.data()))
            return std::nullopt;
        return out;
    }

    const ByteSource& source() const { return source_; }

private:
    // Only a reference is kept, so the source must outlive the Reader.
    const ByteSource& source_;
    bool bigEndian_;
};

class FileSource : public ByteSource
{
public:
    // The size comes from seeking to the end. A failed open or a failed tellg leaves it at 0.
    explicit FileSource(const std::string& path) : stream_(path, std::ios::binary)
    {
        if (stream_) {
            stream_.seekg(0, std::ios::end);
            const auto end = stream_.tellg();
            size_ = end > 0 ? static_cast<std::uint64_t>(end) : 0;
        }
    }

    bool isOpen() const { return static_cast<bool>(stream_); }
    std::uint64_t size() const override { return size_; }

    bool read(std::uint64_t offset, std::size_t count, std::uint8_t* out) const override
    {
        if (offset > size_ || count > size_ - offset)
            return false;
        // clear() drops the end-of-file state that an earlier short read leaves, which would
        // otherwise make the seek and read fail.
        stream_.clear();
        stream_.seekg(static_cast<std::streamoff>(offset));
        stream_.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(count));
        // A short read counts as a failure.
        return stream_.gcount() == static_cast<std::streamsize>(count);
    }

private:
    // Mutable because seeking and reading change the stream inside the const read.
    mutable std::ifstream stream_;
    std::uint64_t size_ = 0;
};

// --- PE files ---------------------------------------------------------------

constexpr std::uint32_t ResourceTypeVersion = 16;
constexpr std::uint32_t VersionResourceName = 1;

struct Section {
    std::uint32_t virtualAddress;
    std::uint32_t virtualSize;
    std::uint32_t rawSize;
    std::uint32_t rawOffset;
};

std::optional<std::uint64_t> rvaToOffset(const std::vector<Section>& sections, std::uint32_t rva)
{
    for (const Section& s : sections) {
        // A section covers the larger of its virtual and raw sizes, and an RVA past the raw size
        // is refused. With virtual address 0x1000 and raw offset 0x400, RVA 0x1234 maps to 0x634.
        const std::uint64_t extent = std::max(s.virtualSize, s.rawSize);
        if (rva >= s.virtualAddress && rva - s.virtualAddress < extent) {
            const std::uint64_t delta = rva - s.virtualAddress;
            if (delta >= s.rawSize)
                return std::nullopt; // not stored in the file
            return static_cast<std::uint64_t>(s.rawOffset) + delta;
        }
    }
    return std::nullopt;
}

// The entry of a resource directory at `directory` with the given id, or the
// first entry when `id` is empty. Returns the entry's raw offset field.
std::optional<std::uint32_t> resourceEntry(const Reader& r, std::uint64_t base,
                                           std::uint32_t directory, std::optional<std::uint32_t> id)
{
    // A directory header gives the counts of named entries at +12 and of id entries at +14. The
    // 8-byte entries follow from +16, and all offsets are relative to base.
    const auto named = r.uint(base + directory + 12, 2);
    const auto ids = r.uint(base + directory + 14, 2);
    if (!named || !ids)
        return std::nullopt;
    const std::uint64_t count = *named + *ids;
    for (std::uint64_t i = 0; i < count; ++i) {
        const std::uint64_t entry = base + directory + 16 + i * 8;
        const auto name = r.uint(entry, 4);
        const auto offset = r.uint(entry + 4, 4);
        if (!name || !offset)
            return std::nullopt;
        // Named entries come first, so an id match is only tried from index named onward. With no
        // id, the loop returns at i = 0.
        if (!id || (i >= *named && *name == *id))
            return static_cast<std::uint32_t>(*offset);
    }
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> peVersionResource(const Reader& r)
{
    // The DOS header keeps the PE header's file offset at 0x3C.
    const auto peOffset = r.uint(0x3C, 4);
    if (!peOffset)
        return std::nullopt;
    const auto signature = r.uint(*peOffset, 4);
    if (!signature || *signature != 0x00004550) // "PE\0\0"
        return std::nullopt;
    // The COFF header follows the 4-byte signature. Its section count is at +2, the optional
    // header size is at +16, and the optional header itself starts at +20.
    const std::uint64_t coff = *peOffset + 4;
    const auto sectionCount = r.uint(coff + 2, 2);
    const auto optionalSize = r.uint(coff + 16, 2);
    const std::uint64_t optional = coff + 20;
    const auto magic = r.uint(optional, 2);
    if (!sectionCount || !optionalSize || !magic)
        return std::nullopt;
    std::uint64_t directories = 0;
    std::uint64_t directoryCountAt = 0;
    // The magic value chooses where the data-directory count and array sit, because PE32+ has
    // wider fields in front of them.
    if (*magic == 0x10b) { // PE32
        directoryCountAt = optional + 92;
        directories = optional + 96;
    } else if (*magic == 0x20b) { // PE32+
        directoryCountAt = optional + 108;
        directories = optional + 112;
    } else {
        return std::nullopt;
    }
    const auto directoryCount = r.uint(directoryCountAt, 4);
    // The resource directory is entry 2 of 8-byte entries, so entries 0 to 2 (24 bytes) must exist
    // and lie inside the optional header.
    if (!directoryCount || *directoryCount < 3 || directories + 24 > optional + *optionalSize)
        return std::nullopt;
    const auto resourceRva = r.uint(directories + 2 * 8, 4);
    if (!resourceRva || *resourceRva == 0)
        return std::nullopt;

    std::vector<Section> sections;
    // The section table follows the optional header, with 40 bytes per section.
    const std::uint64_t table = optional + *optionalSize;
    for (std::uint64_t i = 0; i < *sectionCount; ++i) {
        const std::uint64_t at = table + i * 40;
        const auto virtualSize = r.uint(at + 8, 4);
        const auto virtualAddress = r.uint(at + 12, 4);
        const auto rawSize = r.uint(at + 16, 4);
        const auto rawOffset = r.uint(at + 20, 4);
        if (!virtualSize || !virtualAddress || !rawSize || !rawOffset)
            return std::nullopt;
        sections.push_back(
            {static_cast<std::uint32_t>(*virtualAddress), static_cast<std::uint32_t>(*virtualSize),
             static_cast<std::uint32_t>(*rawSize), static_cast<std::uint32_t>(*rawOffset)});
    }
    const auto base = rvaToOffset(sections, static_cast<std::uint32_t>(*resourceRva));
    if (!base)
        return std::nullopt;
    // Windows reads the section that holds the resources whole: one that
    // ends past the end of the file gives it no resource at all.
    for (const Section& s : sections) {
        if (*resourceRva >= s.virtualAddress && *resourceRva - s.virtualAddress < s.rawSize) {
            if (std::uint64_t(s.rawOffset) + s.rawSize > r.source().size())
                return std::nullopt;
            break;
        }
    }

    // Three levels, as Windows' version functions look the resource up: the
    // version type (16), the name 1, then the first language.
    constexpr std::uint32_t Subdirectory = 0x80000000u;
    const std::optional<std::uint32_t> ids[] = {ResourceTypeVersion, VersionResourceName,
                                                std::nullopt};
    std::uint32_t directory = 0;
    for (int level = 0; level < 3; ++level) {
        const auto entry = resourceEntry(r, *base, directory, ids[level]);
        if (!entry)
            return std::nullopt;
        const bool isDirectory = (*entry & Subdirectory) != 0;
        // Levels 0 and 1 must lead to subdirectories and level 2 must lead to a data entry. The
        // high bit of the offset field tells which, and clearing it gives the next offset.
        if (isDirectory != (level < 2))
            return std::nullopt;
        directory = *entry & ~Subdirectory;
    }
    // The data entry holds an RVA and a size. Unlike the directory offsets, this RVA is mapped
    // through the section table.
    const auto dataRva = r.uint(*base + directory, 4);
    const auto dataSize = r.uint(*base + directory + 4, 4);
    if (!dataRva || !dataSize)
        return std::nullopt;
    const auto data = rvaToOffset(sections, static_cast<std::uint32_t>(*dataRva));
    if (!data)
        return std::nullopt;
    return r.bytes(*data, *dataSize);
}

// --- ELF files ----------------------------------------------------------------

std::optional<std::vector<std::uint8_t>> elfVersionResource(const ByteSource& source)
{
    std::uint8_t ident[16];
    if (!source.read(0, sizeof ident, ident))
        return std::nullopt;
    // ident[4] is the class (1 is 32-bit, 2 is 64-bit) and ident[5] is the byte order (1 is
    // little-endian, 2 is big-endian). Any other value is refused.
    const bool wide = ident[4] == 2;
    if ((ident[4] != 1 && ident[4] != 2) || (ident[5] != 1 && ident[5] != 2))
        return std::nullopt;
    const Reader r(source, ident[5] == 2);

    const std::size_t word = wide ? 8 : 4;
    // Header field offsets differ by class: the section-header table offset, the entry size, the
    // entry count and the index of the section-name table.
    const auto sectionsAt = r.uint(wide ? 0x28 : 0x20, word);
    const auto entrySize = r.uint(wide ? 0x3A : 0x2E, 2);
    const auto count = r.uint(wide ? 0x3C : 0x30, 2);
    const auto namesIndex = r.uint(wide ? 0x3E : 0x32, 2);
    if (!sectionsAt || !entrySize || !count || !namesIndex || *namesIndex >= *count)
        return std::nullopt;
    // An entry must be at least the standard section-header size for its class, so the name, type,
    // offset and size reads stay inside it.
    if (*entrySize < (wide ? 0x40u : 0x28u))
        return std::nullopt;

    struct Header {
        std::uint64_t name, type, offset, size;
    };
    auto header = [&](std::uint64_t index) -> std::optional<Header> {
        const std::uint64_t at = *sectionsAt + index * *entrySize;
        const auto name = r.uint(at, 4);
        const auto type = r.uint(at + 4, 4);
        const auto offset = r.uint(at + (wide ? 0x18 : 0x10), word);
        const auto size = r.uint(at + (wide ? 0x20 : 0x14), word);
        if (!name || !type || !offset || !size)
            return std::nullopt;
        return Header{*name, *type, *offset, *size};
    };
    const auto names = header(*namesIndex);
    if (!names)
        return std::nullopt;

    constexpr std::uint64_t NoBits = 8;
    char wanted[VersionSectionName.size() + 1];
    for (std::uint64_t i = 0; i < *count; ++i) {
        const auto section = header(i);
        if (!section)
            return std::nullopt;
        // The name offset indexes the section-name table. A name too close to the table's end to
        // hold the wanted name and its NUL is skipped.
        if (section->name >= names->size || names->size - section->name < sizeof wanted)
            continue;
        if (!source.read(names->offset + section->name, sizeof wanted,
                         reinterpret_cast<std::uint8_t*>(wanted)))
            continue;
        // The trailing NUL check stops a longer name that merely starts with the wanted one from
        // matching.
        if (std::string_view(wanted, VersionSectionName.size()) != VersionSectionName ||
            wanted[VersionSectionName.size()] != '\0')
            continue;
        // A section of type 8 has no bytes in the file, so a match of that type gives nothing.
        if (section->type == NoBits)
            return std::nullopt;
        return r.bytes(section->offset, section->size);
    }
    return std::nullopt;
}

// --- The VS_VERSIONINFO tree -------------------------------------------------

// One node: its key, its value and the bytes of its children.
struct Node {
    std::u16string key;
    // value and children view the bytes handed to parseNode, so they are valid only as long as
    // those bytes.
    std::span<const std::uint8_t> value;
    bool isText = false;
    std::span<const std::uint8_t> children;
    std::size_t length = 0; // the node's own length, aligned to 4
};

std::size_t align4(std::size_t n)
{
    // Rounds up to a multiple of 4: 6 becomes 8 and 8 stays 8.
    return (n + 3) & ~std::size_t(3);
}

std::optional<Node> parseNode(std::span<const std::uint8_t> bytes)
{
    if (bytes.size() < 6)
        return std::nullopt;
    // Each node opens with three little-endian 16-bit words: total length, value length and type.
    const std::size_t length = le16(bytes.data());
    const std::size_t valueLength = le16(bytes.data() + 2);
    const std::uint16_t type = le16(bytes.data() + 4);
    // The length must cover the header and fit inside the bytes given. Everything after this is
    // read within this node only.
    if (length < 6 || length > bytes.size())
        return std::nullopt;
    const std::span<const std::uint8_t> node = bytes.first(length);

    Node n;
    std::size_t at = 6;
    // The key is a NUL-terminated UTF-16 string starting at byte 6. A key "A" ends at 10, and the
    // value then starts at align4(10) = 12.
    for (;;) {
        if (at + 2 > node.size())
            return std::nullopt; // the key runs past the node
        const char16_t c = static_cast<char16_t>(le16(node.data() + at));
        at += 2;
        if (c == 0)
            break;
        n.key.push_back(c);
    }
    at = align4(at);
    n.isText = type == 1;
    // A text value's length counts characters; some writers count bytes.
    std::size_t valueBytes = n.isText ? valueLength * 2 : valueLength;
    // Padding may point past the node's end. The offsets are clamped, so a short node gives an
    // empty value or no children rather than failing.
    if (at > node.size())
        at = node.size();
    valueBytes = std::min(valueBytes, node.size() - at);
    n.value = node.subspan(at, valueBytes);
    at = std::min(align4(at + valueBytes), node.size());
    n.children = node.subspan(at);
    // A parent steps over this padded length to reach the next sibling, and it is clamped to the
    // bytes available.
    n.length = std::min(align4(length), bytes.size());
    return n;
}

char16_t lowerAscii(char16_t c)
{
    return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c;
}

bool sameKey(const std::u16string& a, std::string_view b)
{
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        // Only A to Z are folded, so the match ignores case for ASCII letters only.
        if (lowerAscii(a[i]) != lowerAscii(static_cast<unsigned char>(b[i])))
            return false;
    }
    return true;
}

std::optional<Node> findChild(std::span<const std::uint8_t> children, std::string_view key)
{
    // Fewer than 6 remaining bytes are trailing padding and end the search. A child that fails to
    // parse ends it with nothing.
    while (children.size() >= 6) {
        const std::optional<Node> child = parseNode(children);
        if (!child)
            return std::nullopt;
        if (sameKey(child->key, key))
            return child;
        children = children.subspan(child->length); // length >= 6: always moves on
    }
    return std::nullopt;
}

void appendUtf8(std::string& out, char32_t c)
{
    // Uses the UTF-8 forms of 1 to 4 bytes. For example, U+00E9 becomes C3 A9.
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

} // namespace

bool MemorySource::read(std::uint64_t offset, std::size_t count, std::uint8_t* out) const
{
    if (offset > bytes_.size() || count > bytes_.size() - offset)
        return false;
    // An empty read within bounds succeeds without touching out.
    if (count > 0)
        std::memcpy(out, bytes_.data() + offset, count);
    return true;
}

std::optional<std::vector<std::uint8_t>> findVersionResource(const ByteSource& file)
{
    std::uint8_t magic[4];
    // Four bytes are read even for a PE file, so a file shorter than 4 bytes gives nothing.
    if (!file.read(0, sizeof magic, magic))
        return std::nullopt;
    if (magic[0] == 'M' && magic[1] == 'Z')
        return peVersionResource(Reader(file));
    if (magic[0] == 0x7F && magic[1] == 'E' && magic[2] == 'L' && magic[3] == 'F')
        return elfVersionResource(file);
    return std::nullopt;
}

std::optional<std::vector<std::uint8_t>> loadVersionResource(const std::string& path)
{
    // The file is open only during this call, and the result is a vector of its own.
    const FileSource file(path);
    if (!file.isOpen())
        return std::nullopt;
    return findVersionResource(file);
}

std::optional<VersionValue> queryVersionValue(std::span<const std::uint8_t> resource,
                                              std::string_view path)
{
    // The root node is parsed first, and each path part then picks a child of the current node.
    std::optional<Node> current = parseNode(resource);
    if (!current)
        return std::nullopt;
    std::size_t at = 0;
    while (at < path.size()) {
        // Empty parts are skipped, so "\A\B", "A\B" and "A\\B" all reach the same node. An empty
        // path asks for the root's own value.
        if (path[at] == '\\') {
            ++at;
            continue;
        }
        const std::size_t end = std::min(path.find('\\', at), path.size());
        current = findChild(current->children, path.substr(at, end - at));
        if (!current)
            return std::nullopt;
        at = end;
    }
    // A node without value bytes counts as missing.
    if (current->value.empty())
        return std::nullopt;
    // The value is a view into resource and is valid only while resource lives.
    return VersionValue{current->value, current->isText};
}

std::string versionText(const VersionValue& value)
{
    std::string out;
    const std::span<const std::uint8_t> bytes = value.bytes;
    // Reads UTF-16LE units until a NUL or the end, and an odd last byte is ignored.
    for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
        char32_t c = le16(bytes.data() + i);
        if (c == 0)
            break;
        // A high surrogate followed by a low one forms one code point, so D83D DE00 gives 0x1F600.
        // A unit outside such a pair is written as it is.
        if (c >= 0xD800 && c < 0xDC00 && i + 3 < bytes.size()) {
            const char32_t low = le16(bytes.data() + i + 2);
            if (low >= 0xDC00 && low < 0xE000) {
                c = 0x10000 + ((c - 0xD800) << 10) + (low - 0xDC00);
                i += 2;
            }
        }
        appendUtf8(out, c);
    }
    return out;
}

std::optional<std::pair<std::uint16_t, std::uint16_t>>
firstTranslation(std::span<const std::uint8_t> resource)
{
    const std::optional<VersionValue> table =
        queryVersionValue(resource, "\\VarFileInfo\\Translation");
    if (!table || table->bytes.size() < 4)
        return std::nullopt;
    // Returns the first two 16-bit words of the table in the order stored. A table under 4 bytes
    // gives nothing.
    return std::pair{le16(table->bytes.data()), le16(table->bytes.data() + 2)};
}

} // namespace kv
