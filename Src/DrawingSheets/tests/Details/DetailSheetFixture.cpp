// The detail sheets' fixture.
#include "Details/DetailSheetFixture.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Entry/DetailSection.h"
#include "Member/SmartContainers.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Records/Connection/KsarDBBogeoli.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Sections/DBMatBeam.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"

namespace ksar::test
{

namespace
{
CKsarSppStep& FirstLevel(CKsarObj& site)
{
  return *SmartItems<CKsarSppStep>(site.m_mapSppStep).begin();
}

// Moves the member under the key to the end of the map (the key keeps its member).
void MoveToEnd(CMapStringToPtr& map, const CString& strKey)
{
  void* p = nullptr;
  if (map.Lookup(strKey, p))
  {
    map.RemoveKey(strKey);
    map.SetAt(strKey, p);
  }
}
} // namespace

void AddDetailSheetData(CDrawingSetHarness& h)
{
  AddDrawingSite(h.project, 0);
  AddDrawingStruts(h.project, 0);
  AddDrawingLevelMembers(h.project, 0);
  AddDrawingLevelSingleStands(h.project, 0);
  AddDrawingDeck(h.project, 0);
  CKsarDBDefault& db = *h.project.Catalogue().m_pDBDefault;
  // Enough types of every kind for the extra members.
  while (db.GetRakerSize() < 2)
    db.AddTempRaker(db.GetRakerSize() + 1);
  while (db.GetTieRodSize() < 3)
    db.AddTempTieRod(db.GetTieRodSize() + 1);
  while (db.GetAnchorSize() < 2)
    db.AddTempAnchor(db.GetAnchorSize() + 1);
  while (db.GetRockBoltSize() < 2)
    db.AddTempRockBolt(db.GetRockBoltSize() + 1);
  while (db.GetSoilNailSize() < 2)
    db.AddTempSoilNail(db.GetSoilNailSize() + 1);
  for (LONG i = 0; i < db.GetStrutSize(); ++i)
    db.GetStrut(i)->m_bHwata = i == 2 ? 1 : 0;

  CKsarSppStep& level = FirstLevel(*h.project.Site(0));
  level.AddDataStrut(CString())->SetIdxDB(1);
  level.AddDataRaker(CString(), 1);
  level.AddDataTieCable(CString())->SetIdxDB(1);
  level.AddDataTieCable(CString())->SetIdxDB(2);
  level.AddDataEarthAnchor(CString(), 1);
  level.AddDataSoilNail(CString(), 1);
  // The bolt without a wall comes first: the walled one must still be registered after it.
  level.AddDataRockBolt(CString(), 1);
  for (POSITION pos = level.m_mapRockBolt.GetStartPosition(); pos;)
  {
    CString strKey;
    void* p = nullptr;
    level.m_mapRockBolt.GetNextAssoc(pos, strKey, p);
    if (static_cast<CKsarRockBolt*>(p)->GetIdxDB() == 0)
    {
      MoveToEnd(level.m_mapRockBolt, strKey);
      break;
    }
  }

  AddDrawingSite(h.project, 1);
  FirstLevel(*h.project.Site(1)).AddDataStrut(CString())->SetIdxDB(2);
}

void AddDetailSheetData2(CDrawingSetHarness& h)
{
  CKsarDBDefault& db = *h.project.Catalogue().m_pDBDefault;
  while (db.GetBogeoliSize() < 3)
    db.AddTempBogeoli(db.GetBogeoliSize() + 1);
  const CString sections[] = {db.GetStrut(2)->GetBeam(0)->m_strName, db.GetAnchor(0)->m_pWale->m_strName,
                              db.GetRaker(0)->m_pBeam->m_strName};
  const LONG kinds[] = {1, 0, 2};
  for (LONG i = 0; i < 3; ++i)
  {
    CKsarDBBogeoli& hanger = *db.GetBogeoli(i);
    hanger.m_sMemberSection = sections[i];
    hanger.m_nMemberKind = kinds[i];
    hanger.m_nMaterial = i == 2 ? 0 : 1;
  }
}

void AddCipWall(CDrawingSetHarness& h)
{
  constexpr LONG kCipType = 3;
  CKsarDBDefault& db = *h.project.Catalogue().m_pDBDefault;
  CKsarDBRetainingWall& type = *db.GetRetainingWall(kCipType, 0);
  type.m_nWallKind = 3;
  *type.m_pBeam = KsarDraw::DetailSectionByName(&db, 0, "H-300x300x10x15");
  type.m_dThick = 0.5;
  type.m_dSpace = 1.0;
  CKsarObj& site = *h.project.Site(1);
  site.m_OptBMData.m_dCapBeamWidth = 1.0;
  site.m_OptBMData.m_dCapBeamHeight = 0.8;
  CKsarRetainingWall& wall = *SmartItems<CKsarRetainingWall>(site.m_mapRetainingWall).begin();
  for (CKsarRetainingWallBit& bit : SmartItems<CKsarRetainingWallBit>(wall.GetMapBit()))
    bit.SetIdxDB(kCipType);
}

std::unique_ptr<CDrawingSetHarness> MakeDetailSheetSet()
{
  auto h = std::make_unique<CDrawingSetHarness>(2);
  h->options.m_strZorazFile.Empty(); // the code border
  h->options.m_strDrawNumPrefix = "KS-";
  h->options.m_bDetailPerStructure = 1;
  AddDetailSheetData(*h);
  h->set.MakePageInfo();
  return h;
}

SDrawnPage DrawDetailPage(CDrawingSetHarness& h, LONG k)
{
  return DrawCategoryPage(h, kCategoryDetail, k);
}

LONG FindDetailPage(CDrawingSetHarness& h, const CString& strTitle)
{
  for (LONG k = 1; const CKsarPageInfo* pInfo = h.set.GetPageInfoOrg(kCategoryDetail, k); ++k)
    if (pInfo->m_strTitle == strTitle)
      return k;
  return 0;
}

} // namespace ksar::test
