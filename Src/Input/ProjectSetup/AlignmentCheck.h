// The alignments the program lays its works along: a line that bends at an intersection point
// without a curve, or turns on a radius below 50 m, is not supported.
#pragma once

#include "Types.h"

class CLineInfo;

// The message shown when an alignment is refused.
inline constexpr const char* kUnsupportedAlignmentMessage =
    "절곡선형 및 R=50m 이하의 선형은\n지원하지 않습니다. 이 경우는 DXF 입력을\n통해 가시설을 구성하시길 "
    "추천합니다.";

// The index of the first intersection point that makes the line unsupported, or -1: a point
// without a curve where the line changes direction, or a radius other than 0 below 50 m.
int FindUnsupportedIp(const CLineInfo& line);
