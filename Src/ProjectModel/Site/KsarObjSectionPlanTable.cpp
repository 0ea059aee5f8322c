// CKsarObj: the section names of a support level's members for the member table of a general plan,
// and its number of rows (two names a row).
#include "Site/KsarObj.h"
#include "Records/Wall/WallKinds.h"
#include "Site/GenPlanTableNames.h"

#include "Deck/KsarLMidPile.h"
#include "Deck/KsarLinning.h"
#include "Member/SmartContainers.h"
#include "Records/Anchor/KsarDBTieRod.h"
#include "Records/Strut/KsarDBStiffener.h"
#include "Sections/DBMatBeam.h"
#include "Site/KsarOptionLayer.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTMidPile.h"
#include "Support/KsarTieCable.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarSidePile.h"

namespace
{
// Adds the name to the group once; a member without a section name adds none.
void AddName(CStringArray& group, const CString& strName)
{
  if (strName.IsEmpty())
    return;
  // The comparison is exact, so names that differ only in case stay separate. Names keep the order
  // in which they were first met.
  for (INT_PTR i = 0; i < group.GetSize(); ++i)
    if (group[i] == strName)
      return;
  group.Add(strName);
}

// Gives an empty name for a null section, which AddName then drops, so callers can pass a
// catalogue lookup straight through.
CString SectionName(const CDBMatBeam* pBeam)
{
  return pBeam ? pBeam->m_strName : CString();
}
} // namespace

// pGroups must point to kGenPlanTableGroups arrays. They are emptied before filling, but on FALSE
// (unknown level or null pGroups) they are left as they were, so the caller must not read them
// then.
BOOL GetGenPlanTableNames(CKsarObj& site, const CString& strStepKey, CStringArray* pGroups)
{
  CKsarSppStep* pStep = site.GetDataSppStepKey(strStepKey);
  if (!pStep || !pGroups)
    return FALSE;
  for (int g = 0; g < kGenPlanTableGroups; ++g)
    pGroups[g].RemoveAll();
  // The slot number decides the group, and slots 0 to 8 are used here, so kGenPlanTableGroups must
  // not drop below nine.
  CStringArray& wales = pGroups[0];
  CStringArray& struts = pGroups[1];
  CStringArray& anchors = pGroups[2];
  CStringArray& ties = pGroups[3];
  CStringArray& rakers = pGroups[4];
  CStringArray& piles = pGroups[5];
  CStringArray& vStiffType0 = pGroups[6];
  CStringArray& vStiffType1 = pGroups[7];
  CStringArray& sidePiles = pGroups[8];
  CStringArray waleKeys;
  for (CKsarWale& wale : SmartItems<CKsarWale>(pStep->m_mapWale))
  {
    // Only wales in use that name this level as their own pass. Their keys are kept for the raker
    // search below, even when the wale has no section name to list.
    if (!wale.IsbUse() || wale.GetKeySppStep() != strStepKey)
      continue;
    AddName(wales, SectionName(wale.GetDBMatBeam()));
    waleKeys.Add(wale.GetKey());
  }
  for (CKsarStrut& strut : SmartItems<CKsarStrut>(pStep->m_mapStrut))
  {
    AddName(struts, SectionName(strut.GetDBMatBeam()));
  }
  for (CKsarEarthAnchor& anchor : SmartItems<CKsarEarthAnchor>(pStep->m_mapEarthAnchor))
  {
    AddName(anchors, anchor.GetStrType());
  }
  for (CKsarTieCable& tie : SmartItems<CKsarTieCable>(pStep->m_mapTieCable))
  {
    const CKsarDBTieRod* pDB = tie.GetDBTieCable();
    AddName(ties, pDB ? pDB->m_strName : CString());
  }
  // Rakers bearing on the wales of the level.
  for (INT_PTR w = 0; w < waleKeys.GetSize(); ++w)
  {
    // Rakers are reached through the wall behind each wale kept above, so a wale that was filtered
    // out brings in no rakers.
    const CKsarWale* pWale = pStep->GetWale(waleKeys[w]);
    const CKsarRetainingWall* pWall = pWale ? site.GetRetainingWall(pWale->GetKeyRWall()) : nullptr;
    CStringArray rakerKeys;
    if (!pWall)
      continue;
    pWall->GetRakerBaseSize(waleKeys[w], &rakerKeys);
    for (INT_PTR k = 0; k < rakerKeys.GetSize(); ++k)
    {
      const CKsarRaker* pRaker = pStep->GetDataRaker(rakerKeys[k]);
      CVector a, b;
      // A raker counts only when both its end points can be found; the points themselves are not
      // used further.
      if (pRaker && pStep->GetVPosRaker(rakerKeys[k], a, b))
        AddName(rakers, SectionName(pRaker->GetDBMatBeam()));
    }
  }
  // The middle piles of the site and of every deck make one group.
  for (CKsarTMidPile& pile : SmartItems<CKsarTMidPile>(site.m_mapTMidPile))
  {
    AddName(piles, pile.GetStrBeamType());
  }
  for (CKsarLinning& deck : SmartItems<CKsarLinning>(site.m_mapLinning))
  {
    for (CKsarLMidPile& pile : SmartItems<CKsarLMidPile>(deck.GetMapMidPile()))
    {
      AddName(piles, pile.GetStrBeamType());
    }
  }
  for (CKsarVStiffner& stiff : SmartItems<CKsarVStiffner>(pStep->m_mapVStiffner))
  {
    // The catalogue record's m_nVerSize picks the group: 0 goes to slot 6 and 1 to slot 7. A
    // stiffener without a record, or with another value, is not listed.
    const CKsarDBStiffener* pDB = stiff.GetDBStiffner();
    if (pDB && pDB->m_nVerSize == 0)
      AddName(vStiffType0, SectionName(stiff.GetDBMatBeam()));
    else if (pDB && pDB->m_nVerSize == 1)
      AddName(vStiffType1, SectionName(stiff.GetDBMatBeam()));
  }
  // Side piles and middle piles are gathered over the whole site, so they add the same names to
  // the table of each level.
  for (CKsarRetainingWall& wall : SmartItems<CKsarRetainingWall>(site.m_mapRetainingWall))
  {
    wall.SetTempObj(&site);
    // Walls with another side-pile beam type add no names, whatever sections their piles have.
    if (wall.GetSidePileBeamType() != kSidePileH)
      continue;
    for (CKsarSidePile& pile : SmartItems<CKsarSidePile>(wall.GetMapSidePile()))
      AddName(sidePiles, pile.GetMatBeam().m_strName);
  }
  return TRUE;
}

// Counts the names of all groups together before rounding up, so a group does not start on a new
// row of its own: 5 names give 3 rows, 4 give 2 and none give 0. An unknown level also gives 0.
LONG CKsarObj::GetGenPlanTableRows(const CString& strStepKey)
{
  CStringArray groups[kGenPlanTableGroups];
  if (!GetGenPlanTableNames(*this, strStepKey, groups))
    return 0;
  LONG nNames = 0;
  for (const CStringArray& group : groups)
    nNames += static_cast<LONG>(group.GetSize());
  return (nNames + 1) / 2;
}

// Each level is counted as a table of its own. A name used on two levels counts twice, and
// rounding is done per level: 5 and 3 names give 3 + 2 = 5 rows, not 4.
LONG CKsarObj::GetGenPlanTableRowsAtGroup(LONG nOption)
{
  const CKsarOptionLayer* pOption = GetOptLayer(nOption);
  if (!pOption)
    return 0;
  LONG nRows = 0;
  // The position in m_arrLayer is the level index passed to GetSppKeyFromDan. Only a value of
  // exactly 1.0 selects the level.
  for (INT_PTR i = 0; i < pOption->m_arrLayer.GetSize(); ++i)
    if (pOption->m_arrLayer[i] == 1.0)
      nRows += GetGenPlanTableRows(GetSppKeyFromDan(static_cast<LONG>(i)));
  return nRows;
}
