// Stream pieces the deck records share: a plan point as its two doubles and a run of legacy
// integers written as fixed values.
#pragma once

#include "Member/ArchiveIo.h"

#include "Archive.h"
#include "Values/DPoint.h"

// A plan point as x, y.
inline void IoXy(CArchive& ar, CDPoint& pt)
{
  IoAll(ar, pt.x, pt.y);
}
