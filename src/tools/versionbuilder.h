// Building a version resource in the VS_VERSIONINFO format, as the build
// tool embeds it in the program and the tests make their own. Not part of
// the program, which only reads its resource (versionresource.h).
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace kv
{

struct VersionInfo {
    std::uint16_t fileVersion[4] = {0, 0, 0, 0};
    std::uint16_t productVersion[4] = {0, 0, 0, 0};
    std::vector<std::pair<std::uint16_t, std::uint16_t>> translations; // language, code page
    // One string table per translation, in the same order: name, UTF-8 value.
    std::vector<std::vector<std::pair<std::string, std::string>>> strings;
};

std::vector<std::uint8_t> buildVersionResource(const VersionInfo& info);

} // namespace kv
