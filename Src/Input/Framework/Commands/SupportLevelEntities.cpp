// The support-level entities: the level plane and the level's group entity.
#include "Commands/SupportLevelEntities.h"

#include "Commands/WallEntities.h"

#include "Command/CmdManage.h"
#include "Command/MemberEttKinds.h"
#include "Site/KsarObj.h"
#include "Support/KsarSppStep.h"
#include "VxLtEntityItem.h"
#include "VxRenderData.h"
#include "Wall/KsarRetainingWall.h"

#include <algorithm>
#include <limits>

namespace
{
// The stored step counts from 0 and the name from 1, so step 0 becomes "1단". The cast gives Format
// the int that %d expects.
CString LevelName(const CKsarSppStep& step)
{
  CString strName;
  strName.Format("%d단", static_cast<int>(step.GetStep() + 1));
  return strName;
}

} // namespace

// Filing a new entity and searching for an existing one both go through this item, so both look in
// the same place.
CVxLtEntityItem* GetSupportItem(CCmdManage& manage, const CKsarObj& site)
{
  return site.GetLtItem() ? site.GetLtItem() : manage.GetRootItem();
}

// A skipped position closes the gap: if position 1 of three fails, index 1 of the result is the
// level at position 2. An index here is therefore not always a level position.
std::vector<CKsarSppStep*> GetLevelsInOrder(const CKsarObj& site)
{
  std::vector<CKsarSppStep*> levels;
  for (LONG i = 0; i < site.GetSizeDataSppStep(); ++i)
    if (CKsarSppStep* p = site.GetDataSppStep(i))
      levels.push_back(p);
  return levels;
}

// ---- the level group ------------------------------------------------------------------------------

CSmartGrpSppStep::CSmartGrpSppStep() : CSmartMemberEntity(kEttKindLevelGroup) {}

BOOL CSmartGrpSppStep::Make()
{
  const CKsarObj* pSite = GetEntitySite(*this);
  CKsarSppStep* pStep = pSite ? pSite->GetDataSppStepKey(GetKeyData()) : nullptr;
  SetSyncData(pStep);
  if (!pStep)
    return FALSE;
  SetLtName(LevelName(*pStep));
  return TRUE;
}

// ---- the level plane ------------------------------------------------------------------------------

CSmartPieceSppStep::CSmartPieceSppStep() : CSmartMemberEntity(kEttKindSupportLevel) {}

CKsarSppStep* CSmartPieceSppStep::GetSppStep() const
{
  const CKsarObj* pSite = GetEntitySite(*this);
  return pSite ? pSite->GetDataSppStepKey(GetKeyData()) : nullptr;
}

BOOL CSmartPieceSppStep::Make()
{
  CKsarSppStep* pStep = GetSppStep();
  SetSyncData(pStep);
  if (!pStep)
    return FALSE;
  // The plane is itself the level, so its level key is the same as its key data.
  SetRfKeySppStep(GetKeyData());
  SetLtName(LevelName(*pStep));
  // The bounds start inverted, with the minimum at the largest double and the maximum at its
  // negative, so the first point replaces both. If no wall supplies a point, xMin stays above xMax
  // and the test below sees it.
  double xMin = std::numeric_limits<double>::max(), yMin = xMin;
  double xMax = -xMin, yMax = -xMin;
  const CKsarObj* pSite = GetEntitySite(*this);
  CStringArray keys;
  // pSite needs no test of its own: a level was found above, and that lookup goes through the same
  // site.
  pSite->GetArrKeyRetWall(keys);
  for (INT_PTR i = 0; i < keys.GetSize(); ++i)
    if (const CKsarRetainingWall* pWall = pSite->GetRetainingWall(keys[i]))
    {
      const CVectorArray& pts = pWall->GetArrBasicPosUpper();
      for (INT_PTR k = 0; k < pts.GetSize(); ++k)
      {
        xMin = std::min(xMin, pts.GetAt(k).x);
        xMax = std::max(xMax, pts.GetAt(k).x);
        yMin = std::min(yMin, pts.GetAt(k).y);
        yMax = std::max(yMax, pts.GetAt(k).y);
      }
    }
  // Old corners go first, so a site that has lost its walls ends with no plane and not with a
  // stale one. The build still returns TRUE, because the level exists.
  m_arrCorner.RemoveAll();
  if (xMin <= xMax)
  {
    const double z = pStep->GetElevation();
    // Walls with points (0,0), (20,0) and (15,10) give the corners (0,0), (20,0), (20,10) and
    // (0,10), all at the level's elevation. The order matters to GetRenderData.
    m_arrCorner.Add(CVector(xMin, yMin, z));
    m_arrCorner.Add(CVector(xMax, yMin, z));
    m_arrCorner.Add(CVector(xMax, yMax, z));
    m_arrCorner.Add(CVector(xMin, yMax, z));
  }
  Invalidate();
  return TRUE;
}

void CSmartPieceSppStep::GetRenderData(CVxRenderData& data) const
{
  data.Clear();
  data.m_vColor = GetDrawColor();
  // Make leaves either four corners or none. The rectangle is split along the diagonal from corner
  // 0 to corner 2, so both triangles turn the same way.
  if (m_arrCorner.GetSize() != 4)
    return;
  data.AddTriangle(m_arrCorner.GetAt(0), m_arrCorner.GetAt(1), m_arrCorner.GetAt(2));
  data.AddTriangle(m_arrCorner.GetAt(0), m_arrCorner.GetAt(2), m_arrCorner.GetAt(3));
  data.AddStrip(m_arrCorner, TRUE);
}

CSmartGrpSppStep* CSmartPieceSppStep::GetMatchGrpSppStep(CCmdManage& manage, CKsarObj& site, LONG nStep,
                                                         BOOL& bCreated)
{
  // Cleared first, so a missing level and a group that is found both report that nothing was
  // created.
  bCreated = FALSE;
  const CKsarSppStep* pStep = site.GetDataSppStep(nStep);
  if (!pStep)
    return nullptr;
  CVxLtEntityItem* pItem = GetSupportItem(manage, site);
  // Only direct children of the support item are searched, and the match is by level key, not by
  // name.
  for (CVxLtEntityItem* pChild = pItem->GetChildItem(); pChild; pChild = pChild->GetNextSiblingItem())
    if (auto* pGroup = dynamic_cast<CSmartGrpSppStep*>(pChild);
        pGroup && pGroup->GetKeyData() == pStep->GetKey())
      return pGroup;
  auto* pGroup = new CSmartGrpSppStep;
  // The site and the key must be set before Make, which looks the level up with them. Make also
  // has to run before the group is filed, because it sets the name passed to TakeLtEtt.
  pGroup->SetTempObj(&site);
  pGroup->SetKeyData(pStep->GetKey());
  pGroup->Make();
  pItem->TakeLtEtt(pGroup, pGroup->GetLtName());
  bCreated = TRUE;
  return pGroup;
}
