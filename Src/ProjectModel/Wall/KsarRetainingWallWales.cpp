// The retaining wall's view of the support levels' wales: section sizes, ends from the stored
// distances or the built beam, faces and cutbacks, directions to the centre line, the wales per
// level and the rakers standing on a wale.
#include "Wall/KsarRetainingWall.h"

#include "Member/SmartContainers.h"
#include "Site/KsarObj.h"
#include "Support/Geometry/MemberEnds.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"

#include "Sections/DBMatBeam.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{

const CKsarSppStep* StepOf(const CKsarObj* pSite, const CString& strStepKey)
{
  // A missing site and a missing level both come back as null, so the callers below need only one
  // test.
  return pSite ? pSite->GetDataSppStepKey(strStepKey) : nullptr;
}

const CKsarWale* WaleOnStep(const CKsarObj* pSite, const CString& strStepKey, const CString& strWaleKey)
{
  const CKsarSppStep* pStep = StepOf(pSite, strStepKey);
  return pStep ? pStep->GetWale(strWaleKey) : nullptr;
}

// The wale under the key on the named level (its second wales with bSecond); when the level lacks
// it, the first level in map order whose wales hold it. Null without the named level.
const CKsarWale* FindWale(const CKsarObj* pSite, const CString& strStepKey, const CString& strWaleKey,
                          int bSecond)
{
  const CKsarSppStep* pStep = StepOf(pSite, strStepKey);
  if (!pStep)
    return nullptr;
  if (const CKsarWale* pWale = bSecond ? pStep->GetPS2Wale(strWaleKey) : pStep->GetWale(strWaleKey))
    return pWale;
  // The fallback asks GetWale on each level even when bSecond is set. Once a wale is found, the
  // remaining levels are walked without replacing it.
  const CKsarWale* pFound = nullptr;
  for (const CKsarSppStep& other : SmartItems<const CKsarSppStep>(pSite->m_mapSppStep))
  {
    if (!pFound)
      pFound = other.GetWale(strWaleKey);
  }
  return pFound;
}

// A zero cutback angle means "no cutback": the plain direction (1, 0).
CDPoint CutbackOrPlain(const CDPoint& a)
{
  return std::fabs(a.x) < 1e-5 && std::fabs(a.y) < 1e-5 ? CDPoint(1.0, 0.0) : a;
}

// The height is dropped before scaling: from (0, 0) to (3, 4) gives (0.6, 0.8). Points that
// coincide in plan return the zero vector rather than dividing by zero.
CDPoint UnitPlan(const CVector& from, const CVector& to)
{
  CDPoint d(to.x - from.x, to.y - from.y);
  const double dLen = d.GetLength();
  return dLen != 0.0 ? CDPoint(d.x / dLen, d.y / dLen) : d;
}

} // namespace

// The width is the section's m_dH, the dimension that GetVPosWale lays out across the wall, and
// the height is m_dB. Both are returned in the section's own unit; GetVPosWale applies kMPerMm
// itself. A wale not found on this very level gives 0.
double CKsarRetainingWall::GetWidthWale(const CString& strStepKey, const CString& strWaleKey) const
{
  const CKsarWale* pWale = WaleOnStep(GetTempObj(), strStepKey, strWaleKey);
  return pWale ? pWale->GetDBMatBeam()->m_dH : 0.0;
}

double CKsarRetainingWall::GetHeightWale(const CString& strStepKey, const CString& strWaleKey) const
{
  const CKsarWale* pWale = WaleOnStep(GetTempObj(), strStepKey, strWaleKey);
  return pWale ? pWale->GetDBMatBeam()->m_dB : 0.0;
}

double CKsarRetainingWall::GetWidthWale(const CString& strStepKey, double dDist) const
{
  const CKsarSppStep* pStep = StepOf(GetTempObj(), strStepKey);
  if (!pStep || pStep->GetWaleSize() == 0)
    return 0.0;
  // The span lookup is by this wall: another wall's wale may cover the same distance on its own wall.
  const CKsarWale* pWale = pStep->GetWale(dDist, GetKey());
  // A wale without beams counts as having no width here.
  return pWale && pWale->GetBeamCount() > 0 ? pWale->GetDBMatBeam()->m_dH : 0.0;
}

// Looks on the named level only, with no fallback to other levels. Each end is built from its own
// stored offsets: x along the wall from its upper start, y in the excavation direction, z upwards.
// With S (0, 0, 10), D (1, 0, 0) and E (0, 1, 0), offsets (2, 0.3, -1) give (2, 0.3, 9).
BOOL CKsarRetainingWall::GetPosWaleByWaleDistInfo(const CString& strStepKey, const CString& strWaleKey,
                                                  CVector& ptStt, CVector& ptEnd, int bSecond) const
{
  const CKsarSppStep* pStep = StepOf(GetTempObj(), strStepKey);
  const CKsarWale* pWale = !pStep    ? nullptr
                           : bSecond ? pStep->GetPS2Wale(strWaleKey)
                                     : pStep->GetWale(strWaleKey);
  if (!pWale)
    return FALSE;
  const CVector S = GetIPUpper(TRUE);
  const CVector D = GetDirStt(TRUE, TRUE);
  const CVector E = GetVDirExcave();
  const CVector Z(0.0, 0.0, 1.0);
  const CVector ds = pWale->GetDistStt();
  const CVector de = pWale->GetDistEnd();
  ptStt = S + D * ds.x + E * ds.y + Z * ds.z;
  ptEnd = S + D * de.x + E * de.y + Z * de.z;
  return TRUE;
}

// Unlike GetPosWaleByWaleDistInfo, this uses only the start offsets and carries the end along D by
// the wale's length, so the stored end offsets have no influence. A start offset of 2 and a length
// of 6 put the end at 8 along the wall. The unnamed parameters are ignored.
BOOL CKsarRetainingWall::GetVPosWale_Exp(LONG, const CString& strStepKey, const CString& strWaleKey,
                                         CVector& ptStt, CVector& ptEnd, int, int bSecond) const
{
  const CKsarWale* pWale = FindWale(GetTempObj(), strStepKey, strWaleKey, bSecond);
  if (!pWale)
    return FALSE;
  const CVector D = GetDirStt(TRUE, TRUE);
  const CVector ds = pWale->GetDistStt();
  ptStt = GetIPUpper(TRUE) + D * ds.x + GetVDirExcave() * ds.y + CVector(0.0, 0.0, ds.z);
  ptEnd = ptStt + D * pWale->GetLength();
  return TRUE;
}

BOOL CKsarRetainingWall::GetVPosWale(const CString& strStepKey, const CString& strWaleKey, LONG nFace,
                                     CVector& ptStt, CVector& ptEnd, CDPoint& cutStt, CDPoint& cutEnd,
                                     int bSecond, int bEntity) const
{
  const CKsarWale* pWale = FindWale(GetTempObj(), strStepKey, strWaleKey, bSecond);
  // These checks come before any output is written, and the beam check must precede the read of
  // the section below.
  if (!pWale || pWale->GetBeamCount() <= 0 || pWale->GetLength() == 0.0)
    return FALSE;
  // The width of the wale found (on whichever level or list it was found).
  const double w = pWale->GetDBMatBeam()->m_dH * kMPerMm;
  CVector vStt;
  CVector vEnd;
  // With bEntity the ends are those of the built beam; otherwise they follow from the stored start
  // offsets and length.
  if (bEntity)
  {
    if (!pWale->GetBeamPosStt(vStt) || !pWale->GetBeamPosEnd(vEnd))
      return FALSE;
  }
  else if (!GetVPosWale_Exp(0, strStepKey, strWaleKey, vStt, vEnd, 0, bSecond))
    return FALSE;
  cutStt = CutbackOrPlain(pWale->GetCutbackAngleVertStt());
  cutEnd = CutbackOrPlain(pWale->GetCutbackAngleVertEnd());
  const CVector E = GetVDirExcave();
  // Face 0 lies against the excavation direction, face 1 towards the excavation, and 2 is the
  // centre line itself. Both ends shift by the same vector, so the choice of face never changes
  // the length.
  switch (nFace)
  {
  case 0:
    ptStt = vStt - E * (w / 2);
    ptEnd = vEnd - E * (w / 2);
    break;
  case 1:
    ptStt = vStt + E * (w / 2);
    ptEnd = vEnd + E * (w / 2);
    break;
  case 2:
    ptStt = vStt;
    ptEnd = vEnd;
    break;
  // Any other nFace leaves ptStt and ptEnd as the caller passed them, while the cutbacks are
  // already set.
  default:
    break;
  }
  return TRUE;
}

double CKsarRetainingWall::GetLenWale(const CString& strStepKey, const CString& strWaleKey) const
{
  CVector vStt;
  CVector vEnd;
  CDPoint cutStt;
  CDPoint cutEnd;
  // Any face would give the same length; the ends come from the stored distances, not from the
  // built beam.
  GetVPosWale(strStepKey, strWaleKey, 0, vStt, vEnd, cutStt, cutEnd, FALSE, FALSE);
  return (vEnd - vStt).GetLength();
}

// Returns the ends on the excavation-side face, each with the unit plan direction from there back
// to the centre line. With E (0, 1, 0) and a width of 0.3, the face lies 0.15 beyond the centre
// line and both directions are (0, -1). The outputs are written only after both lookups succeed.
BOOL CKsarRetainingWall::GetVPosWaleAngle(CString strStepKey, CString strWaleKey, CVector& ptStt,
                                          CVector& ptEnd, CDPoint& dirStt, CDPoint& dirEnd) const
{
  CVector a1;
  CVector a2;
  CVector c1;
  CVector c2;
  CDPoint cutStt;
  CDPoint cutEnd;
  if (!GetVPosWale(strStepKey, strWaleKey, 1, a1, a2, cutStt, cutEnd, FALSE, FALSE) ||
      !GetVPosWale(strStepKey, strWaleKey, 2, c1, c2, cutStt, cutEnd, FALSE, FALSE))
    return FALSE;
  ptStt = a1;
  ptEnd = a2;
  dirStt = UnitPlan(a1, c1);
  dirEnd = UnitPlan(a2, c2);
  return TRUE;
}

// Takes the largest count on a single level, not the total: levels with 3 and 5 wales in use on
// this wall give 5.
LONG CKsarRetainingWall::GetMaxWaleBlock() const
{
  const CKsarObj* pSite = GetTempObj();
  if (!pSite)
    return 0;
  LONG nMax = 0;
  for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(pSite->m_mapSppStep))
  {
    LONG n = 0;
    for (const CKsarWale& wale : SmartItems<const CKsarWale>(step.m_mapWale))
    {
      if (wale.GetKeyRWall() == GetKey() && wale.IsbUse())
        ++n;
    }
    nMax = std::max(nMax, n);
  }
  return nMax;
}

LONG CKsarRetainingWall::GetRakerBaseSize(const CString& strWaleKey, CStringArray* pKeys) const
{
  const CKsarObj* pSite = GetTempObj();
  // The count is taken from the key list itself, so without a list the result is 0. The list is
  // emptied before the site is tested, so no old keys survive a missing site.
  if (!pKeys)
    return 0;
  pKeys->RemoveAll();
  if (!pSite)
    return 0;
  std::vector<double> dists;
  for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(pSite->m_mapSppStep))
  {
    const CKsarWale* pWale = step.GetWale(strWaleKey);
    if (!pWale || pWale->GetKeyRWall() != GetKey())
      continue;
    for (const CKsarRaker& raker : SmartItems<const CKsarRaker>(step.m_mapRaker))
    {
      if (raker.GetUse() != 0 && raker.GetKeyDataWale() == strWaleKey)
      {
        // The keys and distances grow together, so one index addresses the same raker in both
        // until the blanks are removed.
        pKeys->Add(raker.GetKey());
        dists.push_back(raker.GetDistance());
      }
    }
  }
  // Rakers at one distance share one base: the one visited last stays.
  const INT_PTR n = pKeys->GetSize();
  // Distances must match exactly, and rakers from different levels are compared too. For distances
  // 1, 4, 1, 4 the last raker blanks the second and the third blanks the first, leaving the last
  // two. Keys are only blanked here because removing them at once would break the match with
  // dists.
  for (INT_PTR i = n - 1; i >= 1; --i)
    for (INT_PTR j = 0; j < i; ++j)
      if (dists[static_cast<std::size_t>(j)] == dists[static_cast<std::size_t>(i)])
        pKeys->SetAt(j, CString());
  // Runs from the back so that a removal does not shift the entries still to be checked.
  for (INT_PTR i = pKeys->GetSize() - 1; i >= 0; --i)
    if (pKeys->GetAt(i).IsEmpty())
      pKeys->RemoveAt(i);
  return static_cast<LONG>(pKeys->GetSize());
}

BOOL CKsarRetainingWall::GetVPosWale_Exp_Made(LONG, CString strStepKey, CString strWaleKey, CVector& ptStt,
                                              CVector& ptEnd, int bSecond) const
{
  // Finds the wale just as GetVPosWale_Exp does, including the fallback to other levels, but
  // leaves the ends to GetBeamEnds instead of computing them from the stored offsets. A null from
  // the search is passed on as it is, so GetBeamEnds decides the result for a missing wale.
  return ksar::support::GetBeamEnds(FindWale(GetTempObj(), strStepKey, strWaleKey, bSecond), ptStt, ptEnd);
}
