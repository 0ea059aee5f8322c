// The reverse of HexLines: the bytes of a byte golden file's text, so frozen fixtures of older
// stream versions can be kept as reviewable hex text and loaded as bytes.
#pragma once

#include "ArchiveBytes.h"

#include <string>

namespace ksar::test
{

// The bytes of text in the HexLines form (per line a six-digit hex offset, a colon and up to 32
// two-digit hex bytes). Throws std::runtime_error naming the line when a line is not of that form
// or its offset is not the count of the bytes before it.
Bytes BytesFromHexLines(const std::string& text);

} // namespace ksar::test
