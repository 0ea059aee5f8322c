// The site: construction, destruction order and the relinking after a load.
#include "Site/KsarObj.h"

#include "Deck/KsarLinning.h"
#include "Member/SmartContainers.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Section/KsarSoilAnalysis.h"
#include "Site/SiteRecords.h"
#include "Site/TempJewon.h"
#include "Support/KsarSppStep.h"
#include "Wall/KsarRetainingWall.h"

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
  SetTempPointerRetWall();
  SetTempPointerSppStep();
  SetTempPointerTMidPile();
  SetTempPointerInsrumentaion();
  SetTempPointerGrouting();
  SetTempPointerLining();
  SetTempPointerEarthWork();
  SetTempPointerMidPilePeaceBracket();
}

// Each step gives its map's members this site; a member class with parts of its own (walls, support
// levels, decks) relinks those parts in its step.
void CKsarObj::SetTempPointerRetWall()
{
  SetTempObjAll(m_mapRetainingWall, this);
  for (CKsarRetainingWall& wall : SmartItems<CKsarRetainingWall>(m_mapRetainingWall))
  {
    wall.SetTempPointer();
    wall.SetBasicPosAfterSerialize();
  }
}
void CKsarObj::SetTempPointerSppStep()
{
  for (CKsarSppStep& step : SmartItems<CKsarSppStep>(m_mapSppStep))
  {
    step.SetTempObj(this);
    step.SetTempPointer();
  }
}
void CKsarObj::SetTempPointerTMidPile() { SetTempObjAll(m_mapTMidPile, this); }
void CKsarObj::SetTempPointerInsrumentaion() { SetTempObjAll(m_mapInstrumentation, this); }
void CKsarObj::SetTempPointerGrouting() { SetTempObjAll(m_mapGrouting, this); }
void CKsarObj::SetTempPointerLining()
{
  SetTempObjAll(m_mapLinning, this);
  for (CKsarLinning& deck : SmartItems<CKsarLinning>(m_mapLinning))
    deck.SetTempPointer();
}
void CKsarObj::SetTempPointerEarthWork() { SetTempObjAll(m_mapTogongDanmyun, this); }
void CKsarObj::SetTempPointerMidPilePeaceBracket() { SetTempObjAll(m_mapPeaceBracketTMidPile, this); }
void CKsarObj::SetTempPointerDesignSec()
{
  // The design-section classes hand the site on to their cross-sections.
  for (CKsarMapSoilAnalysis& s : SmartItems<CKsarMapSoilAnalysis>(m_mapDesignSec))
  {
    s.SetTempObj(this);
  }
  for (INT_PTR i = 0; i < m_arrAnalysis.GetSize(); ++i)
    if (auto* pAnalysis = dynamic_cast<CKsarSoilAnalysis*>(m_arrAnalysis[i]))
      pAnalysis->SetTempObj(this);
}

void CKsarObj::SetBokgongTemp()
{
  SetTempObjAll(m_mapLinning, this);
  for (CKsarLinning& deck : SmartItems<CKsarLinning>(m_mapLinning))
    deck.SetObjectTemp();
}

void CKsarObj::SetAnalysisTemp()
{
  // The cross-section of each design section gets this site with the design-section class.
  SetTempPointerDesignSec();
  SetTempPointerEarthWork();
}

void CKsarObj::InitSmartData()
{
  for (CMapStringToPtr* pMap : {&m_mapSppStep, &m_mapRetainingWall, &m_mapGrouting, &m_mapLinning, &m_mapTogongDanmyun,
                                &m_mapInstrumentation, &m_mapTMidPile, &m_mapPeaceBracketTMidPile, &m_mapDesignSec})
    SetMapParentAll(*pMap);
  // Walls and decks relink their own members too (after a copy nothing else does).
  for (CKsarRetainingWall& wall : SmartItems<CKsarRetainingWall>(m_mapRetainingWall))
    wall.InitSmartData();
  for (CKsarLinning& deck : SmartItems<CKsarLinning>(m_mapLinning))
    deck.InitSmartData();
  for (CKsarSppStep& step : SmartItems<CKsarSppStep>(m_mapSppStep))
    step.InitSmartData();
}

void CKsarObj::SetAnalysis(LONG /*nFlag*/)
{
  // The design sections carry no state this pass could change.
}
