// The wall, segment and side-pile entities: their members found through the site, their
// geometry rebuilt from them, their solids for the 3-D view.
#include "Commands/WallEntities.h"

#include "Archive.h"
#include "Command/MemberEttKinds.h"
#include "Commands/ExcavationWallPiece.h"
#include "Site/KsarObj.h"
#include "VxRenderData.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "Wall/KsarSidePile.h"

#include "Records/Wall/KsarDBRetainingWall.h"
#include "Records/Wall/WallKinds.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatOBeam.h"
#include "Sections/DBMatSheetPile.h"

#include <cmath>

namespace
{
// Written ahead of the face key by Serialize and checked on reading; a change to the fields stored
// after it needs a new number.
constexpr LONG kRetWallBitVersion = 0;

// The wall of the site that holds the member of the key, by the wall's own lookup; null without.
template <class Lookup> CKsarRetainingWall* FindWallHolding(const CKsarObj* pSite, Lookup holds)
{
  // The walls are asked in the order of the site's keys and the first that holds the member wins.
  // The lookup may return a pointer, as it is only tested for being set.
  if (!pSite)
    return nullptr;
  CStringArray keys;
  pSite->GetArrKeyRetWall(keys);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    if (CKsarRetainingWall* pWall = pSite->GetRetainingWall(keys[i]); pWall && holds(*pWall))
      return pWall;
  return nullptr;
}

// The section outline of a wall record's side-pile section object.
CSectionOutline SidePileOutline(const CObject* pSection)
{
  // The record's type number is cast straight to the section family, so the two numberings have to
  // agree.
  if (const auto* pBeam = dynamic_cast<const CDBMatBeam*>(pSection))
    return GetSectionOutline(pBeam->m_strName, static_cast<ESectionFamily>(pBeam->m_nType));
  if (const auto* pPipe = dynamic_cast<const CDBMatOBeam*>(pSection))
    return GetSectionOutline(pPipe->m_strName, ESectionFamily::Pipe);
  if (const auto* pSheet = dynamic_cast<const CDBMatSheetPile*>(pSection))
    return GetSectionOutline(pSheet->m_strName, ESectionFamily::SheetPile);
  // Reached for a null section as well, because dynamic_cast of null gives null; the empty outline
  // makes the pile fall back to a line.
  return {};
}

// The plan direction of the wall from its first to its last upper basic point; x without one.
CVector WallPlanDirection(const CKsarRetainingWall& wall)
{
  const CVectorArray& pts = wall.GetArrBasicPosUpper();
  if (pts.GetSize() >= 2)
  {
    // A bent wall gets the direction of its chord: points (0,0), (3,0), (3,4) give (0.6, 0.8). A
    // closed wall, whose first and last points coincide in plan, falls through to the x axis.
    CVector d = pts.GetAt(pts.GetSize() - 1) - pts.GetAt(0);
    d.z = 0.0;
    if (d.GetLength() > 0.0)
      return d.Normalized();
  }
  return CVector(1.0, 0.0, 0.0);
}

} // namespace

CKsarObj* GetEntitySite(const CSmartMemberEntity& ett)
{
  // A temporary object that is no site gives null just as a missing one does, and the lookups
  // built on this then find nothing.
  return dynamic_cast<CKsarObj*>(ett.GetTempObj());
}

// ---- the retaining wall -------------------------------------------------------------------------

CSmartBeamRetWall::CSmartBeamRetWall() : CSmartMemberEntity(kEttKindRetainingWall)
{
  SetSmartBeam(TRUE);
}

CKsarRetainingWall* CSmartBeamRetWall::GetRetainingWall() const
{
  const CKsarObj* pSite = GetEntitySite(*this);
  return pSite ? pSite->GetRetainingWall(GetKeyData()) : nullptr;
}

BOOL CSmartBeamRetWall::Create(const CString& strWallKey)
{
  SetKeyData(strWallKey);
  return Make();
}

BOOL CSmartBeamRetWall::Make()
{
  CKsarRetainingWall* pWall = GetRetainingWall();
  // Set before the test, so a wall that is gone also clears the link.
  SetSyncData(pWall);
  if (!pWall)
    return FALSE;
  SetLtName(pWall->GetWallName());
  m_arrLine = pWall->GetArrBasicPosUpper();
  // With fewer than two points the former position stays, while the drawn line is already replaced
  // and Make still returns TRUE.
  if (m_arrLine.GetSize() >= 2)
    SetPosition(m_arrLine.GetAt(0), m_arrLine.GetAt(m_arrLine.GetSize() - 1));
  Invalidate();
  return TRUE;
}

void CSmartBeamRetWall::GetRenderData(CVxRenderData& data) const
{
  data.Clear();
  data.m_vColor = GetDrawColor();
  data.AddStrip(m_arrLine);
}

// ---- wall segments -----------------------------------------------------------------------------

CSmartBeamRetWallBit::CSmartBeamRetWallBit() : CSmartMemberEntity(kEttKindWallSegment)
{
  SetSmartBeam(TRUE);
}

CKsarRetainingWallBit* CSmartBeamRetWallBit::GetBit() const
{
  const CString strKey = GetKeyData();
  // The wall is searched by asking each for the segment; the segment itself is then fetched from
  // the wall found.
  CKsarRetainingWall* pWall = FindWallHolding(GetEntitySite(*this), [&strKey](const CKsarRetainingWall& w)
                                              { return w.GetBit(strKey); });
  return pWall ? pWall->GetBit(strKey) : nullptr;
}

BOOL CSmartBeamRetWallBit::Create(const CString& strBitKey)
{
  SetKeyData(strBitKey);
  return Make();
}

BOOL CSmartBeamRetWallBit::Make()
{
  CKsarRetainingWallBit* pBit = GetBit();
  SetSyncData(pBit);
  if (!pBit)
    return FALSE;
  pBit->GetVecArrUpperApplyAddDist(m_arrUpper);
  pBit->GetVecArrLowerApplyAddDist(m_arrLower);
  const CKsarDBRetainingWall* pRecord = pBit->GetDBDataBit();
  // Without a record the thickness is 0, and GetRenderData then draws the bare band instead of a
  // box.
  m_dThick = pRecord ? pRecord->m_dThick : 0.0;
  // The entity's ends follow the upper row only; the lower row serves the drawing.
  if (m_arrUpper.GetSize() >= 2)
    SetPosition(m_arrUpper.GetAt(0), m_arrUpper.GetAt(m_arrUpper.GetSize() - 1));
  Invalidate();
  return TRUE;
}

BOOL CSmartBeamRetWallBit::Make(LONG nIndex, const CString& strKeyFace)
{
  CKsarRetainingWallBit* pBit = GetBit();
  const CKsarObj* pSite = GetEntitySite(*this);
  const CSmartPieceExcavationWall* pFace = pSite ? FindExcavationFace(*pSite, strKeyFace) : nullptr;
  const CKsarRetainingWall* pWall = pBit ? pBit->GetRetainingWall() : nullptr;
  // A face can only be found through a site, so pSite is set from here on.
  if (!pFace || !pWall)
    return FALSE;
  CVectorArray boundary, upper, lower;
  pFace->GetArrayBoundary(boundary);
  // The wall's plan direction goes in with the boundary to give the upper and lower rows. Nothing
  // has been written to the segment yet, so a face that cannot be split leaves it as it was.
  if (!GetFaceRows(boundary, WallPlanDirection(*pWall), upper, lower))
    return FALSE;
  pBit->SetIdxDB(nIndex);
  pBit->SetBoundaryUpper(upper);
  pBit->SetBoundaryLower(lower);
  pBit->SetBoundaryExcvWall(boundary);
  pBit->SetProtrusion(pSite->GetRetWProtrusion());
  pBit->SetUnderDepth(pSite->GetRetWUnderDepth());
  pBit->SetAddDistStt(pSite->m_dRetWAddDistStt);
  pBit->SetAddDistEnd(pSite->m_dRetWAddDistEnd);
  // Kept so that Rebuild can lay the segment over the same face again, and stored by Serialize.
  m_strKeyFace = strKeyFace;
  // The other Make reads the rows back from the segment, so it runs after all the setters.
  return Make();
}

BOOL CSmartBeamRetWallBit::Rebuild()
{
  const CKsarRetainingWallBit* pBit = GetBit();
  // The segment's own index is passed in and set again unchanged; what this renews is the rows and
  // the site's margins.
  const BOOL bMade = pBit && !m_strKeyFace.IsEmpty() ? Make(pBit->GetIdxDB(), m_strKeyFace) : Make();
  // The display lists are made again even when the rebuild failed.
  RecreateCallList(-1);
  return bMade;
}

void CSmartBeamRetWallBit::Serialize(CArchive& ar)
{
  // The base stream comes first in both directions; reading has to follow the order of writing
  // exactly.
  CSmartMemberEntity::Serialize(ar);
  if (ar.IsStoring())
    ar << kRetWallBitVersion << m_strKeyFace;
  else
  {
    LONG nVersion = 0;
    ar >> nVersion;
    CheckStoredVersion(ar, nVersion, kRetWallBitVersion, "CSmartBeamRetWallBit");
    ar >> m_strKeyFace;
  }
}

void CSmartBeamRetWallBit::GetRenderData(CVxRenderData& data) const
{
  data.Clear();
  data.m_vColor = GetDrawColor();
  // Rows of unequal length are drawn only as far as both have stations: 5 upper and 4 lower points
  // give 3 panels.
  const INT_PTR n = std::min(m_arrUpper.GetSize(), m_arrLower.GetSize());
  // Each panel between two stations is a box: the band's quadrilateral pushed half the thickness
  // to either side along the panel's plan normal (a zero thickness leaves the band itself).
  for (INT_PTR i = 0; i + 1 < n; ++i)
  {
    // a and b run along the top, c and d back along the bottom, so the four corners go round the
    // panel.
    const CVector a = m_arrUpper.GetAt(i), b = m_arrUpper.GetAt(i + 1);
    const CVector c = m_arrLower.GetAt(i + 1), d = m_arrLower.GetAt(i);
    CVector along = b - a;
    along.z = 0.0;
    // The plan direction turned by 90 degrees: a panel along x gives side (0,1,0), and with a
    // thickness of 0.5 m the front lies at y -0.25 and the back at +0.25. Stations at the same
    // plan point give a zero side, so both faces coincide.
    const CVector side = along.GetLength() > 0.0 ? CVector(-along.y, along.x, 0.0).Normalized() : CVector();
    const CVector h = side * (m_dThick / 2.0);
    const CVector front[4] = {a - h, b - h, c - h, d - h};
    const CVector back[4] = {a + h, b + h, c + h, d + h};
    auto quad = [&data](const CVector& p, const CVector& q, const CVector& r, const CVector& s)
    {
      // Split along the diagonal p-r; both triangles keep the corner order and so face the same
      // way.
      data.AddTriangle(p, q, r);
      data.AddTriangle(p, r, s);
    };
    // The front takes its corners in the opposite order to the back, which turns the two faces
    // away from each other.
    quad(front[0], front[3], front[2], front[1]);
    if (m_dThick > 0.0)
    {
      quad(back[0], back[1], back[2], back[3]);
      // Joins the four edges of front and back; the remainder closes the ring, so k = 3 runs from
      // corner 3 back to corner 0.
      for (int k = 0; k < 4; ++k)
        quad(front[k], front[(k + 1) % 4], back[(k + 1) % 4], back[k]);
    }
  }
}

// ---- side piles ----------------------------------------------------------------------------------

CSmartBeamSidePile::CSmartBeamSidePile() : CSmartMemberEntity(kEttKindSidePile)
{
  SetSmartBeam(TRUE);
}

CKsarRetainingWall* CSmartBeamSidePile::GetRetainingWall() const
{
  const CString strKey = GetKeyData();
  return FindWallHolding(GetEntitySite(*this),
                         [&strKey](const CKsarRetainingWall& w) { return w.GetSidePile(strKey); });
}

CKsarSidePile* CSmartBeamSidePile::GetSidePile() const
{
  const CKsarRetainingWall* pWall = GetRetainingWall();
  return pWall ? pWall->GetSidePile(GetKeyData()) : nullptr;
}

BOOL CSmartBeamSidePile::Create(const CString& strPileKey)
{
  SetKeyData(strPileKey);
  return Make();
}

BOOL CSmartBeamSidePile::Make()
{
  const CKsarRetainingWall* pWall = GetRetainingWall();
  CKsarSidePile* pPile = pWall ? pWall->GetSidePile(GetKeyData()) : nullptr;
  SetSyncData(pPile);
  // A pile is only found through its wall, so pWall is set wherever the second test runs. That
  // call fills m_vTop and m_vBottom.
  if (!pPile || !pWall->GetVPosSidePile(GetKeyData(), m_vTop, m_vBottom))
    return FALSE;
  SetPosition(m_vTop, m_vBottom);
  // An H pile shows the section it is built with (its own), other kinds the wall type's.
  const CDBMatBeam& own = pPile->GetMatBeam();
  // An H pile whose own section has no name falls back to the wall record's section too.
  const bool bOwnH = pWall->GetSidePileBeamType() == kSidePileH && !own.m_strName.IsEmpty();
  m_outline =
      SidePileOutline(bOwnH ? static_cast<const CObject*>(&own) : pWall->GetSidePileBeamOfRetWallDB());
  // The section's depth runs across the wall, its flanges along it.
  const CVector along = WallPlanDirection(*pWall);
  // The wall's direction turned by 90 degrees in plan: a wall along x gives (0,1,0).
  m_vUp = CVector(-along.y, along.x, 0.0);
  Invalidate();
  return TRUE;
}

void CSmartBeamSidePile::GetRenderData(CVxRenderData& data) const
{
  data.Clear();
  data.m_vColor = GetDrawColor();
  AddSweptOutline(data, m_outline, m_vTop, m_vBottom, m_vUp);
  if (data.IsEmpty())
    data.AddLine(m_vTop, m_vBottom);
}
