// The design report's entry object: its parts, the chapter-sheet format and the analysed sides.
#include "Root/KsarOutDesignStd.h"

#include "Dialog/OutDesignDlg.h"
#include "Generator/OutDesignReport.h"
#include "Options/OutDesignOptionSheet.h"
#include "Root/OutDesignItemList.h"

#include "Control/XLControl.h"
#include "Driver/KsarCalcStd.h"
#include "Markup/XLFormatText.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"

#include <algorithm>

namespace
{
// clang-format off
// The report items in the order of their switches, all on for a new document.
const char* const kItemNames[kDesignItemCount] = {
    "표지", "목차", "설계조건", "단면가정", "해석결과 요약", "단면력도", "INPUT", "OUTPUT-Out", "OUTPUT-Tot",
    "복공설계", "훍막이벽 설계", "지보재 설계", "띠장 설계_연속보", "띠장 설계_단순보", "침하량 검토", "히빙 검토",
    "보일링 검토"};
// clang-format on

constexpr double kColumnWidth = 2.0; // the report's columns on every supported platform
// Column indices count from 0 and are inclusive: 25 gives 26 columns, 39 gives 40.
constexpr LONG kNarrowLastColumn = kReportLastColumn;
constexpr LONG kWideLastColumn = 39;
} // namespace

// The generator is made last, in the body, so the dialog, the option sheet and both lists already
// exist when it receives this object. The other-option list starts empty.
CKsarOutDesignStd::CKsarOutDesignStd()
    : m_pOutDesignDlg(std::make_unique<COutDesignDlg>()),
      m_pOptionSheet(std::make_unique<COutDesignOptionSheet>("출력 옵션")),
      m_pItemList(std::make_unique<COutDesignItemList>()), m_pEtcList(std::make_unique<COutDesignItemList>())
{
  m_pOptionSheet->m_pStd = this;
  for (const char* szName : kItemNames)
    m_pItemList->AddItem(szName, TRUE);
  m_pOutDesignDlg->m_pStd = this;
  m_pReport = std::make_unique<COutDesignReport>(this);
}

// Defined here, where the owned classes are complete; the header only forward-declares them, and
// unique_ptr needs the full type to delete.
CKsarOutDesignStd::~CKsarOutDesignStd() = default;

void CKsarOutDesignStd::SetExcelFormat(CXLControl* pControl, LONG nFirstRow, LONG nLastRow, LONG nRowHeight,
                                       LONG nFontSize, int bNarrow) const
{
  if (!pControl || !m_pDataStd)
    return;
  const LONG nLastCol = bNarrow ? kNarrowLastColumn : kWideLastColumn;
  const BOOL bDefault = m_pDataStd->m_bDefaultReportFormat != 0;
  const CString strFont = bDefault ? CString("굴림체") : m_pDataStd->m_strReportFont;
  // The switch changes font and size only. The row height stays the caller's in both cases, so a
  // large stored font size does not make the rows taller.
  const double dSize = bDefault ? static_cast<double>(nFontSize) : m_pDataStd->m_dReportFontSize;
  pControl->SetCellWidth(0, nLastCol, kColumnWidth);
  pControl->SetCellHeight(nFirstRow, nLastRow, static_cast<double>(nRowHeight));
  pControl->SetFonts(nFirstRow, 0, nLastRow, nLastCol, dSize, strFont, 1, 0);
  pControl->SetVerAlign(nFirstRow, 0, nLastRow, nLastCol, 2);
  pControl->SetHoriAlign(nFirstRow, 0, nLastRow, nLastCol, 0);
  // The built-in format keeps the workbook's own margins: fixed ones belong to version classes
  // above 6, which this platform never reports.
  if (!bDefault)
  {
    // The stored order differs from the argument order: margins stored as 1, 2, 3, 4 are passed as
    // 3, 4, 1, 2, that is left, right, top, bottom.
    const double* m = m_pDataStd->m_dReportMargin; // top, bottom, left, right
    pControl->SetPrintMargin(m[2], m[3], m[0], m[1]);
  }
  else if (CKsarDataStd::GetWindowVersionType() > 6)
    pControl->SetPrintMargin(1.2, 1.2, 1.9, 1.9);
}

// The side number in the label counts from 1: site "S", section "A" and side index 1 give "S_A-2".
CString CKsarOutDesignStd::GetAnalysisString(LONG n) const
{
  const CKsarObj* pSite = GetTempObj();
  const CKsarMapSoilAnalysis* pSection = pSite ? pSite->GetAnalysisByElas(n) : nullptr;
  if (!pSection)
    return CString();
  CString strLabel;
  strLabel.Format("%s_%s-%d", pSite->GetName().str(), pSection->m_strSectionName.str(),
                  pSite->GetAnalysisSoilInfoIndex(n) + 1);
  return strLabel;
}

LONG CKsarOutDesignStd::GetAnalysis(LONG n) const
{
  const CKsarObj* pSite = GetTempObj();
  const CKsarMapSoilAnalysis* pSection = pSite ? pSite->GetAnalysisByElas(n) : nullptr;
  // A negative index is raised to 0, so a result of 0 can mean the first section as well as no
  // section; callers cannot tell the two apart.
  return pSection ? std::max<LONG>(pSite->GetIdxAnalysis(pSection), 0) : 0;
}

// Walks the design sections in order, two switches each, and counts only those turned on. If
// section 0 has just its second switch on and section 1 has both, then n = 0 gives 1, n = 1 gives
// 0 and n = 2 gives 1.
LONG CKsarOutDesignStd::GetAnalysisType(LONG n) const
{
  const CKsarObj* pSite = GetTempObj();
  if (!pSite || n < 0)
    return 0;
  // Starts one below the first side, because the count is raised before it is compared with n.
  LONG nCount = -1;
  for (LONG i = 0; i < pSite->GetDesignSecSize(); ++i)
  {
    const CKsarMapSoilAnalysis* pSection = pSite->GetDesingSec(i);
    const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
    // A section without a cross-section object skips this loop and adds nothing to the count.
    for (LONG k = 0; pDanmyun && k < 2; ++k)
    {
      const CKsarAnalysisSoilInfo* pInfo = pDanmyun->GetAnalysisSoilInfo(k);
      // The order of the conditions matters: the count is raised only after the side is known to
      // exist and to be analysed.
      if (pInfo && pInfo->m_bAnalysis && ++nCount == n)
        return k;
    }
  }
  // An n beyond the last analysed side ends here with the same 0 as a first switch.
  return 0;
}

CString CKsarOutDesignStd::GetStringUseRebar(const CConcBasic* pConc, int bHighStrength) const
{
  return m_pCalcStd ? m_pCalcStd->GetStringUseRebar(pConc, bHighStrength) : CString();
}

CString CKsarOutDesignStd::GetStringUseShearRebar(const CConcBasic*, int) const
{
  return CString();
}

void CKsarOutDesignStd::SetExcelLoadCombine(CXLFormatText* pText, CKsarObj*, LONG) const
{
  if (pText)
    pText->AddText("$n$n$h");
}

// The side functions above resolve their index through this site, so the same n can name another
// side once m_nTmpObj changes.
CKsarObj* CKsarOutDesignStd::GetTempObj() const
{
  return m_pDataStd ? m_pDataStd->GetTempObj(m_nTmpObj) : nullptr;
}

BOOL CKsarOutDesignStd::IsAppendix() const
{
  return m_pOptionSheet && m_pOptionSheet->GetAppendix();
}
