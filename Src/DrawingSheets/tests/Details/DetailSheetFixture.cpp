// The detail sheets' fixture.
#include "Details/DetailSheetFixture.h"

#include "Fixture/DrawingSectionFixture.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Entry/DetailSection.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarGirderBracing.h"
#include "Deck/KsarLinning.h"
#include "Member/SmartContainers.h"
#include "Records/Anchor/KsarDBAnchor.h"
#include "Records/Connection/KsarDBBogeoli.h"
#include "Records/Connection/KsarDBPieceBracket.h"
#include "Records/Deck/KsarDBBearingBeam.h"
#include "Records/Deck/KsarDBMainGirder.h"
#include "Records/Strut/KsarDBBracing.h"
#include "Records/Strut/KsarDBMidPile.h"
#include "Records/Strut/KsarDBStiffener.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Sections/DBMatBeam.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStiffner.h"
#include "Support/KsarStrut.h"
#include "Support/KsarTieCable.h"
#include "Wall/KsarRetainingWall.h"
#include "Wall/KsarRetainingWallBit.h"
#include "ZorazBorder.h"

namespace ksar::test
{

namespace
{
// Takes the first entry of the site's level map without a check for an empty one, so the site
// needs at least one level, which is why the callers fill the site first. The reference points to
// the stored level, and edits through it change the site itself.
CKsarSppStep& FirstLevel(CKsarObj& site)
{
  return *SmartItems<CKsarSppStep>(site.m_mapSppStep).begin();
}

// Moves the member under the key to the end of the map (the key keeps its member).
void MoveToEnd(CMapStringToPtr& map, const CString& strKey)
{
  // An unknown key leaves the map as it is. Otherwise only the map entry is removed and set again.
  // The member object is neither deleted nor copied, so pointers to it stay good.
  void* p = nullptr;
  if (map.Lookup(strKey, p))
  {
    map.RemoveKey(strKey);
    map.SetAt(strKey, p);
  }
}
} // namespace

// Needs a harness with at least two sites. Site 0 gets the broad mix of members and site 1 little
// more than a strut of its own, so tests can tell the pages of the two sites apart. The page list
// is not rebuilt here; the caller runs MakePageInfo afterwards.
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
  // Three types, because the two cables added below take indices 1 and 2.
  while (db.GetTieRodSize() < 3)
    db.AddTempTieRod(db.GetTieRodSize() + 1);
  while (db.GetAnchorSize() < 2)
    db.AddTempAnchor(db.GetAnchorSize() + 1);
  while (db.GetRockBoltSize() < 2)
    db.AddTempRockBolt(db.GetRockBoltSize() + 1);
  while (db.GetSoilNailSize() < 2)
    db.AddTempSoilNail(db.GetSoilNailSize() + 1);
  // Sets the flag on type 2 alone and clears it on every other strut type, whatever the catalogue
  // held before. Type 2 is the one that site 1's strut takes below.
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
  // The type 1 bolt has just been added, so the existing type 0 bolt is put behind it: an order of
  // 0, 1 becomes 1, 0. Without a type 0 bolt nothing moves.
  for (POSITION pos = level.m_mapRockBolt.GetStartPosition(); pos;)
  {
    CString strKey;
    void* p = nullptr;
    level.m_mapRockBolt.GetNextAssoc(pos, strKey, p);
    if (static_cast<CKsarRockBolt*>(p)->GetIdxDB() == 0)
    {
      MoveToEnd(level.m_mapRockBolt, strKey);
      // The move has changed the map under the iteration, so pos must not be used again; one moved
      // bolt is enough.
      break;
    }
  }

  AddDrawingSite(h.project, 1);
  FirstLevel(*h.project.Site(1)).AddDataStrut(CString())->SetIdxDB(2);
}

// Runs after AddDetailSheetData, since it reads strut type 2 and the first anchor and raker types,
// and the deck data it adds at the end needs a filled site 0.
void AddDetailSheetData2(CDrawingSetHarness& h)
{
  CKsarDBDefault& db = *h.project.Catalogue().m_pDBDefault;
  while (db.GetBogeoliSize() < 3)
    db.AddTempBogeoli(db.GetBogeoliSize() + 1);
  // Runs parallel to kinds: hanger 0 gets the strut's beam with kind 1, hanger 1 the anchor's wale
  // with kind 0, hanger 2 the raker's beam with kind 2.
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
  AddDeckDetailData(h);
}

// Works on site 0, which must already have its first level and its first deck. Catalogue records
// come first, because the decks and stiffeners added later refer to them by index. The caller
// rebuilds the page list.
void AddDeckDetailData(CDrawingSetHarness& h)
{
  CKsarDBDefault& db = *h.project.Catalogue().m_pDBDefault;
  // Kind 0 is passed with the H section names and kind 1 with the L angles.
  const auto Section = [&](LONG nKind, const char* szName)
  { return KsarDraw::DetailSectionByName(&db, nKind, szName); };
  while (db.GetBokBracingSize() < 2)
    db.AddTempBokBracing(db.GetBokBracingSize());
  while (db.GetBearingSize() < 2)
    db.AddTempBearing(db.GetBearingSize());
  while (db.GetUBoltSize() < 2)
    db.AddTempUBolt(db.GetUBoltSize());
  while (db.GetPieceBracketSize() < 1)
    db.AddTempPieceBracket(db.GetPieceBracketSize());
  while (db.GetMidPileStiffnerSize() < 1)
    db.AddTempLMidPileStiffner(db.GetMidPileStiffnerSize());
  CKsarDBBokgong& plate = *db.GetBokgong(0);
  plate.m_dDim[0] = 750.0;
  plate.m_dDim[1] = 1990.0;
  plate.m_dDim[2] = 200.0;
  CKsarDBMainGirder& girder = *db.GetJuhyeung(0);
  *girder.m_pBeam = Section(0, "H-588x300x12x20");
  *girder.m_pAngle = Section(1, "L-75x75x9x9");
  *girder.m_pAngleBracing = Section(1, "L-75x75x9x9");
  // Different sections per type keep the figures and tables of types 0 and 1 distinguishable.
  const char* bracingAngles[] = {"L-75x75x9x9", "L-90x90x10x10"};
  const char* bearingSections[] = {"H-400x400x13x21", "H-350x350x12x19"};
  for (LONG i = 0; i < 2; ++i)
  {
    CKsarDBBracing& bracing = *db.GetBokBracing(i);
    // Names count from 1 while indices count from 0, so type 0 is named with 1.
    bracing.m_strName.Format("주형 BRACING %d", static_cast<int>(i + 1));
    *bracing.m_pSection5 = Section(1, bracingAngles[i]);
    *bracing.m_pSection6 = Section(1, "L-75x75x12x12");
    CKsarDBBearingBeam& bearing = *db.GetBearing(i);
    bearing.m_strName.Format("받침보 %d", static_cast<int>(i + 1));
    *bearing.m_pBeam = Section(0, bearingSections[i]);
    *bearing.m_pAngle = Section(1, "L-75x75x9x9");
    CKsarDBUBolt& ubolt = *db.GetUBolt(i);
    ubolt.m_strName.Format("U-BOLT %d", static_cast<int>(i + 1));
    ubolt.m_pBolt->m_dDia = i == 0 ? 20.0 : 24.0;
    *ubolt.m_pAngle = Section(1, "L-75x75x9x9");
  }
  CKsarDBPieceBracket& bracket = *db.GetPieceBracket(0);
  *bracket.m_pBeam = Section(0, "H-300x300x10x15");
  bracket.m_bPieceFlag = 1;
  bracket.m_dLength = 500.0;
  bracket.m_dEndPlateT = 14.0;
  bracket.m_dBoltSpace = 100.0;
  bracket.m_nBoltRows = 3;
  bracket.m_pBolt->m_dDia = 22.0;
  bracket.m_pBolt->m_strName = "F8T M22";
  *db.GetLMidPile(0)->m_pBeam = Section(0, "H-300x300x10x15");
  CKsarDBStiffener& stiffener = *db.GetMidPileStiffner(0);
  *stiffener.m_pHorBig = Section(0, "H-200x200x8x12");
  *stiffener.m_pHorSmall = Section(0, "H-150x150x7x10");

  // The design section across the pit, whose walls the bearing-beam figures stand on.
  AddDrawingSection(h.project, 0);
  CKsarObj& site = *h.project.Site(0);
  // A second deck of bracing type 1 and bearing-beam type 1 over the first.
  AddDrawingDeck(h.project, 0);
  LONG nDeck = 0;
  for (CKsarLinning& deck : SmartItems<CKsarLinning>(site.m_mapLinning))
  {
    // The first deck in map order gets type 0 and any later one type 1, which stays within the two
    // types ensured above.
    const LONG nType = nDeck++ == 0 ? 0 : 1;
    // The deck's own index and those of its bracing members are set together so that they agree.
    deck.SetIdxGirderBracing(nType);
    for (CKsarGirderBracing& bracing : SmartItems<CKsarGirderBracing>(deck.GetMapGirderBracing()))
      bracing.SetDBIndex(nType);
    for (CKsarBearingBeam& beam : SmartItems<CKsarBearingBeam>(deck.GetMapBearing()))
    {
      beam.SetDBIndex(nType);
      beam.SetDetailSwitch1(1);
    }
  }
  // Two U-bolt stiffeners on the first level, one of each U-bolt type.
  CKsarSppStep& level = FirstLevel(site);
  // Both stiffeners share stiffener type 0 and differ only in the U-bolt type, 0 and 1.
  for (int i = 0; i < 2; ++i)
  {
    CKsarHStiffner* pStiff = level.AddDataHStiffner(CString(), "U");
    pStiff->SetIdxDB(0);
    pStiff->SetUBolt(1);
    pStiff->SetIdxUBolt(i);
    // The piece made for the stiffener is tied to the level through the level's key.
    h.project.AddPiece(pStiff)->SetRfKeySppStep(level.GetKey());
  }
}

// Needs site 1 with a retaining wall, so it runs after AddDetailSheetData, and the page list must
// be rebuilt afterwards. It rewrites an existing catalogue type instead of adding one.
void AddCipWall(CDrawingSetHarness& h)
{
  // An index into the catalogue; the wall kind set below has the same value but is a separate
  // field.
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
  // The type is held by each bit, so all bits of the wall are switched.
  for (CKsarRetainingWallBit& bit : SmartItems<CKsarRetainingWallBit>(wall.GetMapBit()))
    bit.SetIdxDB(kCipType);
}

// The options and data are set before MakePageInfo, which builds the page list from them. A test
// that adds data later has to call MakePageInfo again.
std::unique_ptr<CDrawingSetHarness> MakeDetailSheetSet()
{
  auto h = std::make_unique<CDrawingSetHarness>(2);
  h->options.m_strZorazFile.Empty(); // the code border
  h->options.m_strDrawNumPrefix = "KS-";
  // Gives each site its own detail pages; the project-wide test builds its own harness with 0
  // here.
  h->options.m_bDetailPerStructure = 1;
  AddDetailSheetData(*h);
  h->set.MakePageInfo();
  return h;
}

// k counts from 1 within the detail category, as FindDetailPage returns it; its 0 for a missing
// page is no valid k.
SDrawnPage DrawDetailPage(CDrawingSetHarness& h, LONG k)
{
  return DrawCategoryPage(h, kCategoryDetail, k);
}

// Checks the blocks of a drawn page against the frame, the title block and one another, and
// returns one line per fault, empty when there is none. The factor s turns sheet millimetres into
// canvas units, so 10 mm at s = 20 is 200.
std::vector<CString> LayoutFaults(const SDrawnPage& page, double s)
{
  // Y grows upwards here, so top holds the smaller value and is the lower edge on paper. The left
  // edge has its own constant, the other three share the margin.
  const CDRect frame(kZorazFrameLeft * s, kZorazFrameMargin * s, (kZorazSheetWidth - kZorazFrameMargin) * s,
                     (kZorazSheetHeight - kZorazFrameMargin) * s);
  // Fills the lower right corner of the frame.
  const CDRect titleBlock(kZorazTitleBlockLeft * s, kZorazFrameMargin * s, frame.right,
                          kZorazTitleBlockTop * s);
  std::vector<CString> faults;
  auto fault = [&](const CMovableBlock& b, const CString& what)
  {
    CString line;
    line.Format("%d %s: %s", static_cast<int>(b.nId), b.strName.GetString(), what.GetString());
    faults.push_back(line);
  };
  for (std::size_t i = 0; i < page.blocks.size(); ++i)
  {
    const CMovableBlock& b = page.blocks[i];
    const CDRect& e = b.extent;
    // The comparisons are strict, so a block flush with the frame passes.
    if (e.left < frame.left || e.right > frame.right || e.top < frame.top || e.bottom > frame.bottom)
      fault(b, "leaves the frame");
    if (e.IsCrossRect(titleBlock, FALSE))
      fault(b, "reaches into the title block");
    // Starting at i + 1 tests each pair once and never a block against itself: three blocks give
    // 0-1, 0-2 and 1-2. The fault is listed under the earlier block and names the later one's id.
    for (std::size_t j = i + 1; j < page.blocks.size(); ++j)
      if (e.IsCrossRect(page.blocks[j].extent, FALSE))
      {
        CString other;
        other.Format("overlaps %d", static_cast<int>(page.blocks[j].nId));
        fault(b, other);
      }
  }
  return faults;
}

// The search runs over the pages of all sites and stops at the first exact title, so a title used
// on several sites yields only its first page. The null record past the last page ends the loop.
LONG FindDetailPage(CDrawingSetHarness& h, const CString& strTitle)
{
  for (LONG k = 1; const CKsarPageInfo* pInfo = h.set.GetPageInfoOrg(kCategoryDetail, k); ++k)
    if (pInfo->m_strTitle == strTitle)
      return k;
  return 0;
}

} // namespace ksar::test
