// The section page class: the scale lookup, the frame's body and the kinds of the sheets.
#include "Sections/KsarPageDanmyun.h"

#include "Model/KsarOutDrawingOptionStd.h"
#include "Model/OutDrawingOptionData.h"
#include "Pages/KsarPageInfo.h"
#include "Root/KsarDataStd.h"
#include "Sections/SectionScales.h"
#include "Set/KsarOutDrawStd.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "Support/KsarSppStep.h"

#include "Member/SmartContainers.h"

namespace
{
// clang-format off
constexpr LONG  kKindDesignSection = -1;
constexpr LONG  kKindTogong        = 7;
// The same bit as kSectionFigure in DesignSectionSheet.cpp: the measuring here and the drawing
// there must test the same one, or a sheet would be scaled for a figure it does not draw.
constexpr DWORD kSectionFigure     = 1u << 0;
constexpr DWORD kSectionTogong     = 1u << 13;
// clang-format on
} // namespace

const COutDrawingOptionData* CKsarPageDanmyun::GetOption() const
{
  CKsarOutDrawStd* pSet = GetSet();
  const LONG nTemp = m_nTemp < 0 ? 0 : m_nTemp;
  return pSet && pSet->m_pOptionStd ? pSet->m_pOptionStd->GetDrawingOption(nTemp) : nullptr;
}

CKsarObj* CKsarPageDanmyun::GetSite() const
{
  CKsarOutDrawStd* pSet = GetSet();
  // Unlike GetOption, a negative m_nTemp gives null here, not site 0.
  return pSet && pSet->m_pDataStd && m_nTemp >= 0 ? pSet->m_pDataStd->GetTempObj(m_nTemp) : nullptr;
}

CString CKsarPageDanmyun::FirstLevelKey() const
{
  if (const CKsarObj* pSite = GetSite())
    for (const CKsarSppStep& step : SmartItems<const CKsarSppStep>(pSite->m_mapSppStep))
      if (step.GetStep() == 0)
        return step.GetKey();
  return CString();
}

double CKsarPageDanmyun::SheetWidth() const
{
  // m_rcSheet is in drawing units, so m_rcSheet and m_dSheetScale must belong to the same page:
  // 42050 units at scale 50 give 841 mm.
  return (m_rcSheet.right - m_rcSheet.left) / m_dSheetScale;
}

double CKsarPageDanmyun::SheetHeight() const
{
  return (m_rcSheet.bottom - m_rcSheet.top) / m_dSheetScale;
}

void CKsarPageDanmyun::Progress(const char* szText, int percent) const
{
  GetSet()->GetPageMng().SetProgressData(szText, percent);
}

double CKsarPageDanmyun::GetScaleByKind(LONG nKind)
{
  // The correction is stored, so GetSite finds site 0 from here on.
  if (m_nTemp < 0)
    m_nTemp = 0;
  m_dScale = SectionScaleOfKind(GetOption(), nKind, m_dScale);
  return m_dScale;
}

const COutDrawingOptionData* CKsarPageDanmyun::OptionOfRecord(const CKsarPageInfo& info) const
{
  // Reads the record's own site instead of m_nTemp, so a page can be asked for its scale while
  // another one is current.
  const CKsarOutDrawStd* pSet = GetSet();
  const LONG nTemp = info.m_nTemp < 0 ? 0 : info.m_nTemp;
  return pSet && pSet->m_pOptionStd ? pSet->m_pOptionStd->GetDrawingOption(nTemp) : nullptr;
}

std::pair<double, double> CKsarPageDanmyun::ConfiguredScales(const CKsarPageInfo& info) const
{
  const COutDrawingOptionData* pOpt = OptionOfRecord(info);
  const double S0 = SectionScaleOfKind(pOpt, kSectionScaleSheet, kSectionScaleNoRecord);
  // Every kind but the design section takes the earthwork scale.
  const double p0 = SectionScaleOfKind(
      pOpt, info.m_nKind == kKindDesignSection ? kSectionScaleFigure : kSectionScaleTogong, S0);
  return {S0, p0};
}

double CKsarPageDanmyun::GetSheetScale(const CKsarPageInfo& info) const
{
  CKsarOutDrawStd* pSet = GetSet();
  const LONG nTemp = info.m_nTemp < 0 ? 0 : info.m_nTemp;
  const auto [S0, p0] = ConfiguredScales(info);
  // The option test comes first because it also fails without a set, which keeps the pSet accesses
  // after it from a null pointer.
  if (!OptionOfRecord(info) || !pSet->m_pDataStd || !pSet->m_pDataStd->GetTempObj(nTemp) ||
      (info.m_nKind != kKindDesignSection && info.m_nKind != kKindTogong))
    return S0;
  // A sheet of figures is drawn at its figures' scale, so that its title block, the drawing list and
  // the figures' titles say the same. The page is measured by a copy of this part, which leaves the
  // part's state and the set's drawing context as they were.
  return m_fitted.Get(*pSet, info, S0, p0,
                      [&](CMeasuredFigure& last)
                      {
                        // Fitting an earthwork sheet overwrites m_rcSheet, m_dSheetScale and
                        // m_dScale, which DrawSheet has partly set when it asks for the scale.
                        CKsarPageDanmyun probe(*this);
                        // MeasureFigureScale uses the option and the site without a null test, so
                        // the probe needs the index checked above, with a negative one already
                        // turned into 0.
                        probe.m_nTemp = nTemp;
                        const CKsarOutDrawStd::CMeasuringContext context(*pSet);
                        return probe.MeasureFigureScale(info, S0, last);
                      });
}

bool CKsarPageDanmyun::PutMeasuredFigure(const CKsarPageInfo& info, CSkedra& figure) const
{
  CKsarOutDrawStd* pSet = GetSet();
  if (!pSet)
    return false;
  const auto [S0, p0] = ConfiguredScales(info);
  // Looked up with the same S0 and p0 that GetSheetScale measured under; m_dSheetScale must
  // already be the page's scale.
  return m_fitted.PutFigure(*pSet, info, S0, p0, m_dSheetScale, figure).has_value();
}

std::optional<CMeasuredFigure> CKsarPageDanmyun::TakeMeasuredFigure(const CKsarPageInfo& info) const
{
  CKsarOutDrawStd* pSet = GetSet();
  if (!pSet)
    return std::nullopt;
  const auto [S0, p0] = ConfiguredScales(info);
  return m_fitted.TakeFigure(*pSet, info, S0, p0, m_dSheetScale);
}

// When the page draws no figure, S0 comes back and last stays untouched.
double CKsarPageDanmyun::MeasureFigureScale(const CKsarPageInfo& info, double S0, CMeasuredFigure& last)
{
  const COutDrawingOptionData& opt = *GetOption();
  if (info.m_nKind == kKindDesignSection)
    return (opt.m_dwSection & kSectionFigure) && GetSite()->GetDesingSec(info.m_nIndex)
               ? FitDesignFigureScale(info.m_nIndex, last)
               : S0;
  return (opt.m_dwSection & kSectionTogong) ? FitTogongSheetScale(info.m_nIndex, last) : S0;
}

void CKsarPageDanmyun::DrawBody(CSkedra& page, const CKsarPageInfo& info)
{
  // The extent has to be calculated before GetExtRect reads it, while the page holds nothing of
  // the body yet.
  page.SetCalcExtRect();
  DrawSheet(&page, page.GetExtRect(), info.m_nSubPage);
}

void CKsarPageDanmyun::DrawSheet(CSkedra* pSheet, const CDRect& rcSheet, LONG)
{
  const CKsarPageInfo* pInfo = GetDrawRecord();
  CKsarObj* pSite = GetSite();
  if (!pSheet || !pInfo || !pSite)
    return;
  m_rcSheet = rcSheet;
  GetScaleByKind(kSectionScaleSheet); // the configured sheet scale is the page scale
  // Set before any piece is drawn, since the paper offsets are multiplied by it; it can be larger
  // than the configured scale.
  m_dSheetScale = GetSheetScale(*pInfo);
  // Notes the site already has are kept.
  if (pSite->m_arrDrawingNote.GetSize() == 0)
    pSite->SetDrawingNote();
  const COutDrawingOptionData* pOpt = GetOption();
  // The design sheet tests its option bits piece by piece; the earthwork bit is tested here
  // because DrawTogongSheet does not look at it.
  if (pInfo->m_nKind == kKindDesignSection)
    DrawDesignSectionSheet(*pSheet, pInfo->m_nIndex);
  else if (pInfo->m_nKind == kKindTogong && pOpt && (pOpt->m_dwSection & kSectionTogong))
    DrawTogongSheet(pSheet, rcSheet, pInfo->m_nIndex);
}
