// CRC-32 (the IEEE polynomial, reflected, as zip and PNG use it) of a byte range.
#pragma once

#include "Types.h"

#include <span>

DWORD ComputeCrc32(std::span<const BYTE> data);
