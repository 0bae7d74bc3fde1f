#pragma once
// The three bytes mixed into every datagram digest after the payload. Tool and devices must agree
// on them; the simulated device includes this header, and nothing else of the tool.

#include <array>

inline constexpr std::array<unsigned char, 3> kDigestMarker = { 0x51, 0x72, 0x6E };
