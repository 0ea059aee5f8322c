// CKsarDrawDoubleStand: the level entry of the members between two walls.
#include "Plan/KsarDrawDoubleStand.h"

#include "Entry/DrawFrame.h"
#include "Entry/KsarDBDrawStd.h"

#include "Skedra/Skedra.h"

using namespace KsarDraw;

void CKsarDrawDoubleStand::DrawDoubleStand_Plane(CSkedra* pDom, const CString& strLevelKey, int bLabel,
                                                 int bMiddlePile, int bUBolt)
{
  if (!pDom || !m_pDBDrawStd)
    return;
  // Set on the caller's canvas itself: it stays in force for what the caller draws next.
  SelectEnv(m_pDBDrawStd, pDom, 58);
  if (bUBolt)
    DrawUBolt_Plane(pDom, strLevelKey, -1, bLabel, 0);
  if (bMiddlePile)
    DrawMiddlePile_Plane(pDom, CString(), bLabel, 1, 0);
}
