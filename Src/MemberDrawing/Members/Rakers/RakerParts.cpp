// The pieces the raker figures share.
#include "Members/Rakers/RakerParts.h"

#include "Entry/KsarDBDrawStd.h"

#include "Catalogue/KsarDBDefault.h"
#include "Plane/LineMatch.h"
#include "Plane/RotateOffset.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Support/KsarRaker.h"
#include "Units/LengthUnits.h"

#include <cmath>

namespace KsarDraw
{

// Looks up catalogue records and does the small geometry the raker figures rely on. Missing
// catalogues, negative indices and lines that do not meet give null, 0 or a fallback, so callers
// test a result instead of repeating these checks. The block drop takes its foundation record
// through the same look-up.
const CKsarDBRaker* FindRaker(const CKsarDBDrawStd* pStd, LONG nRaker)
{
  const CKsarDBDefault* pDB = pStd ? pStd->GetDBDefault() : nullptr;
  return pDB && nRaker >= 0 ? pDB->GetRaker(nRaker) : nullptr;
}

const CKsarDBRakerPile* FindRakerPile(const CKsarDBDrawStd* pStd, LONG nBase)
{
  const CKsarDBDefault* pDB = pStd ? pStd->GetDBDefault() : nullptr;
  return pDB && nBase >= 0 ? pDB->GetRakerPile(nBase) : nullptr;
}

LONG RakerCount(const CKsarDBDrawStd* pStd)
{
  const CKsarDBDefault* pDB = pStd ? pStd->GetDBDefault() : nullptr;
  return pDB ? pDB->GetRakerSize() : 0;
}

CString RakerSectionLabel(const CKsarDBRaker& raker)
{
  return raker.IsSingle() ? raker.m_pBeam->m_strName : "2" + raker.m_pBeam->m_strName;
}

double RakerBlockTopDrop(const CKsarDBDrawStd* pStd, const CKsarRaker& raker)
{
  const CKsarDBRakerPile* pPile = FindRakerPile(pStd, raker.GetIdxBaseDB());
  const double dz = raker.GetPositionStt().z - raker.GetPositionEnd().z;
  // Written as a negated test so that a NaN height difference also gives 0.
  if (!pPile || !(dz > 0.0))
    return 0.0;
  // With the head 4 m above the foot and a block 1 m high this is (4 − 0.5) · 1000 = 3500 mm.
  return (dz - 0.5 * pPile->m_dBlockHeight) * kMmPerM;
}

CDPoint MeetOr(const CDPoint& p, const CDPoint& d, const CDPoint& q, const CDPoint& e,
               const CDPoint& fallback)
{
  CDPoint out = fallback;
  return GetXyMatchLineAndLine(p, d, q, e, &out) ? out : fallback;
}

SSegment Offset(CDPoint a, CDPoint b, double d)
{
  // a and b are copies, so the caller's points stay where they are.
  GetXyOffsetSegment(a, b, d);
  return {a, b};
}

void DrawCrossedBox(CSkedraBase& dom, const CDPoint& a, const CDPoint& b, const CDPoint& a2,
                    const CDPoint& b2)
{
  Line(dom, a, b);
  Line(dom, a, a2);
  Line(dom, b2, b);
  Line(dom, a2, b2);
  Line(dom, a, b2);
  Line(dom, a2, b);
}

} // namespace KsarDraw
