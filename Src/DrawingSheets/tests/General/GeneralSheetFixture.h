// The general sheets' fixture: one drawing site with its walls, struts, level members, single-stand
// members, deck, middle piles and instruments, the plan, girder, instrument, note and table sheets
// switched on, and the page list built; helpers that draw a page and dump it with its blocks and
// progress reports.
#pragma once

#include "DrawingSetHarness.h"

#include "Fixture/GroundFixture.h"
#include "Member/SmartContainers.h"
#include "Records/KsarExtraction.h"
#include "Site/KsarOptionLayer.h"
#include "Site/KsarPile.h"
#include "SmartEntity.h"
#include "Support/KsarEarthAnchor.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Wall/KsarRetainingWall.h"

#include "Dump/SkedraDump.h"
#include "Fixture/DrawingSiteFixture.h"
#include "OutMovePoint.h"
#include "Pages/KsarPageInfo.h"
#include "Root/KsarDataStd.h"
#include "Root/KsarEasyBaseTempConst.h"
#include "Set/CategoryTitles.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"

#include <initializer_list>
#include <memory>
#include <vector>

namespace ksar::test
{

// clang-format off
inline constexpr DWORD kSheetsPlan      = 0x1;
inline constexpr DWORD kSheetsGirder    = 0x2;
inline constexpr DWORD kSheetsTelPlan   = 0x4;
inline constexpr DWORD kSheetsNote1     = 0x8;
inline constexpr DWORD kSheetsNote2     = 0x10;
inline constexpr DWORD kSheetsPlanTable = 0x20;
inline constexpr DWORD kSheetsTelTable  = 0x40;
inline constexpr DWORD kSheetsProfile   = 0x80;
inline constexpr DWORD kSheetsKeyPlan   = 0x100;
inline constexpr DWORD kSheetsPileTable = 0x400;
inline constexpr DWORD kSheetsDeckTable = 0x1000;
inline constexpr DWORD kSheetsAll = kSheetsPlan | kSheetsGirder | kSheetsTelPlan | kSheetsNote1 | kSheetsNote2 |
                                    kSheetsPlanTable | kSheetsTelTable | kSheetsDeckTable;
// clang-format on

struct SDrawnPage
{
  CString progress; // "progress <percent> <text>" lines
  std::vector<CMovableBlock> blocks;
  CSkedra canvas;
};

inline std::unique_ptr<CDrawingSetHarness> MakeGeneralSheetSet(DWORD dwGeneral = kSheetsAll)
{
  auto h = std::make_unique<CDrawingSetHarness>(1);
  h->options.m_strZorazFile.Empty(); // the code border
  h->options.m_strDrawNumPrefix = "KS-";
  AddDrawingSite(h->project, 0);
  AddDrawingStruts(h->project, 0);
  AddDrawingDeck(h->project, 0);
  AddDrawingLevelMembers(h->project, 0);
  AddDrawingLevelSingleStands(h->project, 0);
  h->Option(0).m_dwGeneral = dwGeneral;
  h->set.MakePageInfo();
  return h;
}

inline CKsarObj& GeneralSite(CDrawingSetHarness& h)
{
  return *h.project.Site(0);
}

// A site with a rectangular pit of L m along x and W m along y, D m deep (7 m unless given), its walls,
// wales and struts, with the plan (and its notes and table), the longitudinal section with its key
// plan, and the pile drilling table switched on.
inline std::unique_ptr<CDrawingSetHarness> MakeRealSiteSet(double dLengthM, double dWidthM = 15.0,
                                                           double dDepthM = 7.0)
{
  auto h = std::make_unique<CDrawingSetHarness>(1);
  h->options.m_strZorazFile.Empty(); // the code border
  CKsarDataStd& root = h->project.Root();
  CKsarEasyBaseTempConst& pit = *GeneralSite(*h).GetEasyBaseTempConst();
  pit.m_nTempType = 1;
  pit.m_dLength = dLengthM;
  pit.m_dWidth = dWidthM;
  pit.m_dELTop = dDepthM;
  pit.m_dDepth = dDepthM;
  root.m_nEasyInputWizard = 1; // the default outline follows the pit
  AddDrawingSite(h->project, 0);
  root.m_nEasyInputWizard = 0;
  AddDrawingStruts(h->project, 0);
  h->Option(0).m_dwGeneral = kSheetsPlan | kSheetsNote1 | kSheetsNote2 | kSheetsPlanTable | kSheetsProfile |
                             kSheetsKeyPlan | kSheetsPileTable;
  h->set.MakePageInfo();
  return h;
}

// The k-th page (from 1) of the category, drawn afresh.
inline SDrawnPage DrawCategoryPage(CDrawingSetHarness& h, const char* szCategory, LONG k)
{
  SDrawnPage page;
  const CKsarPageInfo* pInfo = h.set.GetPageInfoOrg(szCategory, k);
  if (!pInfo)
    return page;
  h.set.GetPageMng().SetProgressSink(
      [&](const CString& text, int percent)
      {
        CString line;
        line.Format("progress %d %s\n", percent, text.GetString());
        page.progress += line;
      });
  h.set.DrawPageTo(pInfo->m_nPage, page.canvas, 0, nullptr);
  h.set.GetPageMng().SetProgressSink(nullptr);
  page.blocks = h.set.GetMovePoint(pInfo->m_nPage)->GetBlocks();
  return page;
}

// The k-th general page (from 1), drawn afresh.
inline SDrawnPage DrawGeneralPage(CDrawingSetHarness& h, LONG k)
{
  return DrawCategoryPage(h, kCategoryGeneral, k);
}

// The number (from 1) of the nNth page of the kind in the category; 0 when none.
inline LONG FindCategoryPage(CDrawingSetHarness& h, const char* szCategory, LONG nKind, LONG nNth = 0)
{
  for (LONG k = 1; const CKsarPageInfo* pInfo = h.set.GetPageInfoOrg(szCategory, k); ++k)
    if (pInfo->m_nKind == nKind && nNth-- == 0)
      return k;
  return 0;
}

// The number of the first general page of the kind (from 1); 0 when none.
inline LONG FindGeneralPage(CDrawingSetHarness& h, LONG nKind, LONG nNth = 0)
{
  return FindCategoryPage(h, kCategoryGeneral, nKind, nNth);
}

inline const CMovableBlock* FindBlock(const SDrawnPage& page, LONG nId)
{
  for (const CMovableBlock& b : page.blocks)
    if (b.nId == nId)
      return &b;
  return nullptr;
}

inline CString PageDumpText(const SDrawnPage& page)
{
  CString blocks;
  for (const CMovableBlock& b : page.blocks)
  {
    CString line;
    line.Format("block %d %s %s %s %s %s\n", static_cast<int>(b.nId), b.strName.GetString(),
                DumpNumber(b.extent.left).GetString(), DumpNumber(b.extent.top).GetString(),
                DumpNumber(b.extent.right).GetString(), DumpNumber(b.extent.bottom).GetString());
    blocks += line;
  }
  return page.progress + blocks + DumpSkedra(page.canvas);
}

// A support-group option of the site with the level values, named, and option plans switched on.
inline CKsarOptionLayer& AddOption(CDrawingSetHarness& h, std::initializer_list<double> values,
                                   const char* szName)
{
  CKsarObj& site = GeneralSite(h);
  site.AddOptLayer(-1, szName);
  CKsarOptionLayer& option = *site.GetOptLayer(static_cast<LONG>(site.GetOptLayerSize() - 1));
  option.m_strName = szName;
  option.m_arrLayer.RemoveAll();
  for (double v : values)
    option.m_arrLayer.Add(v);
  h.Option(0).m_bOptionLayer = 1;
  return option;
}

// The site's pile length records replaced by bare ones at the stations (m).
inline void ReplacePiles(CKsarObj& site, std::initializer_list<double> stations)
{
  for (INT_PTR i = 0; i < site.m_arrPile.GetSize(); ++i)
    delete site.m_arrPile[i];
  site.m_arrPile.RemoveAll();
  for (double s : stations)
  {
    auto* p = new CKsarPile;
    p->m_dStation = s;
    site.m_arrPile.Add(p);
  }
}

// An earth anchor on the first wale of each wall of level 0, 30 % along its face, 9 m into the
// ground, linked to the wale; the ground model's columns cover only the first wall's anchor.
inline void AddAnchorPerWall(CDrawingSetHarness& h)
{
  CKsarObj& site = GeneralSite(h);
  AddGroundModel(h.project.Root());
  CStringArray walls;
  site.GetSoilGroup(-1, &walls, FALSE);
  CKsarSppStep* pStep = nullptr;
  for (CKsarSppStep& step : SmartItems<CKsarSppStep>(site.m_mapSppStep))
    if (step.GetStep() == 0)
      pStep = &step;
  if (!pStep)
    return;
  for (INT_PTR w = 0; w < walls.GetSize(); ++w)
  {
    CKsarRetainingWall* pWall = site.GetRetainingWall(walls[w]);
    CStringList wales;
    pStep->GetWaleKeyArray(wales, pWall->GetKey());
    CKsarWale* pWale = wales.IsEmpty() ? nullptr : pStep->GetWale(wales.GetHead());
    CVector A, B;
    CDPoint cs, ce;
    if (!pWale || !pWall->GetVPosWale(pStep->GetKey(), pWale->GetKey(), 1, A, B, cs, ce, 0, 0))
      continue;
    CKsarEarthAnchor* pAnchor = pStep->AddDataEarthAnchor(CString(), 0);
    const CVector head = A + (B - A) * 0.3;
    const CVector tip = head - pWall->GetVDirExcave() * 9.0;
    pAnchor->SetPositionStt(head);
    pAnchor->SetGroundTopEL(7.0);
    pAnchor->SetLenFree(5000.0);
    pAnchor->SetLenBond(4000.0);
    pAnchor->SetLenExtra(1000.0);
    CSmartEntity* pEtt = h.project.AddBeam(pAnchor, head, tip);
    pEtt->SetEttKeyRef(pWale->GetKeyEtt(), CString());
    pEtt->SetRfKeySppStep(pStep->GetKey());
  }
}

// An extraction record of the mode framing the rectangle on the site's first page of the kind.
inline CKsarExtraction* Frame(CDrawingSetHarness& h, LONG nSite, LONG nMode, const CDRect& rect,
                              LONG nKind = 0)
{
  for (LONG k = 1; const CKsarPageInfo* p = h.set.GetPageInfoOrg(kCategoryGeneral, k); ++k)
    if (p->m_nTemp == nSite && p->m_nKind == nKind)
    {
      CKsarExtraction* pRecord = h.set.AddExtraction(*p, nMode);
      pRecord->m_rect = rect;
      return pRecord;
    }
  return nullptr;
}

} // namespace ksar::test
