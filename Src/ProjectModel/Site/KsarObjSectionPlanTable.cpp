// CKsarObj: the number of rows of the member table of a general plan: the section names of a
// support level's members, two per row.
#include "Site/KsarObj.h"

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
// The distinct names of one group of the table; a member without a section name adds none.
class NameGroup
{
public:
  void Add(const CString& strName)
  {
    if (strName.IsEmpty())
      return;
    for (INT_PTR i = 0; i < m_names.GetSize(); ++i)
      if (m_names[i] == strName)
        return;
    m_names.Add(strName);
  }
  LONG GetCount() const { return static_cast<LONG>(m_names.GetSize()); }

private:
  CStringArray m_names;
};

CString SectionName(const CDBMatBeam* pBeam)
{
  return pBeam ? pBeam->m_strName : CString();
}
} // namespace

LONG CKsarObj::GetGenPlanTableRows(const CString& strStepKey)
{
  CKsarSppStep* pStep = GetDataSppStepKey(strStepKey);
  if (!pStep)
    return 0;
  NameGroup wales, struts, anchors, ties, rakers, piles, vStiffSmall, vStiffLarge, sidePiles;
  CStringArray waleKeys;
  for (CKsarWale& wale : SmartItems<CKsarWale>(pStep->m_mapWale))
  {
    if (!wale.IsbUse() || wale.GetKeySppStep() != strStepKey)
      continue;
    wales.Add(SectionName(wale.GetDBMatBeam()));
    waleKeys.Add(wale.GetKey());
  }
  for (CKsarStrut& strut : SmartItems<CKsarStrut>(pStep->m_mapStrut))
  {
    struts.Add(SectionName(strut.GetDBMatBeam()));
  }
  for (CKsarEarthAnchor& anchor : SmartItems<CKsarEarthAnchor>(pStep->m_mapEarthAnchor))
  {
    anchors.Add(anchor.GetStrType());
  }
  for (CKsarTieCable& tie : SmartItems<CKsarTieCable>(pStep->m_mapTieCable))
  {
    const CKsarDBTieRod* pDB = tie.GetDBTieCable();
    ties.Add(pDB ? pDB->m_strName : CString());
  }
  // Rakers bearing on the wales of the level.
  for (INT_PTR w = 0; w < waleKeys.GetSize(); ++w)
  {
    const CKsarWale* pWale = pStep->GetWale(waleKeys[w]);
    const CKsarRetainingWall* pWall = pWale ? GetRetainingWall(pWale->GetKeyRWall()) : nullptr;
    CStringArray rakerKeys;
    if (!pWall)
      continue;
    pWall->GetRakerBaseSize(waleKeys[w], &rakerKeys);
    for (INT_PTR k = 0; k < rakerKeys.GetSize(); ++k)
    {
      const CKsarRaker* pRaker = pStep->GetDataRaker(rakerKeys[k]);
      CVector a, b;
      if (pRaker && pStep->GetVPosRaker(rakerKeys[k], a, b))
        rakers.Add(SectionName(pRaker->GetDBMatBeam()));
    }
  }
  // The middle piles of the site and of every deck make one group.
  for (CKsarTMidPile& pile : SmartItems<CKsarTMidPile>(m_mapTMidPile))
  {
    piles.Add(pile.GetStrBeamType());
  }
  for (CKsarLinning& deck : SmartItems<CKsarLinning>(m_mapLinning))
  {
    for (CKsarLMidPile& pile : SmartItems<CKsarLMidPile>(deck.GetMapMidPile()))
    {
      piles.Add(pile.GetStrBeamType());
    }
  }
  for (CKsarVStiffner& stiff : SmartItems<CKsarVStiffner>(pStep->m_mapVStiffner))
  {
    const CKsarDBStiffener* pDB = stiff.GetDBStiffner();
    if (pDB && pDB->m_nVerSize == 0)
      vStiffSmall.Add(SectionName(stiff.GetDBMatBeam()));
    else if (pDB && pDB->m_nVerSize == 1)
      vStiffLarge.Add(SectionName(stiff.GetDBMatBeam()));
  }
  for (CKsarRetainingWall& wall : SmartItems<CKsarRetainingWall>(m_mapRetainingWall))
  {
    wall.SetTempObj(this);
    if (wall.GetSidePileBeamType() != 0)
      continue;
    for (CKsarSidePile& pile : SmartItems<CKsarSidePile>(wall.GetMapSidePile()))
      sidePiles.Add(pile.GetMatBeam().m_strName);
  }
  const LONG nNames = wales.GetCount() + struts.GetCount() + anchors.GetCount() + ties.GetCount() +
                      rakers.GetCount() + piles.GetCount() + vStiffSmall.GetCount() + vStiffLarge.GetCount() +
                      sidePiles.GetCount();
  return (nNames + 1) / 2;
}

LONG CKsarObj::GetGenPlanTableRowsAtGroup(LONG nOption)
{
  const CKsarOptionLayer* pOption = GetOptLayer(nOption);
  if (!pOption)
    return 0;
  LONG nRows = 0;
  for (INT_PTR i = 0; i < pOption->m_arrLayer.GetSize(); ++i)
    if (pOption->m_arrLayer[i] == 1.0)
      nRows += GetGenPlanTableRows(GetSppKeyFromDan(static_cast<LONG>(i)));
  return nRows;
}
