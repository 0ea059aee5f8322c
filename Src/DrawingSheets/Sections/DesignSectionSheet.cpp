// The design-section sheet: the cross section with its title, the key plan, the strut and anchor
// detail sections and the earth-anchor table with its title.
#include "Sections/KsarPageDanmyun.h"

#include "Model/OutDrawingOptionData.h"
#include "Pages/KsarPageFrame.h"
#include "Pages/BlockPlacement.h"
#include "Pages/SheetFit.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Sections/SectionScales.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "ZorazBorder.h"

#include <algorithm>

namespace
{
// clang-format off
constexpr DWORD kSectionFigure     = 1u << 0;
constexpr DWORD kSectionAnchorDet  = 1u << 1;
constexpr DWORD kSectionStrutDet   = 1u << 3;
constexpr DWORD kSectionKeyPlan    = 1u << 4;
constexpr DWORD kSectionTable      = 1u << 5;
constexpr LONG  kStandStrut        = 0;
constexpr LONG  kStandAnchor       = 2;
// The progress bar's scale: half done after the section figure when a key plan follows.
constexpr int kProgressHalf = 50, kProgressDone = 100;
// A section of this many supports or more puts the anchor table 100 mm higher.
// The anchor table's gap above the title block (paper mm).
constexpr double kTableAboveTitleBlock = 3.0;
constexpr INT_PTR kTallSectionSupports = 5;
// The key plan's room (paper mm): at most this wide, from this gap above the section up to the frame,
// and never less than the smallest height given here.
constexpr double kKeyPlanGap = 10.0;
// The cross section's room (paper mm): from its origin (50, 200) to 5 mm inside the frame's right side
// and up to 10 mm below the sheet title (at 544).
constexpr CSheetPlace kSectionFigurePlace{776.0, 334.0};
constexpr double kKeyPlanRoomWidth = 300.0;
constexpr double kKeyPlanRoomMinHeight = 60.0;
// clang-format on

double Width(const CDRect& r)
{
  return r.right - r.left;
}
double Height(const CDRect& r)
{
  return r.bottom - r.top;
}
} // namespace

double CKsarPageDanmyun::FitDesignFigureScale(LONG nSec, CMeasuredFigure& last)
{
  // A section too large for its room at its scale is drawn at the next standard scale that fits (its
  // dimension texts keep their paper size, so the drawn extent is measured at each step), on a sheet
  // at the same scale, as the sheet draws it.
  return FitDrawnScale(GetScaleByKind(kSectionScaleFigure), kSectionFigurePlace,
                       [&](double c)
                       {
                         const CSkedra sheet = MeasuringSheet(*GetSet(), c);
                         last = CMeasuredFigure{c, NewPieceCanvas(sheet, c), CDRect(), {}};
                         const CProgressRecorder recorder(GetSet()->GetPageMng(), last);
                         const CDRect e = DrawSectionFigure(last.rect, &last.figure, nSec, c);
                         return CDPoint(Width(e) / c, Height(e) / c);
                       });
}

void CKsarPageDanmyun::DrawDesignSectionSheet(CSkedra& sheet, LONG nSec)
{
  CKsarOutDrawStd& set = *GetSet();
  CKsarObj& site = *GetSite();
  const CKsarMapSoilAnalysis* pSection = site.GetDesingSec(nSec);
  const COutDrawingOptionData* pOpt = GetOption();
  if (!pSection || !pOpt)
    return;
  const DWORD dw = pOpt->m_dwSection;
  const double S = m_dSheetScale;
  const double W = SheetWidth();
  const double H = SheetHeight();
  set.m_nTableScale = static_cast<LONG>(GetScaleByKind(kSectionScaleTable));
  const CString strLevel = FirstLevelKey();

  double dFigureTop = 0.0; // paper mm
  if (dw & kSectionFigure)
  {
    // The sheet is drawn at its figure's scale (FitDesignFigureScale).
    CSkedra figure = NewPieceCanvas(sheet, S);
    if (!PutMeasuredFigure(*GetDrawRecord(), figure))
    {
      CDRect rc;
      DrawSectionFigure(rc, &figure, nSec, S);
    }
    const CDRect placed = PlaceMovedPiece(set, sheet, figure, CDPoint(50.0 * S, 200.0 * S), 20000, "단면도");
    dFigureTop = placed.bottom / S;
    CString title;
    title.Format("%s-%s", site.GetName().GetString(), pSection->m_strSectionName.GetString());
    CSkedra titleCanvas = NewPieceCanvas(sheet, S);
    PlaceSheetTitle(set, sheet, titleCanvas, title, S, 1, CDPoint(W / 2.0, H - 50.0), S, 21000,
                    "단면도 제목");
    Progress("단면도 출력 완료  ...", (dw & kSectionKeyPlan) ? kProgressHalf : kProgressDone);
  }
  const double k = site.GetKeyPlanScale();
  if ((dw & kSectionKeyPlan) && k > 0.0)
  {
    // In the frame's upper-right corner above the section: a key plan too large for that room at its
    // scale is drawn at the next standard scale that fits.
    const double dRoom = H - kZorazFrameMargin - kFrameCornerGap - (dFigureTop + kKeyPlanGap);
    const CSheetPlace room{kKeyPlanRoomWidth, std::max(kKeyPlanRoomMinHeight, dRoom)};
    CSkedra plan = DrawFittedKeyPlan(sheet, S, GetScaleByKind(kSectionScaleKeyPlan) * k, k, room,
                                     [&](CSkedra& canvas)
                                     {
                                       CDRect rc;
                                       DrawSectionKeyPlan(rc, &canvas, nSec, strLevel, -1, -1);
                                     });
    MoveToFrameUpperRight(plan, W, H, S);
    PlaceMovedPiece(set, sheet, plan, CDPoint(0.0, 0.0), 20200, "KEY PLAN");
    Progress("Key_Plan 출력 완료  ...", kProgressDone);
  }
  DrawDesignDetails(sheet, nSec);
  if ((dw & kSectionTable) && site.GetDomDanAnchorSize(nSec) > 0)
    DrawDesignAnchorTable(sheet, nSec);
}

void CKsarPageDanmyun::DrawDesignDetails(CSkedra& sheet, LONG nSec)
{
  CKsarOutDrawStd& set = *GetSet();
  const CKsarObj& site = *GetSite();
  const DWORD dw = GetOption()->m_dwSection;
  const double S = m_dSheetScale;
  GetScaleByKind(kSectionScaleDetail);
  double E = 20.0; // the x cursor, paper mm
  LONG nLetter = 0;
  struct SDetail
  {
    DWORD bit;
    LONG nKind;
    LONG nId;
  };
  // The strut detail first, then the anchor detail with the next letter.
  for (const SDetail& detail : {SDetail{kSectionStrutDet, kStandStrut, 32000}, SDetail{kSectionAnchorDet, kStandAnchor, 30000}})
  {
    const LONG nStand = (dw & detail.bit) ? site.GetDanmyunDetailStand(nSec, detail.nKind) : -1;
    if (nStand == -1)
      continue;
    CSkedra canvas = NewPieceCanvas(sheet, S);
    CDRect rc;
    const CDRect extent = DrawSectionDetail(rc, &canvas, nSec, nStand, nLetter);
    CString name;
    name.Format("%s DETAILL%d", site.GetName().GetString(), static_cast<int>(nLetter + 1));
    const double w = Width(extent) / S, h = Height(extent) / S;
    PlaceMovedPiece(set, sheet, canvas, CDPoint((20.0 + 1.2 * E) * S, (h - 150.0) * S), detail.nId, name);
    E += w;
    ++nLetter;
  }
}

void CKsarPageDanmyun::DrawDesignAnchorTable(CSkedra& sheet, LONG nSec)
{
  CKsarOutDrawStd& set = *GetSet();
  const CKsarObj& site = *GetSite();
  const double S = m_dSheetScale;
  const double W = SheetWidth();
  const double t = set.m_nTableScale;
  CSkedra table = NewPieceCanvas(sheet, t);
  set.DrawGenDanAnchorTable(&table, m_nTemp, nSec, 0, 0, CDPoint(0.0, 0.0), 1, CString(), nullptr, 1);
  table.SetCalcExtRect();
  const double w = Width(table.GetExtRect()) / t;
  const CDRect e = table.GetExtRect();
  const double h = (e.bottom - e.top) / t;
  const CKsarDanmyun* pDanmyun = site.GetDesingSec(nSec)->GetDanmyun();
  const BOOL bTall = pDanmyun && pDanmyun->GetDanmyunStandSize() >= kTallSectionSupports;
  // The table hangs from its top; one of many anchors that would reach the title block is raised,
  // with its title, until it keeps its gap above it.
  const double top = std::max(bTall ? 230.0 : 130.0, kZorazTitleBlockTop + kTableAboveTitleBlock + h);
  PlaceSheetPiece(set, sheet, table, t, S, CDPoint(W - 20.0 - w, top), 33000, "어스앵커 제원표");
  CSkedra title = NewPieceCanvas(sheet, S);
  PlaceSheetTitle(set, sheet, title, "어스앵커 작업제원표", -1.0, 1, CDPoint(W - 20.0 - w / 2.0, top + 20.0),
                  S, 22000, "어스앵커 제원표 제목");
}
