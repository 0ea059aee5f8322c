// The two bar records of a CIP cap beam, computed for each drawing from the site's take-off options
// and the wall type's CIP record, so the bar shapes and the schedule agree whatever was drawn first
// and the catalogue's scratch records are never written.
#pragma once

#include "Rebar.h"

class CKsarDBRetainingWall;
class CKsarObj;

namespace KsarDraw
{

struct CCipCapRebars
{
  CRebar main; // "1": straight, 4 bars, first length 1055, added length 55 on
  CRebar tie;  // "2": closed hoop, count 2.3, lengths Wc − 2c and Hc − 2c (true sizes), added length off
};

// The records of the cap on the wall type; a length that is not finite and positive is 0.
CCipCapRebars MakeCipCapRebars(const CKsarObj& site, const CKsarDBRetainingWall& wall);

} // namespace KsarDraw
