// The general page class: the scale lookup, the frame's body and the kinds of the sheets.
#include "General/KsarPageGeneral.h"

#include "General/GeneralScales.h"
#include "General/PlanComposer.h"
#include "Model/KsarOutDrawingOptionStd.h"
#include "Model/OptionGuards.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/KsarPageInfo.h"
#include "Root/KsarDataStd.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"

namespace
{
// clang-format off
constexpr LONG kKindPlan = 0, kKindGirderPlan = 1, kKindInstrument = 2, kKindProfile = 3, kKindPileTable = 4,
               kKindMidPileTable = 5, kKindAnchorTable = 6, kKindDeckPlate = 8, kKindPartialPlan = 9, kKindPartialProfile = 10,
               kKindConstruction = 11;
// Bit 11 of the option's m_dwGeneral; with it clear, an anchor-table page keeps its frame but gets
// no tables.
constexpr DWORD kGeneralAnchorTable = 1u << 11;
// clang-format on
} // namespace

// Null when the set or its option store is missing. A negative number falls back to record 0 here
// but gives null in SiteOf, so a page with site -1 has options and no site, and DrawSheet leaves
// it empty.
COutDrawingOptionData* CKsarPageGeneral::OptionOf(LONG nTemp) const
{
  CKsarOutDrawStd* pSet = GetSet();
  return pSet && pSet->m_pOptionStd ? pSet->m_pOptionStd->GetDrawingOption(nTemp < 0 ? 0 : nTemp) : nullptr;
}

CKsarObj* CKsarPageGeneral::SiteOf(LONG nTemp) const
{
  CKsarOutDrawStd* pSet = GetSet();
  return pSet && pSet->m_pDataStd && nTemp >= 0 ? pSet->m_pDataStd->GetTempObj(nTemp) : nullptr;
}

COutDrawingOptionData* CKsarPageGeneral::GetOption() const
{
  return OptionOf(m_nTemp);
}

CKsarObj* CKsarPageGeneral::GetSite() const
{
  return SiteOf(m_nTemp);
}

const CKsarPageInfo* CKsarPageGeneral::CurrentRecord() const
{
  return GetDrawRecord();
}

// Each call builds a new composer, so nothing a composer remembers outlives the call. Methods that
// need the plan extent later copy it into m_rcPlan. The set is dereferenced unchecked and must
// exist.
CKsarPlanComposer CKsarPageGeneral::MakeComposer() const
{
  return CKsarPlanComposer(*GetSet(), m_nTemp, GetOption());
}

// Valid once DrawSheet has set the rectangle and the scale: 84100 units at scale 100 give 841 mm.
double CKsarPageGeneral::SheetWidth() const
{
  return (m_rcSheet.right - m_rcSheet.left) / m_dSheetScale;
}

// Extents hold the lower side in top and the upper side in bottom, so this difference is positive.
double CKsarPageGeneral::SheetHeight() const
{
  return (m_rcSheet.bottom - m_rcSheet.top) / m_dSheetScale;
}

// The current page scale is handed in as the fallback. A positive result is stored in m_dScale, so
// the order of calls matters: the last one decides the page scale. Zero is returned but not
// stored.
double CKsarPageGeneral::GetScaleByKind(LONG nKind)
{
  const double scale = GeneralScaleOfKind(GetOption(), nKind, m_dScale);
  if (scale > 0.0)
    m_dScale = scale;
  return scale;
}

// Reads the options of the record's site, not of the current page, and leaves m_dScale alone, so
// it can be asked about a page that is not being drawn.
double CKsarPageGeneral::ConfiguredSheetScale(const CKsarPageInfo& info) const
{
  return GetDrawingScale(GeneralScaleOfKind(OptionOf(info.m_nTemp), kScaleKindSheet, 100.0), 100.0);
}

double CKsarPageGeneral::GetSheetScale(const CKsarPageInfo& info) const
{
  const double dScale = ConfiguredSheetScale(info);
  // The table, partial and construction kinds are not in this list and keep their configured
  // scale.
  const bool bFitted = info.m_nKind == kKindPlan || info.m_nKind == kKindGirderPlan ||
                       info.m_nKind == kKindDeckPlate || info.m_nKind == kKindInstrument ||
                       info.m_nKind == kKindProfile;
  // A plan (of the levels, the girders, the deck plates or the instruments) or a longitudinal section
  // too large for its room is drawn, with its whole sheet, at the next standard scale at which what it
  // draws fits.
  if (!bFitted || !SiteOf(info.m_nTemp < 0 ? 0 : info.m_nTemp))
    return dScale;
  return FittedSheetScale(info, dScale);
}

void CKsarPageGeneral::DrawBody(CSkedra& page, const CKsarPageInfo& info)
{
  // Every page starts without a plan extent, so what it draws never depends on the pages before.
  m_rcPlan = CDRect();
  // Must come before any content is drawn: the extent is still that of the border, and it becomes
  // the sheet rectangle.
  page.SetCalcExtRect();
  m_rcSheet = page.GetExtRect();
  DrawSheet(&page, m_rcSheet, info.m_nSubPage);
}

// Fixes the rectangle, the scales and the notes first, because the sheet methods read them as
// members. They also use GetOption() without a check of their own, relying on the test here.
void CKsarPageGeneral::DrawSheet(CSkedra* pSheet, const CDRect& rcSheet, LONG)
{
  const CKsarPageInfo* pInfo = CurrentRecord();
  CKsarObj* pSite = GetSite();
  if (!pSheet || !pInfo || !pSite || !GetOption())
    return;
  m_rcSheet = rcSheet;
  m_dSheetScale = GetScaleByKind(kScaleKindSheet);
  // A sheet stepped up to fit draws its figure at the same scale.
  const double dFitted = GetSheetScale(*pInfo);
  // Configured 100 and fitted 200 make both scales 200; when both are 100, m_dFitScale is 0 and
  // the sheet stays at 100.
  m_dFitScale = dFitted > m_dSheetScale ? dFitted : 0.0;
  if (m_dFitScale > 0.0)
    m_dSheetScale = m_dFitScale;
  // Notes the site already has are kept; they are set up only while the list is empty.
  if (pSite->m_arrDrawingNote.GetSize() == 0)
    pSite->SetDrawingNote();
  switch (pInfo->m_nKind)
  {
  case kKindPlan:
    DrawPlanSheet(*pSheet, *pInfo);
    break;
  case kKindGirderPlan:
  case kKindDeckPlate:
    DrawDeckSheet(*pSheet, *pInfo);
    break;
  case kKindInstrument:
    DrawInstrumentSheet(pSheet);
    break;
  case kKindProfile:
    DrawProfileSheet(*pSheet, *pInfo);
    break;
  case kKindPileTable:
    DrawPileTableSheet(*pSheet, *pInfo);
    break;
  case kKindMidPileTable:
    DrawMidPileSheet(*pSheet, *pInfo);
    break;
  case kKindAnchorTable:
    if (GetOption()->m_dwGeneral & kGeneralAnchorTable)
      DrawAnchorDigSheet(pSheet, pInfo->m_nIndex);
    break;
  case kKindPartialPlan:
  case kKindPartialProfile:
  {
    // The partial figures start 20 mm from x = 0 and 50 mm below the upper border: at scale 100, x
    // is 2000 and y is 5000 units under the top.
    const CDPoint origin(20.0 * m_dSheetScale, m_rcSheet.bottom - 50.0 * m_dSheetScale);
    if (pInfo->m_nKind == kKindPartialPlan)
      DrawPartialPlans(pSheet, origin);
    else
      DrawPartialSections(pSheet, origin);
    break;
  }
  case kKindConstruction:
    DrawConstructionSheet(*pSheet, *pInfo);
    break;
  default:
    break; // the other kinds draw their frame only
  }
}

// The extent is fetched from the composer before it goes out of scope; later calls on this page
// read it from m_rcPlan.
CDRect CKsarPageGeneral::DrawGeneralPlan(CSkedra* pDom, const CString& strKey)
{
  const CKsarPageInfo* pInfo = CurrentRecord();
  if (!pInfo)
    return CDRect();
  CKsarPlanComposer composer = MakeComposer();
  const CDRect extent = composer.DrawGeneralPlan(pDom, strKey, pInfo->m_bOption, pInfo->m_nIndex);
  m_rcPlan = composer.GetPlanExtent();
  return extent;
}

// Key, option flag and index come from the source record, but the site and the options remain
// those of the current page.
CDRect CKsarPageGeneral::DrawGeneralPlan(CSkedra* pDom, const CKsarPageInfo& source)
{
  CKsarPlanComposer composer = MakeComposer();
  const CDRect extent = composer.DrawGeneralPlan(pDom, source.m_strKey, source.m_bOption, source.m_nIndex);
  m_rcPlan = composer.GetPlanExtent();
  return extent;
}

CDRect CKsarPageGeneral::DrawLevelPlan(CDRect& rc, CSkedra* pDom, const CString& strKey)
{
  return MakeComposer().DrawLevelPlan(rc, pDom, strKey);
}

// The layers of one option plan may be drawn by separate calls, each with a new composer. The
// extent is therefore passed in before drawing and read back after it, so that it carries over
// from call to call.
CDRect CKsarPageGeneral::DrawLevelPlanByOption(CSkedra* pDom, const CKsarOptionLayer& option,
                                               const CString& strKey, LONG i, BOOL bFirst, BOOL bLast)
{
  CKsarPlanComposer composer = MakeComposer();
  composer.SetPlanExtent(m_rcPlan);
  const CDRect extent = composer.DrawLevelPlanByOption(pDom, option, strKey, i, bFirst, bLast);
  m_rcPlan = composer.GetPlanExtent();
  return extent;
}

void CKsarPageGeneral::RotatePlanByWall(CSkedra* pDom)
{
  MakeComposer().RotatePlanByWall(pDom);
}

void CKsarPageGeneral::ResetWallPlanMarks()
{
  MakeComposer().ResetWallPlanMarks();
}

CDRect CKsarPageGeneral::DrawNoteBox(CDRect& rc, CSkedra* pDom, const char* szText, LONG nIndex)
{
  return MakeComposer().DrawNoteBox(rc, pDom, szText, nIndex);
}

CDRect CKsarPageGeneral::DrawGirderPlan(CDRect& rc, CSkedra* pDom)
{
  return MakeComposer().DrawGirderPlan(rc, pDom);
}

CDRect CKsarPageGeneral::DrawDeckPlatePlan(CSkedra* pDom)
{
  return MakeComposer().DrawDeckPlatePlan(pDom);
}

CDRect CKsarPageGeneral::DrawKeyPlan(CSkedra* pDom, const CString& strKey)
{
  // Called for its effect on m_dScale; the result is not needed. The composer ignores strKey and
  // draws the first level.
  GetScaleByKind(kScaleKindSheet);
  return MakeComposer().DrawKeyPlan(pDom, strKey);
}
