// The default placement rules of the inclined supports along a station line, as distances from
// the station start, and the anchor-length rule that sets a new earth anchor's lengths.
#pragma once

#include "Types.h"

#include <cstdint>
#include <vector>

class CKsarEarthAnchor;

namespace ksar::support
{

// clang-format off
enum class EStandOrder : std::int32_t { Start = 0, Middle = 1, End = 2 };
// clang-format on

// Distances from the station start (m) of the members a rule places on a station of length dLen:
// start rule f, f + s, ... (count trunc((L - f)/s) + 1, or the user count); end rule the same
// measured back from the end (L - f, L - f - s, ...); middle rule the middle-out row L/2, L/2 + s,
// L/2 - s, ... with the positions outside [0, L] left out, then at most the user count of them.
// A span of 0 or less places nothing. Any order other than Middle and End takes the start rule.
std::vector<double> GetStandDistances(double dLen, double dFirst, double dSpan, LONG nUserCount, LONG nOrder);

// The lengths of a new earth anchor from the distance to the failure line D and the safety margin
// M (mm): F = M + D rounded up to 10; third length 1500, free length F (at least 4500), bond length
// 4500, failure distance D, safety distance M (4500 - D when F is below 4500). The extra length is
// not touched.
void SetAnchorLengthsByRule(CKsarEarthAnchor& anchor, double dDestroy, double dSafe);

} // namespace ksar::support
