// The site: construction, destruction order and the relinking after a load.
#include "Site/KsarObj.h"

#include "Member/SmartContainers.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Site/SiteRecords.h"
#include "Site/TempJewon.h"

#include "ObjectContainers.h"

CKsarObj::CKsarObj() : m_pEasyBaseTempConst(std::make_unique<CKsarEasyBaseTempConst>(this)) {}

CKsarObj::~CKsarObj()
{
  m_arrUserValue.RemoveAll();
  DeleteMember();
  m_arrTogongSoilName.RemoveAll();
}

void CKsarObj::DeleteMember()
{
  m_arrIPUpper.RemoveAll();
  m_arrIPLower.RemoveAll();
  for (CMapStringToPtr* pMap : {&m_mapSppStep, &m_mapRetainingWall, &m_mapGrouting, &m_mapLinning, &m_mapTogongDanmyun,
                                &m_mapInstrumentation, &m_mapTMidPile, &m_mapPeaceBracketTMidPile, &m_mapDesignSec})
    DeleteSmartMap(*pMap);
  for (CObArray* pArr : {&m_arrInputDefault, &m_arrAnalysis, &m_arrDetail, &m_arrDetail2, &m_arrBoring,
                         &m_arrGroundInfoEx, &m_arrJewon})
    DeleteObArrayEntries(*pArr);
  // The raker work lists only point at records of m_arrJewon.
  m_arrJewonRakerA.RemoveAll();
  m_arrJewonRakerB.RemoveAll();
  for (CObArray* pArr : {&m_arrJewonBuje, &m_arrJewonJewon, &m_arrJewonLength, &m_arrDrawingNote, &m_arrContents,
                         &m_arrSelectBokgong, &m_arrSelectStand, &m_arrSelectSingleStand, &m_arrWorkObj, &m_arrPile,
                         &m_arrAnchor, &m_arrOptLayer, &m_arrOptProfile, &m_arrPolygon, &m_arrPolygon2})
    DeleteObArrayEntries(*pArr);
  m_pEasyBaseTempConst.reset();
}

void CKsarObj::SetSerializeAfter(LONG /*nVersion*/)
{
  SetTempPointer();
  SetAnalysis(-1);
  InitSmartData();
}

void CKsarObj::SetTempPointer()
{
  for (CMapStringToPtr* pMap : {&m_mapRetainingWall, &m_mapSppStep, &m_mapTMidPile, &m_mapInstrumentation,
                                &m_mapGrouting, &m_mapLinning, &m_mapTogongDanmyun, &m_mapPeaceBracketTMidPile})
    for (CMapStringToPtr::CPair* p = pMap->PGetFirstAssoc(); p; p = pMap->PGetNextAssoc(p))
      if (auto* pData = static_cast<CKsarSmartData*>(p->value))
        pData->SetTempObj(this);
}

void CKsarObj::InitSmartData()
{
  for (CMapStringToPtr* pMap : {&m_mapSppStep, &m_mapRetainingWall, &m_mapGrouting, &m_mapLinning, &m_mapTogongDanmyun,
                                &m_mapInstrumentation, &m_mapTMidPile, &m_mapPeaceBracketTMidPile, &m_mapDesignSec})
    SetMapParentAll(*pMap);
}

void CKsarObj::SetAnalysis(LONG /*nFlag*/)
{
  // The design sections carry no state this pass could change.
}
