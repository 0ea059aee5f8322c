// The conventions every member chapter shares: the look-ups of the side, the section heading, the
// missing-data line and the report canvas of a member figure.
#include "Chapters/OutDesignWriter.h"
#include "Generator/ReportFigure.h"

#include "Root/KsarOutDesignStd.h"

#include "Driver/KsarCalcStd.h"
#include "Entry/KsarDBDrawStd.h"
#include "Markup/XLFormatText.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Site/KsarObj.h"
#include "Skedra/Skedra.h"
#include "Support/KsarCalcStrut.h"
#include "Text/CalcJudge.h"
#include "Wall/KsarCalcSoilWall.h"
#include "Wall/KsarRetainingWall.h"

// Null without a report object. The look-ups below pass that null on, so a chapter has to test
// only the last result it needs.
CKsarObj* COutDesignWriter::Site() const
{
  return m_pStd ? m_pStd->GetTempObj() : nullptr;
}

const CKsarAnalysisSoilInfo* COutDesignWriter::SoilInfo(LONG nAnaly) const
{
  const CKsarObj* pSite = Site();
  return pSite ? pSite->GetAnalysisSoilInfoByAna(nAnaly) : nullptr;
}

CKsarRetainingWall* COutDesignWriter::Wall(LONG nAnaly) const
{
  const CKsarAnalysisSoilInfo* pInfo = SoilInfo(nAnaly);
  // Site() needs no test here, because a record can have come only from an existing site. The wall
  // is found by the record's GUID, not by the analysis number.
  return pInfo ? Site()->GetRetainingWall(pInfo->GetGUID()) : nullptr;
}

// Works in two steps: the key must be among the driver's output keys, and only then is the part
// list searched for it.
CKsarCalcSoilWall* COutDesignWriter::SoilWallOfKey(const CString& strKey, LONG nWallType) const
{
  if (!m_pCalcStd)
    return nullptr;
  CStringArray arrKey;
  m_pCalcStd->GetSortBitKeyArrayByOutput(arrKey);
  BOOL bReported = FALSE;
  for (INT_PTR i = 0; i < arrKey.GetSize(); ++i)
    bReported = bReported || arrKey[i] == strKey;
  if (!bReported)
    return nullptr;
  for (INT_PTR i = 0; i < m_pCalcStd->m_arrCalcSoilWall.GetSize(); ++i)
  {
    auto* pPart = static_cast<CKsarCalcSoilWall*>(m_pCalcStd->m_arrCalcSoilWall[i]);
    // The first part with the key decides. If its wall type differs the answer is null, and later
    // parts with the same key are not tried.
    if (pPart && pPart->m_strBitKey == strKey)
      return pPart->GetWallType() == nWallType ? pPart : nullptr;
  }
  return nullptr;
}

void COutDesignWriter::Section(CXLFormatText& text, LONG nCol, LONG nChapter, LONG nSection,
                               const char* szTitle, const char* szTail)
{
  text.GoPosition(-1, nCol);
  // Chapter 3, section 2, title "Load" and the default tail give "$h$a3.2 Load$n$n". The LONG
  // numbers are cast to int to match %d.
  text.AddFormatText("$h$a%d.%d %s%s", static_cast<int>(nChapter), static_cast<int>(nSection),
                     CString(szTitle), CString(szTail));
}

// Writes at the cursor's present column, so a caller that wants another one must move there first.
void COutDesignWriter::WriteMissingData(CXLFormatText& text)
{
  text.AddText("$h부재 제원을 찾을 수 없어 검토하지 않았습니다.$n");
}

void COutDesignWriter::InsertFigure(CXLFormatText& text, double dScale, double dLTScale, LONG nRows,
                                    int nColumns,
                                    const std::function<void(CKsarDBDrawStd&, CSkedra&)>& fnDraw) const
{
  // m_pStd is dereferenced without a test, so the writer must have been made with a report object
  // before any figure is placed. The log may be null.
  InsertReportFigure(text, *m_pStd, -1, dScale, dLTScale, nRows, nColumns, fnDraw, m_pFigureLog);
}

void COutDesignWriter::AddVerdictsOfStrut(const CKsarCalcStrut& strut)
{
  // A strut that was not checked adds nothing; a checked one always adds two verdicts, bending
  // before axial, and GetVerdicts keeps that order.
  if (!strut.m_bChecked)
    return;
  AddVerdict(CKsarCalcStrut::StressJudge().GetVerdict(strut.IsBendingOk()));
  AddVerdict(CKsarCalcStrut::StressJudge().GetVerdict(strut.IsAxialOk()));
}
