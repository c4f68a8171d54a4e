// CRC-32 as zlib and PNG compute it (reflected polynomial 0xEDB88320), table-driven, with the
// register kept by the caller: CrcUpdate neither presets nor complements it.
#pragma once

#include <cstddef>
#include <cstdint>

namespace vantrel {

void CrcUpdate(const std::uint8_t* bytes, std::size_t length, std::uint32_t& reg);

}  // namespace vantrel
