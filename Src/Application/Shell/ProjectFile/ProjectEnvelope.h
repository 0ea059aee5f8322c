// The bytes of a project file around its archive: 4 zero bytes, 2048 header bytes, the unpacked
// length L and the LZSS groups. The header bytes, which every reader skips, carry a check of ours:
// the tag "KSARCRC1" at offset 4, then L and the CRC-32 of the archive (32 bits each).
#pragma once

#include "Types.h"

#include <cstddef>
#include <span>
#include <vector>

inline constexpr std::size_t kProjectHeaderSize = 4 + 2048;
inline constexpr std::size_t kProjectMinimumSize = kProjectHeaderSize + 4;
// Project files are read whole up to this size; the archive inside may unpack to at most 1 GiB.
inline constexpr std::size_t kProjectMaxFileSize = std::size_t{2} << 30;
inline constexpr ULONGLONG kProjectMaxArchiveSize = ULONGLONG{1} << 30;
inline constexpr char kProjectCheckTag[] = "KSARCRC1";

// The whole file for an archive: packed with the project's candidate limit, unpacked once more and
// compared, so a packer fault throws CArchiveException instead of giving a damaged file.
std::vector<BYTE> BuildProjectFileBytes(std::span<const BYTE> archive);

// The archive of a project file. Throws CArchiveException whose message is the reason (offset and
// what was expected): shorter than 2056 bytes, L beyond the packed bytes' bound or 1 GiB, broken
// groups, and, when the header carries the check, "검사값이 맞지 않습니다" for an archive that does
// not match it.
// The check bytes are either the tag with L and the CRC or, in files written before the check, all
// zero; a damaged tag or the tag of a newer layout is refused.
std::vector<BYTE> ReadProjectFileBytes(std::span<const BYTE> file);
