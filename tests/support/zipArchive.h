// Makes zip archives for tests, with any names and modes that an attacker could choose.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace pikora::test {

struct ZipMember {
    std::string name;
    std::string content;
    bool isLink = false;
};

// Works bit by bit from the lowest, without a table. The register starts as all ones and is
// inverted at the end, so empty content gives 0.
inline std::uint32_t crc32(std::string_view bytes) {
    std::uint32_t crc = ~0U;
    // A plain char may be signed, and a byte from 0x80 up would then flip the upper bits of the
    // register too.
    for (const unsigned char byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit)
            crc = crc >> 1 ^ (crc & 1 ? 0xEDB88320 : 0);
    }
    return ~crc;
}

/// The members are stored without compression.
inline std::string zipArchive(const std::vector<ZipMember>& members) {
    // Lowest byte first, as zip wants it: 300 becomes 2C 01. Higher bits are dropped, so a name's
    // length has to stay below 65536.
    const auto two = [](std::size_t number) { return std::string{char(number), char(number >> 8)}; };
    const auto four = [&](std::size_t number) { return two(number) + two(number >> 16); };
    const auto zeros = [](std::size_t count) { return std::string(count, '\0'); };
    constexpr std::size_t version = 20;
    constexpr std::size_t madeOnUnix = 3 << 8;

    std::string data;
    std::string directory;
    for (const auto& [name, content, isLink] : members) {
        // Unix type and permission bits, in octal, which go into the upper half of the external
        // attributes. A link's content is the path it points to.
        const std::size_t mode = isLink ? 0120777 : 0100644;
        // These 26 bytes are the same in a member's local header and in its directory entry, so
        // both are built from one string.
        const std::string header = two(version) + zeros(8) + four(crc32(content)) + four(content.size()) +
                                   four(content.size()) + two(name.size()) + zeros(2);
        directory += "PK\1\2" + two(madeOnUnix | version) + header + zeros(6) + four(mode << 16);
        // The offset of this member's local header, so it must be taken before the member is
        // appended to the data. The first member gets 0.
        directory += four(data.size()) + name;
        data.append("PK\3\4").append(header).append(name).append(content);
    }
    return data + directory + "PK\5\6" + zeros(4) + two(members.size()) + two(members.size()) + four(directory.size()) +
           four(data.size()) + zeros(2);
}

} // namespace pikora::test
