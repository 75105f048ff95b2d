/*
 * Serializes a VersionInfo into a VS_VERSIONINFO tree. toUtf16 converts keys and string values,
 * node lays out one block's header, key, value and children, and buildVersionResource nests the
 * blocks from the inside out. Each child is finished before its parent is built, so the parent's
 * length already covers the child's bytes.
 */
#include "tools/versionbuilder.h"

#include <string_view>

namespace kv
{
namespace
{

// Lenient decoding: a byte that cannot start a sequence gives U+FFFD and uses one byte,
// continuation bits are taken unchecked, and a sequence cut off at the end keeps the bits read so
// far. Code points above 0xFFFF become surrogate pairs: U+1F600 gives 0xF600, then D83D and DE00.
std::u16string toUtf16(std::string_view utf8)
{
    std::u16string out;
    for (std::size_t i = 0; i < utf8.size();) {
        const unsigned char c = static_cast<unsigned char>(utf8[i]);
        char32_t code = 0xFFFD;
        std::size_t extra = 0;
        if (c < 0x80) {
            code = c;
        } else if ((c & 0xE0) == 0xC0) {
            code = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            code = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            code = c & 0x07;
            extra = 3;
        }
        ++i;
        for (std::size_t k = 0; k < extra && i < utf8.size(); ++k, ++i)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i]) & 0x3F);
        if (code >= 0x10000) {
            code -= 0x10000;
            out.push_back(static_cast<char16_t>(0xD800 + (code >> 10)));
            out.push_back(static_cast<char16_t>(0xDC00 + (code & 0x3FF)));
        } else {
            out.push_back(static_cast<char16_t>(code));
        }
    }
    return out;
}

// --- Writing nodes --------------------------------------------------------------

void put16(std::vector<std::uint8_t>& out, std::uint16_t v)
{
    out.push_back(static_cast<std::uint8_t>(v & 0xFF));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t v)
{
    put16(out, static_cast<std::uint16_t>(v & 0xFFFF));
    put16(out, static_cast<std::uint16_t>(v >> 16));
}

// Pads relative to the vector's own start. This aligns the whole resource because every node
// starts in a fresh vector and ends padded to four bytes.
void pad4(std::vector<std::uint8_t>& out)
{
    while (out.size() % 4 != 0)
        out.push_back(0);
}

// A node with a key, a value (its length in the header's unit) and children.
std::vector<std::uint8_t> node(std::string_view key, const std::vector<std::uint8_t>& value,
                               std::uint16_t valueLength, bool text,
                               const std::vector<std::uint8_t>& children)
{
    std::vector<std::uint8_t> out;
    // The length is patched once the children are in, because their size is not known before.
    put16(out, 0); // length, patched below
    put16(out, valueLength);
    put16(out, text ? 1 : 0);
    // A six-byte header plus the key. "Translation" takes 11 units and a terminator, so 6 + 24 =
    // 30 bytes, padded to 32 before the value.
    for (const char16_t c : toUtf16(key))
        put16(out, c);
    put16(out, 0);
    pad4(out);
    out.insert(out.end(), value.begin(), value.end());
    if (!children.empty()) {
        pad4(out);
        out.insert(out.end(), children.begin(), children.end());
    }
    // The length excludes the trailing padding. The parent still counts that padding among its
    // children.
    const std::size_t length = out.size();
    out[0] = static_cast<std::uint8_t>(length & 0xFF);
    out[1] = static_cast<std::uint8_t>(length >> 8);
    pad4(out);
    return out;
}

// Four uppercase hex digits with leading zeros. 0x0409 and 0x04E4 give the table key "040904E4".
std::string hex4(std::uint16_t v)
{
    static const char digits[] = "0123456789ABCDEF";
    std::string s(4, '0');
    for (int i = 3; i >= 0; --i, v >>= 4)
        s[i] = digits[v & 0xF];
    return s;
}

} // namespace

std::vector<std::uint8_t> buildVersionResource(const VersionInfo& info)
{
    std::vector<std::uint8_t> fixed;
    put32(fixed, 0xFEEF04BD); // signature
    put32(fixed, 0x00010000); // structure version
    put32(fixed, (std::uint32_t(info.fileVersion[0]) << 16) | info.fileVersion[1]);
    put32(fixed, (std::uint32_t(info.fileVersion[2]) << 16) | info.fileVersion[3]);
    put32(fixed, (std::uint32_t(info.productVersion[0]) << 16) | info.productVersion[1]);
    put32(fixed, (std::uint32_t(info.productVersion[2]) << 16) | info.productVersion[3]);
    put32(fixed, 0x3F); // flags mask
    put32(fixed, 0);    // flags
    put32(fixed, 0x4);  // VOS__WINDOWS32
    put32(fixed, 0x1);  // VFT_APP
    put32(fixed, 0);    // subtype
    put32(fixed, 0);    // date
    put32(fixed, 0);

    std::vector<std::uint8_t> tables;
    // Only as many string tables as both lists have. Every translation still goes into the
    // Translation value.
    for (std::size_t t = 0; t < info.translations.size() && t < info.strings.size(); ++t) {
        std::vector<std::uint8_t> strings;
        for (const auto& [name, text] : info.strings[t]) {
            std::vector<std::uint8_t> value;
            const std::u16string wide = toUtf16(text);
            for (const char16_t c : wide)
                put16(value, c);
            put16(value, 0);
            const auto entry =
                node(name, value, static_cast<std::uint16_t>(wide.size() + 1), true, {});
            strings.insert(strings.end(), entry.begin(), entry.end());
        }
        const auto [language, codePage] = info.translations[t];
        const auto table = node(hex4(language) + hex4(codePage), {}, 0, true, strings);
        tables.insert(tables.end(), table.begin(), table.end());
    }
    std::vector<std::uint8_t> translation;
    for (const auto& [language, codePage] : info.translations) {
        put16(translation, language);
        put16(translation, codePage);
    }
    const auto var =
        node("Translation", translation, static_cast<std::uint16_t>(translation.size()), false, {});
    // StringFileInfo comes before VarFileInfo among the root's children.
    std::vector<std::uint8_t> children = node("StringFileInfo", {}, 0, true, tables);
    const auto varFileInfo = node("VarFileInfo", {}, 0, true, var);
    children.insert(children.end(), varFileInfo.begin(), varFileInfo.end());
    return node("VS_VERSION_INFO", fixed, static_cast<std::uint16_t>(fixed.size()), false,
                children);
}

} // namespace kv
