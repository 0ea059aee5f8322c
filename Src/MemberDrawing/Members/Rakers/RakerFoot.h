// The lower end of the raker side view: the short foot section beyond the end plate with its bolts,
// the support pile and the concrete block with its dimensions, concrete symbols and, on a chamfered
// block, the hatched filler between the foot section and the pile.
#pragma once

#include "Skedra/Skedra.h"
#include "Types.h"
#include "Values/DPoint.h"

class CKsarDBDrawStd;
class CKsarDBRakerPile;
class CKsarDrawDBData;

namespace KsarDraw
{

struct SRakerFoot
{
  const CKsarDBRakerPile* pPile = nullptr;
  LONG nWaleID = -1;
  double HW = 0.0, BW = 0.0, fW = 0.0; // the wale section (unscaled)
  double tE = 0.0;                     // the end plate's thickness (unscaled)
  double s = 1.0;                      // scale factor
  double sg = 1.0;                     // +1 towards +x, −1 towards −x
  bool bChamfered = false;             // any block type but 0
  CDPoint E1, E2;                      // the raker's end corners, upper and lower
  CDPoint D, Nrm;                      // the chamfered end face: its direction and normal
  bool bSimple = false;                // no hatch on the foot section, no bolts
  bool bDims = false;                  // the block's dimensions
};

// The level (mm) of the block's top the foot as given stands on: the pile record's section and the
// raker's end corners fix it, nothing is drawn.
double RakerBlockTop(const SRakerFoot& foot);

// Draws the foot section, the pile and the block on F (environment 46), the dimensions on L. The
// block's drawn chamfer height is not stored anywhere.
void DrawRakerFoot(CKsarDrawDBData& self, const CKsarDBDrawStd* pStd, CSkedra& F, CSkedra& L,
                   const SRakerFoot& foot);

} // namespace KsarDraw
