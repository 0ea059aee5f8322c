// The longitudinal section of a wall group (the developed elevation of its walls) in its two forms,
// and kind 3: the section with its title, the grouting or ground-information block with its title,
// the key plan in the upper-right corner and the partial sections of the page's records.
#include "General/KsarPageGeneral.h"

#include "Entry/KsarDBDrawStd.h"
#include "General/GeneralScales.h"
#include "Model/KsarOutDrawingOptionStd.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/BlockPlacement.h"
#include "Pages/KsarPageInfo.h"
#include "Pages/SheetFit.h"
#include "PelmoOptionStd.h"
#include "Sections/KsarDrawGen.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "ZorazBorder.h"

#include <algorithm>

namespace
{
// clang-format off
constexpr DWORD kGeneralKeyPlan  = 1u << 8;
constexpr DWORD kGeneralGrouting = 1u << 9;
constexpr LONG  kEnvGround    = 45;
constexpr LONG  kEnvDimension = 40;
constexpr LONG  kScaleKindGroutingBlock = 4;
// clang-format on

BOOL IsProfileOptionPage(const CKsarObj& site, const COutDrawingOptionData& opt, const CKsarPageInfo& info)
{
  return opt.m_bOptionProfile && site.m_arrOptProfile.GetSize() > 0 && info.m_bOption;
}

// "%s <name>-%s" on a profile-option page (the record's title, which itself starts with "종단면도-"),
// else "%s <name>".
CString ProfileTitle(const CKsarObj& site, const COutDrawingOptionData& opt, const CKsarPageInfo& info,
                     const char* szName)
{
  CString title;
  if (IsProfileOptionPage(site, opt, info))
    title.Format("%s %s-%s", site.GetName().GetString(), szName, info.m_strTitle.GetString());
  else
    title.Format("%s %s", site.GetName().GetString(), szName);
  return title;
}

// The section's lower-left corner on the sheet (paper mm): the title (at 1.2 h + 300 or clear above
// the section) and the ground block (its top at 200) frame a section standing on this line.
const CDPoint kSectionOrigin(50.0, 300.0);
// The key plan's room (paper mm): at most this wide, from above the section's title (the title's
// height and a gap) up to the frame, and never less than the smallest height given here.
constexpr double kTitleRoom = 15.0;
constexpr double kKeyPlanRoomWidth = 400.0;
constexpr double kKeyPlanRoomMinHeight = 60.0;

double HeightOf(CSkedra& canvas)
{
  canvas.SetCalcExtRect();
  const CDRect e = canvas.GetExtRect();
  return e.bottom - e.top;
}
} // namespace

void CKsarPageGeneral::MoveLowerLeftToOrigin(CSkedra& piece)
{
  if (piece.GetObjCount() == 0)
    return;
  piece.SetCalcExtRect();
  const CDRect e = piece.GetExtRect();
  piece.Move(-e.left, -e.top);
}

BOOL CKsarPageGeneral::ProfileGroup(LONG nTemp, const CKsarPageInfo& source, LONG nProfile, LONG& g,
                                    CStringArray& walls) const
{
  const CKsarObj& site = *SiteOf(nTemp);
  const COutDrawingOptionData& opt = *OptionOf(nTemp);
  g = IsProfileOptionPage(site, opt, source) ? nProfile : -1;
  walls.RemoveAll();
  if (opt.m_bOptionProfile && source.m_bOption)
  {
    if (!site.GetOptProfile(source.m_nIndex))
      return FALSE;
    site.GetSoilGroup_Profile(g, &walls, 0);
  }
  else
    site.GetSoilGroup(g, &walls, TRUE);
  return TRUE;
}

CDRect CKsarPageGeneral::DrawProfile(CDRect& rc, CSkedra* pDom, LONG nMode, LONG nProfile)
{
  const CKsarPageInfo* pInfo = CurrentRecord();
  rc = pInfo ? DrawProfile(rc, pDom, nMode, nProfile, *pInfo) : CDRect();
  return rc;
}

CDRect CKsarPageGeneral::DrawProfile(CDRect& rc, CSkedra* pDom, LONG nMode, LONG nProfile,
                                     const CKsarPageInfo& source)
{
  rc = DrawProfileOf(m_nTemp, pDom, nMode, nProfile, source);
  return rc;
}

CDRect CKsarPageGeneral::DrawProfileOf(LONG nTemp, CSkedra* pDom, LONG nMode, LONG nProfile,
                                       const CKsarPageInfo& source) const
{
  CDRect rc;
  CKsarOutDrawStd* pSet = GetSet();
  CKsarObj* pSite = SiteOf(nTemp);
  COutDrawingOptionData* pOpt = OptionOf(nTemp);
  if (!pDom || !pSet || !pSite || !pOpt)
    return rc;
  CKsarDBDrawStd std(pSet->m_pPelmoOptionStd, pSet->m_pDataStd, pSet->m_pDBDataStd, -1, 1, 0, 1);
  std.m_nObj = nTemp;
  std.m_bFirstFlag = 0;
  CKsarDrawGen& gen = *std.m_pDrawGen;
  LONG g = -1;
  if (!ProfileGroup(nTemp, source, nProfile, g, gen.m_arrKeyRetWall))
    return rc;
  auto progress = [&](const char* szText, int percent)
  { pSet->GetPageMng().SetProgressData(szText, percent); };
  auto env = [&](CSkedra& dom, LONG nEnv) { std.m_pPelmoOptionStd->SetEnvType(&dom, nEnv, 0, -1); };
  progress("종단면도 그룹 계산...", 10);
  gen.m_dELMaxSoilGroup = pSite->GetELMaxSoilGroup(g, 1);
  if (pOpt->m_bDrawGround == -1)
    pOpt->m_bDrawGround = 0;
  const LONG E = pSet->m_pOptionStd ? pSet->m_pOptionStd->m_nTypeEL : 0;
  const BOOL bGround = pOpt->m_bDrawGround != 0;

  CSkedra dom(pDom);
  LONG nRow = 0;
  if (nMode == 0)
  {
    gen.DrawSideWale_Exp(&dom, g);
    progress("종단면도 흙막이벽 출력완료...", 20);
    gen.DrawSoilWall_Exp(&dom, g, 1);
    progress("종단면도 띠장 출력완료...", 30);
    gen.DrawSidePile_Exp(&dom, g, 0);
    progress("종단면도 측면파일 출력완료...", 40);
    gen.DrawSingleStand_Exp(&dom, g, 1);
    progress("종단면도 일면지보재 출력완료...", 50);
    gen.DrawDoubleStand_Exp(&dom, g, 1);
    progress("종단면도 양면지보재 출력완료...", 60);
    if (bGround)
    {
      env(dom, kEnvGround);
      gen.DrawGround_Exp(&dom, g, E);
      gen.DrawWater_Exp(&dom, g, E);
      gen.DrawGroundSoil_Exp(&dom, g, E);
      progress("종단면도 지반선 출력완료...", 70);
    }
    env(dom, kEnvDimension);
    gen.DimSidePile_Exp(&dom, g, nRow);
    gen.DimAnchor_Exp(&dom, g, nRow);
    gen.DimSoilWall_ExpTop(&dom, g, nRow);
    gen.DimSoilWale_ExpLeft(&dom, g, -1);
    gen.DimSoilWale_ExpRight(&dom, g);
    gen.DimELSoilWall_Exp(&dom, g, 1, E);
    gen.DimELSoilWall_Exp(&dom, g, 0, E);
    gen.DimTextSoilWall_Exp(&dom, g, -1, 1, 1, 0);
    gen.DimTextSoilWallIP_Exp(&dom, g, 1);
    progress("종단면도 치수선 출력완료...", 80);
    gen.DrawBokgong_Exp(&dom, nProfile, 1);
    progress("종단면도 출력완료...", 100);
  }
  else
  {
    // The second block shares the sheet's progress with the key plan when there is one.
    const int d = (pOpt->m_dwGeneral & kGeneralKeyPlan) ? 2 : 1;
    if (m_bGrouting)
    {
      gen.DrawSoilWall_Exp(&dom, g, 0);
      progress("지반그라우팅 종단면도 흙막이벽 출력완료...", 20 / d);
      gen.DrawGrouting(&dom, g);
      progress("지반그라우팅 종단면도 그라우티 출력완료...", 60 / d);
      if (bGround)
      {
        gen.DrawGround_Exp(&dom, g, E);
        gen.DrawWater_Exp(&dom, g, E);
        gen.DrawGroundSoil_Exp(&dom, g, E);
        progress("지반그라우팅 종단면도 지반선 출력완료...", 70 / d);
      }
      gen.DimGroutingEL(&dom, g, -1);
      gen.DimGroutingSide(&dom, g);
      env(dom, kEnvDimension);
      gen.DimTextSoilWall_Exp(&dom, g, -1, 1, 1, 0);
      gen.DimTextSoilWallIP_Exp(&dom, g, 2);
      gen.DimTextGrouting(&dom, g);
      nRow = 2;
      gen.DimSoilWall_ExpTop(&dom, g, nRow);
      progress("지반그라우팅 종단면도 출력완료...", 100 / d);
    }
    else if (!bGround)
    {
      gen.DrawSoilWall_Exp(&dom, g, 0);
      progress("지반 종단면도 흙막이벽 출력완료...", 20 / d);
      gen.DrawGround_Exp(&dom, g, E);
      gen.DrawGroundSoil_Exp(&dom, g, E);
      gen.DrawWater_Exp(&dom, g, E);
      progress("지반 종단면도 지반선 출력완료...", 50 / d);
      env(dom, kEnvDimension);
      gen.DimTextSoilWall_Exp(&dom, g, -1, 1, 1, 0);
      gen.DimTextSoilWallIP_Exp(&dom, g, 1);
      gen.DimTextGrouting(&dom, g);
      gen.DimSoilWall_ExpTop(&dom, g, nRow);
      progress("지반 종단면도 치수선 출력완료...", 100 / d);
    }
  }
  dom.SetCalcExtRect();
  if (dom.GetObjCount() > 0)
    rc = dom.GetExtRect();
  *pDom << dom;
  return rc;
}

void CKsarPageGeneral::DrawProfileSheet(CSkedra& sheet, const CKsarPageInfo& info)
{
  CKsarOutDrawStd& set = *GetSet();
  CKsarObj& site = *GetSite();
  const COutDrawingOptionData& opt = *GetOption();
  const double S = m_dSheetScale;
  const double W = SheetWidth();
  const double H = SheetHeight();
  const LONG k = info.m_nIndex;

  const double s = std::max(GetScaleByKind(kScaleKindProfile), m_dFitScale);
  CSkedra section = NewPieceCanvas(sheet, s);
  CDRect rc;
  if (!PutMeasuredFigure(info, section))
    DrawProfile(rc, &section, 0, k);
  MoveLowerLeftToOrigin(section);
  section.RedrawByScale(S / s, 1);
  const double h = HeightOf(section) / S;
  PlaceMovedPiece(set, sheet, section, CDPoint(kSectionOrigin.x * S, kSectionOrigin.y * S), 10051,
                  "종단면도");
  // The title 0.2 h above the section's top, or higher where its bubble would reach the section.
  CSkedra title = NewPieceCanvas(sheet, S);
  const double yTitle = PlaceSheetTitleAbove(set, sheet, title, ProfileTitle(site, opt, info, "종단면도"), s,
                                             1, CDPoint(W / 2.0, 1.2 * h + kSectionOrigin.y),
                                             kSectionOrigin.y + h, S, 11051, "종단면도 제목");

  m_bGrouting = site.IsGroutingAtTemp();
  if ((opt.m_dwGeneral & kGeneralGrouting) || !opt.m_bJongSGr)
  {
    const char* szName = m_bGrouting ? "지반그라우팅" : "지반정보";
    const double s2 = GetScaleByKind(kScaleKindGroutingBlock);
    CSkedra block = NewPieceCanvas(sheet, s2);
    DrawProfile(rc, &block, 1, k);
    MoveLowerLeftToOrigin(block);
    block.RedrawByScale(S / s2, 1);
    // Without grouting and with the ground on the main section the block is empty: no title either.
    const bool bDrawn = block.GetObjCount() > 0;
    const double h2 = HeightOf(block) / S;
    PlaceMovedPiece(set, sheet, block, CDPoint(50.0 * S, (200.0 - h2) * S), 10111, szName);
    CSkedra title2 = NewPieceCanvas(sheet, S);
    if (bDrawn)
      PlaceSheetTitle(set, sheet, title2, ProfileTitle(site, opt, info, szName), s2, 1,
                      CDPoint(W / 2.0, 1.2 * h2), S, 11011, "지반그라우팅 제목");
  }

  if (opt.m_dwGeneral & kGeneralKeyPlan)
  {
    const double dKeyScale = site.GetKeyPlanScale();
    if (dKeyScale > 0.0)
    {
      // In the frame's upper-right corner above the section's title: a key plan too large for that
      // room at its scale is drawn at the next standard scale that fits.
      const double dBelow = yTitle + kTitleRoom;
      const CSheetPlace room{kKeyPlanRoomWidth, std::max(kKeyPlanRoomMinHeight,
                                                         H - kZorazFrameMargin - kFrameCornerGap - dBelow)};
      CSkedra key = DrawFittedKeyPlan(sheet, S, GetScaleByKind(kScaleKindKeyPlan) * dKeyScale, dKeyScale,
                                      room, [&](CSkedra& canvas) { DrawKeyPlan(&canvas, CString()); });
      if (key.GetObjCount() > 0)
      {
        MoveToFrameUpperRight(key, W, H, S);
        PlaceMovedPiece(set, sheet, key, CDPoint(0.0, 0.0), 10081, "KEY PLAN");
      }
    }
  }
  if (info.m_arrExtraction.GetSize() > 0)
  {
    CSkedra partial = NewPieceCanvas(sheet, S);
    DrawPartialSections(&partial, CDPoint(20.0 * S, -50.0 * S));
    sheet << partial;
  }
  set.GetPageMng().SetProgressData("Key_Plan 출력완료...", 100);
}
