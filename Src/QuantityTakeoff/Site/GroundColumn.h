// The geological column a standing member (a side pile, a middle pile) is bored through.
#pragma once

#include "Types.h"
#include "Values/Vector.h"

#include <memory>
#include <optional>

class CKsarDataStd;
class CKsarGeologicColSec;

namespace bm
{

// A new column at the plan point with the top given (else the terrain's), owned by the caller:
// the one the enclosing column group gives; for a point outside every group (a wall beyond the
// group's shape, a group without one) a copy of the nearest boring with its top at the given top
// (else the point's height). Null without borings.
std::unique_ptr<CKsarGeologicColSec> GroundColumnAt(const CKsarDataStd& data, const CVector& at, LONG nMode,
                                                    std::optional<double> dTop);

} // namespace bm
