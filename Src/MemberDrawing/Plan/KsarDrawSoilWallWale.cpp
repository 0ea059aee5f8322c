// CKsarDrawSoilWall: the wales of one level along one wall in plan.
#include "Plan/KsarDrawSoilWall.h"

#include "Entry/DrawFrame.h"
#include "Entry/DrawUnits.h"
#include "Entry/KsarDBDrawStd.h"
#include "Shapes/KsarDrawMaterial.h"

#include "Root/KsarDataStd.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarObj.h"
#include "Site/KsarObjSupportDefaultsMaps.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include "Skedra/Skedra.h"

#include <cmath>
#include <optional>

using namespace KsarDraw;

namespace
{

// The input option of the data root that switches the wales on in plan.
constexpr int kWalePlanOption = 2;
// The section of a wale drawn before any wale with a section: a new wale's 300 × 300.
constexpr double kDefaultWaleSize = 300.0;

// v turned by the unit turn t (complex product), made a unit vector (a zero result stays zero).
CDPoint TurnBy(const CDPoint& v, const CDPoint& t)
{
  const CDPoint r(t.x * v.x - t.y * v.y, v.x * t.y + t.x * v.y);
  return r.GetLength() > 0.0 ? r.GetUnitVector() : r;
}

} // namespace

void CKsarDrawSoilWall::DrawSoilWale_Plane(CSkedra* pDom, CString strWallKey, CString strLevelKey, int,
                                           LONG nCut)
{
  if (!m_pDBDrawStd || !m_pDBDrawStd->m_pDrawMaterial)
    return;
  if (m_pDBDrawStd->m_pDataStd && m_pDBDrawStd->m_pDataStd->m_nInputOption[kWalePlanOption] == 0)
    return;
  CKsarObj* pSite = m_pDBDrawStd->GetSite();
  if (!pSite)
    return;
  const CKsarRetainingWall* pWall = pSite->GetRetainingWall(strWallKey);
  const CKsarSppStep* pStep = pSite->GetDataSppStepKey(strLevelKey);
  if (!pWall || pWall->GetBitSize() == 0 || !pStep)
    return;
  CSkedra child(pDom);
  // The section of the wale drawn before: a wale without a usable section is drawn with a copy of it.
  std::optional<CDBMatBeam> previous;
  for (const CKsarWale* pWale : ksar::site::MapMembers<CKsarWale>(pStep->m_mapWale))
  {
    if (!pWale->IsbUse() || pWale->GetKeyRWall() != strWallKey || pWale->GetKeySppStep() != strLevelKey)
      continue;
    CDBMatBeam section = *pWale->GetDBMatBeam();
    if (section.m_strName.IsEmpty() || section.m_dB == 0.0)
    {
      if (previous)
        section = *previous;
      else
        section.m_dH = section.m_dB = kDefaultWaleSize;
    }
    previous = section;
    CVector stt, end;
    CDPoint cutStt, cutEnd;
    if (!pWall->GetVPosWale(strLevelKey, pWale->GetKey(), 2, stt, end, cutStt, cutEnd, 0, 1))
      continue;
    const CDPoint S = GetPointInMm(stt);
    const CDPoint T = GetPointInMm(end);
    if ((T - S).GetLength() < kPointTol)
      continue;
    const CDPoint n = UnitOrRaw(S, T).GetRotateCCW90();
    const CDPoint C1 = TurnBy(n, cutStt);
    const CDPoint m = UnitOrRaw(T, S).GetRotateCCW90();
    const double theta = GetDirAngleDeg(cutEnd.x, cutEnd.y);
    const CDPoint mirrored(std::cos(ToRadian(360.0 - theta)), std::sin(ToRadian(360.0 - theta)));
    const CDPoint C2 = TurnBy(m, mirrored);
    m_pDBDrawStd->m_pDrawMaterial->DrawHBeam_Plane(&child, &section, S, T, 1, C1, C2, 1, 1, 0);
  }
  if (nCut == kCutNone)
    m_pDBDrawStd->m_PlanContext.TrimByOutlines(&child, strLevelKey, {3});
  else
    TrimByCutMode(child, nCut);
  Merge(pDom, child);
}
