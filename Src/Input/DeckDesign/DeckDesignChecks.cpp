// The deck design page's calculation and row verdicts.
#include "DeckDesign/DeckDesignChecks.h"

#include "Deck/KsarCalcBokgong.h"
#include "Deck/KsarCalcJuHyeung.h"
#include "Deck/KsarLinning.h"
#include "Driver/KsarCalcStd.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"

namespace
{
// Any result other than exactly "OK" counts as failed. The compared text is the check's own, not
// the displayed "O.k".
CString VerdictOf(const CString& strResult)
{
  return strResult == "OK" ? kDeckVerdictOK : kDeckVerdictNG;
}
} // namespace

// The driver is pointed at an analysed side, not at a design section, so the section is first
// mapped to a side. Every test comes before the driver is touched: on FALSE it keeps its earlier
// pointers and results.
BOOL CalculateDeckDesignSection(CKsarCalcStd& calc, const CDeckDesignContext& context, LONG nSection)
{
  CKsarObj* pSite = context.pRoot ? context.pRoot->GetTempObj(context.nSite) : nullptr;
  if (!pSite || !pSite->GetDesingSec(nSection))
    return FALSE;
  const LONG nSide = pSite->GetAnalysisIndexOfDesignSec(nSection);
  if (nSide < 0)
    return FALSE;
  calc.m_pDBDataStd = context.pDB;
  calc.m_pOptionStd = context.pOption;
  calc.PointAt(context.pRoot, context.nSite, nSide);
  calc.CalculateAll(1);
  return TRUE;
}

// Follows site, section, record and deck, each null once the one before is, then picks the row's
// check out of the driver's arrays. Only the last section is remembered, so rows should come
// grouped: sections 0, 0, 1 cost two calculations, 0, 1, 0 cost three.
CString CDeckDesignChecks::GetVerdict(LONG nSection, BOOL bPlate, LONG nRecord, LONG nGirder)
{
  const CKsarObj* pSite = m_context.pRoot ? m_context.pRoot->GetTempObj(m_context.nSite) : nullptr;
  const CKsarMapSoilAnalysis* pSection = pSite ? pSite->GetDesingSec(nSection) : nullptr;
  const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  const CKsarDanmyunRegularLinning* pRecord = pDanmyun ? pDanmyun->GetRegularLinning(nRecord) : nullptr;
  const CKsarLinning* pDeck = pRecord ? pSite->GetLining(pRecord->m_strLinningKey) : nullptr;
  if (!pDeck || !pSection->m_nSetting1)
    return kDeckVerdictNone;
  if (m_nCalculated != nSection)
  {
    // Noted before the outcome is known, so a section that cannot be calculated is not tried again
    // for each of its rows.
    m_nCalculated = nSection;
    m_bHeld = CalculateDeckDesignSection(m_calc, m_context, nSection);
  }
  if (!m_bHeld)
    return kDeckVerdictNone;
  if (bPlate)
  {
    // Plate checks are indexed directly by the deck record's number; girder checks below are
    // searched by deck key and girder number.
    if (nRecord >= m_calc.m_arrCalcBokgong.GetSize())
      return kDeckVerdictNone;
    return VerdictOf(static_cast<const CKsarCalcBokgong*>(m_calc.m_arrCalcBokgong[nRecord])->m_strResult);
  }
  for (INT_PTR i = 0; i < m_calc.m_arrCalcJuHyeung.GetSize(); ++i)
  {
    const auto* pCheck = static_cast<const CKsarCalcJuHyeung*>(m_calc.m_arrCalcJuHyeung[i]);
    if (pCheck->m_strLinning == pDeck->GetKey() && pCheck->m_nGirder == nGirder)
      return VerdictOf(pCheck->m_strResult);
  }
  return kDeckVerdictNone;
}
