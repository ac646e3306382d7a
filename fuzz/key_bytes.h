#pragma once
// How keys_fuzzer reads its input: one byte is one key. Every byte value means a
// key (the byte modulo the number of keys picks a row of kKeys), so libFuzzer's
// mutations never produce an unreadable input, and a seed is the row numbers.

#include <algorithm>
#include <cstdint>

#include "engine/keys.h"

namespace calc::fuzz {

inline Key KeyFromByte(std::uint8_t byte) { return kKeys[byte % kKeys.size()].key; }

// The key's row of kKeys.
inline std::uint8_t ByteFromKey(Key key) {
    return static_cast<std::uint8_t>(std::ranges::find(kKeys, key, &KeyInfo::key) - kKeys.begin());
}

}  // namespace calc::fuzz
