// The grouting-zone entity: its stream, its zone found through the site and its outline face.
#include "Commands/GroutingEntity.h"

#include "Commands/WallEntities.h"

#include "Archive.h"
#include "Command/MemberEttKinds.h"
#include "Earthwork/KsarGrouting.h"
#include "Polygon/PolygonTriangulation.h"
#include "Site/KsarObj.h"
#include "VxRenderData.h"

#include <vector>

namespace
{
// Draws a grouting zone from its record, which is looked up by key through the site on each use.
// Make copies the record's name and outline into the entity, and GetRenderData works from that
// copy alone. The outline is not streamed, so after a load Make must run again once the site is
// linked.
constexpr LONG kGroutingEntityVersion = 0;
} // namespace

CSmartBeamGrouting::CSmartBeamGrouting() : CSmartMemberEntity(kEttKindGrouting) {}

void CSmartBeamGrouting::Serialize(CArchive& ar)
{
  // Both branches keep one field order, with the key list and base data after them; changing one
  // side alone would misread the stream.
  if (ar.IsStoring())
    ar << kGroutingEntityVersion << m_strKeyExcvWall << m_bCreateUp;
  else
  {
    LONG nVersion = 0;
    ar >> nVersion;
    CheckStoredVersion(ar, nVersion, kGroutingEntityVersion, "CSmartBeamGrouting");
    ar >> m_strKeyExcvWall >> m_bCreateUp;
  }
  m_arrKeyEttWater.Serialize(ar);
  CSmartMemberEntity::Serialize(ar);
}

CKsarGrouting* CSmartBeamGrouting::GetGrouting() const
{
  const CKsarObj* pSite = GetEntitySite(*this);
  return pSite ? pSite->GetGrouting(GetKeyData()) : nullptr;
}

BOOL CSmartBeamGrouting::Make(LONG nIdxDB, const CString& strKeyExcvWall, const CStringArray& arrKeyEttWater,
                              BOOL bCreateUp)
{
  CKsarGrouting* pZone = GetGrouting();
  // Leaves before any field changes, so the earlier face, keys and direction stay.
  if (!pZone)
    return FALSE;
  pZone->SetIdxDB(nIdxDB);
  m_strKeyExcvWall = strKeyExcvWall;
  m_arrKeyEttWater.Copy(arrKeyEttWater);
  m_bCreateUp = bCreateUp;
  return Make();
}

BOOL CSmartBeamGrouting::Make()
{
  CKsarGrouting* pZone = GetGrouting();
  // Set before the null test, so a vanished zone also replaces the old sync pointer.
  SetSyncData(pZone);
  if (!pZone)
    return FALSE;
  SetLtName(pZone->GetName());
  pZone->GetBoundaryApplyDepth(m_arrOutline);
  Invalidate();
  return TRUE;
}

void CSmartBeamGrouting::GetRenderData(CVxRenderData& data) const
{
  data.Clear();
  data.m_vColor = GetDrawColor();
  std::vector<CVector> pts;
  for (INT_PTR i = 0; i < m_arrOutline.GetSize(); ++i)
    pts.push_back(m_arrOutline.GetAt(i));
  // A closing repeat of the first point is not a corner.
  if (pts.size() >= 2 && (pts.back() - pts.front()).GetLength() < 1e-9)
    pts.pop_back();
  // The triangles index pts, not m_arrOutline: A, B, C, D, A is triangulated as four corners.
  for (const auto& t : TriangulatePolygon(pts))
    data.AddTriangle(pts[t[0]], pts[t[1]], pts[t[2]]);
  data.AddStrip(m_arrOutline, TRUE);
}
