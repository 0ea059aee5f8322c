// The road deck of the subway-station sample over its 40 x 22 m pit, as a Korean engineer lays a
// temporary road deck (복공) out: B 2000x750x200 deck plates on I-700 main girders at 2.0 m, braced
// at mid-span, the girders spanning about 5.5 m across the pit between H-588x300 bearing beams; the
// outer beams on the side piles' brackets along the walls, the three inner ones on H-300 deck middle
// piles 5.0 m apart, standing on the struts' lines, which brace them, and founded 3 m below the
// excavation bottom in the soft rock. The inner beams carry the girders of the spans either side,
// which the bearing-beam type's H-440 is too light for (in bending and in its web's shear), so the
// type takes the H-588.
// The deck carries the DB-24 truck.
#include "Samples/SampleDeck.h"

#include "Samples/SamplePages.h"
#include "Samples/SampleRecords.h"

#include "Catalogue/KsarDBDataStd.h"
#include "Catalogue/KsarDBDefault.h"
#include "Commands/ModifyMembers.h"
#include "Commands/SmartMemberEntity.h"

#include "DeckDesign/InputFemBokgong.h"
#include "KsarInputStd.h"
#include "Resources/TemplateLayout.h"
#include "Script/DialogDriver.h"
#include "StructureLayout/Deck/InputLiningBearingBeam.h"
#include "StructureLayout/Deck/InputLiningDeckMembers.h"
#include "StructureLayout/Deck/InputLiningMainGirder.h"
#include "StructureLayout/Deck/InputLiningZone.h"

#include "Command/CmdInputRouter.h"
#include "Command/CmdManage.h"
#include "Deck/KsarBearingBeam.h"
#include "Deck/KsarLinning.h"
#include "Deck/KsarMainGirder.h"
#include "Member/SmartContainers.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "VxEntityObj.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <utility>
#include <vector>

namespace samples
{
namespace
{

constexpr UINT kDeckZonePage = 12020;
constexpr UINT kBearingBeamPage = 12021;
constexpr UINT kMainGirderPage = 12022;
constexpr UINT kGirderBracingPage = 12023;
constexpr UINT kDeckPilePage = 12025;
constexpr UINT kDeckDesignPage = 12051;
constexpr UINT kVkReturn = 0x0D;

struct CSampleDeck
{
  const char* pszFile; // the sample that carries it
  // The bearing beams' level below the wall top (mm): the girders stand on it with their 700 mm and
  // the 200 mm plates on them, so the road runs on at the ground level.
  const char* pszOffset;
  const char* pszElev;           // the inner beams' level (mm): the same, 10 000 - 900
  std::vector<double> arrInnerX; // plan x of the inner bearing beams (m), along the pit
  std::vector<double> arrPileY;  // plan y of the deck middle piles on each inner beam (m)
  const char* pszEmbed;          // of the deck middle piles below the excavation bottom (mm)
  const char* pszBearingType;    // the name and section the bearing beams' type takes
  const char* pszBearingSection;
};

// The piles 5.0 m apart along each inner beam, on every other strut (the struts stand every 2.5 m
// from y = -20), so that the six strut levels brace them: standing free from the deck to their
// embedment (19.6 m) an H-300 pile would have a flange ratio ℓ/B of 65, beyond the bending rule's
// 30. Braced, the longest segment is 3.5 m.
const CSampleDeck kDecks[] = {
    {"Sample4",
     "900",
     "9100",
     {-5.5, 0.0, 5.5},
     {-17.5, -12.5, -7.5, -2.5, 2.5, 7.5, 12.5, 17.5},
     "3000",
     "받침보588",
     "H-588x300x12x20"},
};

const CSampleDeck* FindDeck(const CSampleSite& sample)
{
  for (const CSampleDeck& deck : kDecks)
    if (std::strcmp(deck.pszFile, sample.pszFile) == 0)
      return &deck;
  return nullptr;
}

CKsarLinning* FirstDeck(CKsarObj& site)
{
  for (CKsarLinning& deck : SmartItems<CKsarLinning>(site.m_mapLinning))
    return &deck;
  return nullptr;
}

// The deck's bearing-beam entities ordered across the pit (by the plan x of their middles).
std::vector<CVxEntityObj*> BeamsAcross(CCmdManage& manage, const CKsarLinning& deck)
{
  std::vector<CVxEntityObj*> beams;
  for (const CKsarBearingBeam& beam : SmartItems<const CKsarBearingBeam>(deck.GetMapBearing()))
    if (CVxEntityObj* pEtt = manage.GetEtt(beam.GetKeyEtt()))
      beams.push_back(pEtt);
  const auto midX = [](const CVxEntityObj* p)
  { return (p->GetPositionStt().x + p->GetPositionEnd().x) / 2.0; };
  std::sort(beams.begin(), beams.end(), [&](auto* a, auto* b) { return midX(a) < midX(b); });
  return beams;
}

// A click on the beam's entity at the plan y: the point on its axis there moved by dSide across it,
// then the entity, as the 3-D view gives them.
void ClickBeam(CCmdInputRouter& router, CVxEntityObj& beam, double y, double dSide)
{
  const CVector s = beam.GetPositionStt();
  const CVector e = beam.GetPositionEnd();
  const double t = std::abs(e.y - s.y) > 0.0 ? (y - s.y) / (e.y - s.y) : 0.5;
  router.OnPickPoint(s + (e - s) * t + CVector(dSide, 0.0, 0.0), 0);
  router.OnPickEntity(&beam, 0);
}

CString Typed(double x, double y)
{
  CString strText;
  strText.Format("%.3f,%.3f,0", x, y);
  return strText;
}

// The zone over the pit by the page's zone command, its corners typed at the wall lines' ends.
BOOL PlaceZone(CKsarInputStd& input, CCmdInputRouter& router, CKsarObj& site, const CSampleSite& sample)
{
  auto* pPage = OpenPage<CInputLiningZone>(input, kDeckZonePage);
  if (!pPage)
    return FALSE;
  const double x = sample.dWidth / 2.0;
  const double y = sample.dLength / 2.0;
  pPage->ExecuteActionAA();
  for (const auto& [cx, cy] : {std::pair{-x, -y}, std::pair{x, -y}, std::pair{x, y}, std::pair{-x, y}})
    router.OnCommandText(Typed(cx, cy));
  router.OnKey(kVkReturn);
  return site.GetBokgongSize() == 1;
}

// The wall beams by the page's recommendation at the offset below the wall tops, then each inner
// beam by the page's manual command along the pit, two typed points.
BOOL PlaceBearingBeams(CKsarInputStd& input, CCmdInputRouter& router, CKsarLinning& deck,
                       const CSampleSite& sample, const CSampleDeck& layout)
{
  auto* pPage = OpenPage<CInputLiningBearingBeam>(input, kBearingBeamPage);
  if (!pPage)
    return FALSE;
  CDialogDriver page(*pPage);
  if (!page.SetText(IDC_BEARING_OFFSET, layout.pszOffset) || !page.KillFocus(IDC_BEARING_OFFSET) ||
      !page.SetText(IDC_BEARING_ELEV, layout.pszElev) || !page.KillFocus(IDC_BEARING_ELEV) ||
      !page.Click(IDC_BUTTON_DEFAULT))
    return FALSE;
  const INT_PTR nWallBeams = deck.GetBearingSize();
  if (nWallBeams == 0)
    return FALSE;
  // The inner beams end 1 m short of the pit's ends: the girders stand at their type's 2.0 m from
  // there, 1 m either side of the pit's middle, so the design section there cuts a row of plates
  // (a cut along a girder would pass between two rows).
  const double dEnd = sample.dLength / 2.0 - 1.0;
  for (double x : layout.arrInnerX)
  {
    pPage->ExecuteActionAA();
    router.OnCommandText(Typed(x, -dEnd));
    router.OnCommandText(Typed(x, dEnd));
  }
  return deck.GetBearingSize() == nWallBeams + static_cast<INT_PTR>(layout.arrInnerX.size()) &&
         page.Click(IDC_BUTTON_APPLY);
}

// The bearing beams' section as the bearing-beam type page stores it: the type the placed beams
// take is named after and re-read from the deck's section, and their entities follow.
BOOL SetBearingType(CKsarInputStd& input, CCmdManage& manage, const CKsarLinning& deck,
                    const CSampleDeck& layout)
{
  CKsarDBDataStd* pDBStd = input.GetDBDataStd();
  CKsarDBDefault* pDB = pDBStd ? pDBStd->m_pDBDefault.get() : nullptr;
  if (!pDB)
    return FALSE;
  for (const CKsarBearingBeam& beam : SmartItems<const CKsarBearingBeam>(deck.GetMapBearing()))
  {
    CKsarDBBearingBeam* pType = pDB->GetBearing(beam.GetDBIndex());
    if (!pType)
      return FALSE;
    if (pType->m_pBeam->m_strName != layout.pszBearingSection)
    {
      pType->m_strName = layout.pszBearingType;
      pType->m_pBeam->m_strName = layout.pszBearingSection;
      pDB->SetDataSaveBearing(beam.GetDBIndex());
    }
    if (auto* pEtt = dynamic_cast<CSmartMemberEntity*>(manage.GetEtt(beam.GetKeyEtt())))
      RebuildFromMember(*pEtt);
  }
  return TRUE;
}

// The girders between each neighbouring pair of beams, the beams picked across the pit.
BOOL PlaceGirders(CKsarInputStd& input, CCmdInputRouter& router, CKsarLinning& deck)
{
  auto* pPage = OpenPage<CInputLiningMainGirder>(input, kMainGirderPage);
  CCmdManage* pManage = input.GetManage();
  if (!pPage || !pManage)
    return FALSE;
  // The girders reach 300 mm past their end bearings, so that they seat on the inner beams, which
  // stand beside their piles' line.
  CDialogDriver page(*pPage);
  for (UINT nID : {IDC_GIRDER_PROTRUSION_STT, IDC_GIRDER_PROTRUSION_END})
    if (!page.SetText(nID, "300") || !page.KillFocus(nID))
      return FALSE;
  pPage->ExecuteActionBB();
  for (CVxEntityObj* pBeam : BeamsAcross(*pManage, deck))
    ClickBeam(router, *pBeam, 0.0, 0.0);
  router.OnKey(kVkReturn);
  return deck.GetMainGirderSize() > 0 && deck.GetLinningBoardSize() > 0 && page.Click(IDC_BUTTON_APPLY);
}

// The girders' bracing: in each bay, at its middle, from each girder square to the next one along
// the pit, by the girder-bracing page's command (a point on one girder, then the other girder).
BOOL PlaceGirderBracing(CKsarInputStd& input, CCmdInputRouter& router, CKsarLinning& deck)
{
  auto* pPage = OpenPage<CInputLiningGirderBracing>(input, kGirderBracingPage);
  CCmdManage* pManage = input.GetManage();
  if (!pPage || !pManage)
    return FALSE;
  // The girder entities of each bay (by the x of their middles), along the pit.
  std::map<LONG, std::vector<CVxEntityObj*>> bays;
  for (const CKsarMainGirder& girder : SmartItems<const CKsarMainGirder>(deck.GetMapMainGirder()))
    if (CVxEntityObj* pEtt = pManage->GetEtt(girder.GetKeyEtt()))
      bays[static_cast<LONG>(std::lround((pEtt->GetPositionStt().x + pEtt->GetPositionEnd().x) * 5.0))]
          .push_back(pEtt);
  for (auto& [nBay, girders] : bays)
  {
    std::sort(girders.begin(), girders.end(),
              [](auto* a, auto* b) { return a->GetPositionStt().y < b->GetPositionStt().y; });
    for (std::size_t i = 0; i + 1 < girders.size(); ++i)
    {
      pPage->ExecuteActionAA();
      const CVector mid = (girders[i]->GetPositionStt() + girders[i]->GetPositionEnd()) * 0.5;
      router.OnPickPoint(mid, 0);
      router.OnPickEntity(girders[i], 0);
      router.OnPickPoint((girders[i + 1]->GetPositionStt() + girders[i + 1]->GetPositionEnd()) * 0.5, 0);
      router.OnPickEntity(girders[i + 1], 0);
    }
  }
  return deck.GetGirderBracingSize() > 0;
}

// The deck middle piles beside the inner beams (on their +x side), founded below the bottom.
BOOL PlaceDeckPiles(CKsarInputStd& input, CCmdInputRouter& router, CKsarLinning& deck,
                    const CSampleDeck& layout)
{
  auto* pPage = OpenPage<CInputLiningMidPile>(input, kDeckPilePage);
  CCmdManage* pManage = input.GetManage();
  if (!pPage || !pManage)
    return FALSE;
  CDialogDriver page(*pPage);
  if (!page.SetText(IDC_DECKPILE_EMBED, layout.pszEmbed) || !page.KillFocus(IDC_DECKPILE_EMBED))
    return FALSE;
  pPage->ExecuteActionAA();
  for (CVxEntityObj* pBeam : BeamsAcross(*pManage, deck))
  {
    const double x = (pBeam->GetPositionStt().x + pBeam->GetPositionEnd().x) / 2.0;
    if (std::none_of(layout.arrInnerX.begin(), layout.arrInnerX.end(),
                     [x](double inner) { return std::abs(inner - x) < 0.5; }))
      continue;
    for (double y : layout.arrPileY)
      ClickBeam(router, *pBeam, y, 0.3);
  }
  router.OnKey(kVkReturn);
  return deck.GetMidPileSize() == static_cast<INT_PTR>(layout.arrInnerX.size() * layout.arrPileY.size());
}

} // namespace

BOOL HasSampleDeck(const CSampleSite& sample)
{
  return FindDeck(sample) != nullptr;
}

BOOL PlaceSampleDeck(CKsarInputStd& input, CCmdInputRouter& router, CKsarObj& site, const CSampleSite& sample)
{
  const CSampleDeck* pLayout = FindDeck(sample);
  if (!pLayout)
    return TRUE;
  CCmdManage* pManage = input.GetManage();
  if (!pManage || !PlaceZone(input, router, site, sample))
    return FALSE;
  CKsarLinning* pDeck = FirstDeck(site);
  // The picks fall where they are given, whatever object snap the view runs.
  const DWORD dwSnap = pManage->m_dwSnapMode;
  pManage->m_dwSnapMode = 0;
  const BOOL bPlaced = pDeck && PlaceBearingBeams(input, router, *pDeck, sample, *pLayout) &&
                       SetBearingType(input, *pManage, *pDeck, *pLayout) &&
                       PlaceGirders(input, router, *pDeck) && PlaceGirderBracing(input, router, *pDeck) &&
                       PlaceDeckPiles(input, router, *pDeck, *pLayout);
  pManage->m_dwSnapMode = dwSnap;
  return bPlaced;
}

BOOL DesignSampleDeck(CKsarInputStd& input, CKsarObj& site, const CSampleSite& sample)
{
  if (!FindDeck(sample))
    return TRUE;
  if (!OpenPage<CInputFemBokgong>(input, kDeckDesignPage))
    return FALSE;
  for (LONG i = 0; i < site.GetDesignSecSize(); ++i)
  {
    const CKsarMapSoilAnalysis* pSection = site.GetDesingSec(i);
    if (!pSection || !pSection->GetDanmyun() || pSection->GetDanmyun()->GetRegularLinningSize() == 0)
      return FALSE;
  }
  const CKsarLinning* pDeck = FirstDeck(site);
  return pDeck && pDeck->GetLoadVehicle() > 0.0;
}

} // namespace samples
