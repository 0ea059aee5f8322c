// The relinking of a copied site's members to the copied entities.
#include "ProjectSetup/SiteCopy.h"

#include "Deck/KsarLinning.h"
#include "Member/KsarSmartData.h"
#include "Site/KsarObj.h"
#include "SmartEntity.h"
#include "Support/KsarSppStep.h"
#include "VxEttManage.h"
#include "Wall/KsarRetainingWall.h"

namespace
{
// The level maps numbered 0-13: every numbered map but the side-pile bracing (14).
constexpr LONG kLevelMemberMaps = 14;
constexpr LONG kWallMemberMaps = 2;

class CRelink
{
public:
  CRelink(CKsarObj& copy, const CVxEttManage& manage) : m_copy(copy), m_manage(manage) {}

  void Map(const CMapStringToPtr& map, const CString& strLevelKey = CString())
  {
    for (const CMapStringToPtr::CPair* p = map.PGetFirstAssoc(); p; p = map.PGetNextAssoc(p))
      if (auto* pMember = static_cast<CKsarSmartData*>(p->value))
        Member(*pMember, strLevelKey);
  }

private:
  void Member(CKsarSmartData& member, const CString& strLevelKey)
  {
    member.SetTempObj(&m_copy);
    // The copy took the source member's fields but not its entity: the entity is its twin's.
    const CString strOldKey = member.m_pTwin ? member.m_pTwin->GetKeyEtt() : member.GetKeyEtt();
    CVxEntityObj* pCopy = CopiedEntity(strOldKey);
    member.SetKeyEtt(pCopy ? pCopy->GetKey() : CString());
    if (auto* pSmart = dynamic_cast<CSmartEntity*>(pCopy))
    {
      pSmart->SetSyncData(&member);
      if (!strLevelKey.IsEmpty())
        pSmart->SetRfKeySppStep(strLevelKey);
    }
  }

  // The copy of the entity, when the tree copy made one below the copy's tree item. An entity that
  // lies outside the source's tree may carry the key of an earlier copy: that one does not count.
  CVxEntityObj* CopiedEntity(const CString& strKey) const
  {
    const CVxEntityObj* pOld = strKey.IsEmpty() ? nullptr : m_manage.GetEtt(strKey);
    if (!pOld || pOld->GetCopyKey().IsEmpty())
      return nullptr;
    CVxEntityObj* pCopy = m_manage.GetEtt(pOld->GetCopyKey());
    const CVxLtEntityItem* pSiteItem = m_copy.GetLtItem();
    return pCopy && pSiteItem && pSiteItem != pCopy && pSiteItem->IsAncestorOf(pCopy) ? pCopy : nullptr;
  }

  CKsarObj& m_copy;
  const CVxEttManage& m_manage;
};
} // namespace

void RelinkCopiedSite(CKsarObj& copy, const CVxEttManage& manage)
{
  copy.SetTempPointer();
  CRelink relink(copy, manage);
  for (const CMapStringToPtr* pMap :
       {&copy.m_mapSppStep, &copy.m_mapRetainingWall, &copy.m_mapGrouting, &copy.m_mapLinning,
        &copy.m_mapTogongDanmyun, &copy.m_mapInstrumentation, &copy.m_mapTMidPile,
        &copy.m_mapPeaceBracketTMidPile, &copy.m_mapDesignSec})
    relink.Map(*pMap);
  copy.InitSmartData();
  for (const CMapStringToPtr::CPair* p = copy.m_mapSppStep.PGetFirstAssoc(); p;
       p = copy.m_mapSppStep.PGetNextAssoc(p))
  {
    auto* pLevel = static_cast<CKsarSppStep*>(p->value);
    for (LONG n = 0; n < kLevelMemberMaps; ++n)
      if (const CMapStringToPtr* pMap = pLevel->GetMapsBySeqNumber(n))
        relink.Map(*pMap, pLevel->GetKey());
    pLevel->InitSmartData();
  }
  for (const CMapStringToPtr::CPair* p = copy.m_mapLinning.PGetFirstAssoc(); p;
       p = copy.m_mapLinning.PGetNextAssoc(p))
  {
    auto* pDeck = static_cast<CKsarLinning*>(p->value);
    for (const CMapStringToPtr* pMap :
         {&pDeck->GetMapLinningBoard(), &pDeck->GetMapBearing(), &pDeck->GetMapMainGirder(),
          &pDeck->GetMapGirderBracing(), &pDeck->GetMapGirderStiffner(), &pDeck->GetMapUserDefLinning(),
          &pDeck->GetMapMidPile(), &pDeck->GetMapPeaceBracketBearing(), &pDeck->GetMapPeaceBracketMidPile()})
      relink.Map(*pMap);
    pDeck->InitSmartData();
  }
  for (const CMapStringToPtr::CPair* p = copy.m_mapRetainingWall.PGetFirstAssoc(); p;
       p = copy.m_mapRetainingWall.PGetNextAssoc(p))
  {
    auto* pWall = static_cast<CKsarRetainingWall*>(p->value);
    for (LONG n = 0; n < kWallMemberMaps; ++n)
      if (const CMapStringToPtr* pMap = pWall->GetMapsBySeqNumber(n))
        relink.Map(*pMap);
    pWall->InitSmartData();
  }
}
