// The generator's run over one analysed side: results reread, checks rerun, the chapter plan made
// and every planned sheet formatted, named and written.
#include "Generator/OutDesignReport.h"
#include "Generator/PrintedWidth.h"
#include "Generator/ReportPageSetup.h"

#include "Root/KsarOutDesignStd.h"
#include "Root/OutDesignItemList.h"

#include "Catalogue/KsarDBDefault.h"
#include "Control/XLControl.h"
#include "Deck/KsarCalcBearingBeam.h"
#include "Deck/KsarCalcBokgong.h"
#include "Deck/KsarCalcBokgongMid.h"
#include "Deck/KsarCalcJuHyeung.h"
#include "Driver/KsarCalcStd.h"
#include "Fem/KsarSectionFem.h"
#include "Markup/XLFormatText.h"
#include "PaperColours.h"
#include "PelmoOptionStd.h"
#include "Model/TDM_Manager.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Section/AnalysisFileName.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunRegularLinning.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Support/KsarCalcAnchor.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcRockBolt.h"
#include "Support/KsarCalcTieCable.h"
#include "Wall/KsarRetainingWall.h"
#include "Workbook/SheetWorkbook.h"

#include "InputDocument.h"

namespace
{
constexpr LONG kLastFormattedRow = 0xFFFF;
constexpr LONG kChapterFontSize = 9;
constexpr LONG kTitleFontSize = 13;
constexpr LONG kListingRowHeight = 8;
constexpr LONG kListingFontSize = 6;
constexpr double kListingFirstRowHeight = 15.0;
const char* const kTemplateFile = "DravoExcelBase.dll";
const char* const kTemplateSheet = "Title";

CString ReadStatusText(TDMReadStatus status)
{
  switch (status)
  {
  case TDMReadStatus::Read:
    return "읽음";
  case TDMReadStatus::MissingFile:
    return "파일이 없습니다";
  case TDMReadStatus::Malformed:
    return "파일이 손상되었습니다";
  case TDMReadStatus::StageMismatch:
    return "시공단계가 모델과 다릅니다";
  case TDMReadStatus::SupportMismatch:
    return "지보재가 모델과 다릅니다";
  case TDMReadStatus::AnalysisFailed:
    return "해석이 실패했습니다";
  }
  return CString();
}

// The sheet's default row height, the writer's height of a chapter row.
LONG ChapterRowHeight(CXLControl& control)
{
  const CSheetWorkbook* book = control.GetWorkbook();
  const CSheetData* sheet = book ? book->GetActiveSheet() : nullptr;
  return sheet ? static_cast<LONG>(sheet->GetDefaultRowHeight()) : 15;
}

// The size (points) at which a cover title fits the printed width: dSize, or smaller for a long one.
double CoverTitleSize(const CString& strTitle, double dSize)
{
  return FittingSize(strTitle, dSize, (kReportLastColumn + 1) * kReportColumnPoints * 0.9);
}

template <class T> std::vector<LONG> IndicesOfDeck(const CObArray& arr, const CString& strDeck)
{
  std::vector<LONG> out;
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    if (const T* p = static_cast<const T*>(arr[i]); p && p->m_strLinning == strDeck)
      out.push_back(static_cast<LONG>(i));
  return out;
}
} // namespace

CChapterPlanInput COutDesignReport::ReadPlanInput(LONG nSide) const
{
  CChapterPlanInput in;
  for (int i = 0; i < kDesignItemCount; ++i)
    in.bItem[i] = m_pStd->m_pItemList->GetItemCheck(i);
  in.bAppendix = m_pStd->IsAppendix();
  in.nProgram = m_pStd->m_pDataStd->m_nAnalysisProgram;
  CKsarObj* pSite = m_pStd->GetTempObj();
  const CKsarCalcStd* pCalc = m_pStd->m_pCalcStd;
  const CKsarMapSoilAnalysis* pSection = pSite ? pSite->GetAnalysisByElas(nSide) : nullptr;
  const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  if (!pSite || !pCalc || !pDanmyun)
    return in;
  const CTDM_Manager* pResult = pSite->GetSoilTDMManager(nSide, m_bConstruction);
  in.bResults = pResult && pResult->m_bResult;

  in.bDeckDesign = pDanmyun->HasLinning() && pDanmyun->m_nDesignBokgong1 != 0;
  for (INT_PTR r = 0; r < pDanmyun->GetRegularLinningSize(); ++r)
  {
    const CKsarDanmyunRegularLinning* pRecord = pDanmyun->GetRegularLinning(static_cast<LONG>(r));
    if (!pRecord || !pSite->GetLining(pRecord->m_strLinningKey))
      continue;
    CChapterPlanInput::CDeck deck;
    const CString& strKey = pRecord->m_strLinningKey;
    deck.arrPlate = IndicesOfDeck<CKsarCalcBokgong>(pCalc->m_arrCalcBokgong, strKey);
    if (pDanmyun->m_nDesignBokgong2 != 0)
      deck.arrGirder = IndicesOfDeck<CKsarCalcJuHyeung>(pCalc->m_arrCalcJuHyeung, strKey);
    deck.arrBearing = IndicesOfDeck<CKsarCalcBearingBeam>(pCalc->m_arrCalcBearingBeam, strKey);
    deck.arrMidPile = IndicesOfDeck<CKsarCalcBokgongMid>(pCalc->m_arrCalcBokgongMid, strKey);
    in.arrDeck.push_back(deck);
  }

  const CKsarAnalysisSoilInfo* pInfo = pSite->GetAnalysisSoilInfoByAna(nSide);
  const CKsarRetainingWall* pWall = pInfo ? pSite->GetRetainingWall(pInfo->GetGUID()) : nullptr;
  if (pWall)
  {
    const CKsarDBRetainingWall* pTop = pWall->GetDBDataBit(pWall->GetBitKeyOfTopElev());
    in.nTopWallType = pTop ? pTop->m_nWallKind : -1;
    CStringArray arrKey;
    pCalc->GetSortBitKeyArrayByOutput(arrKey);
    for (INT_PTR i = 0; i < arrKey.GetSize(); ++i)
      if (const CKsarDBRetainingWall* pBit = pWall->GetDBDataBit(arrKey[i]))
        in.arrBit.push_back({arrKey[i], pBit->m_nWallKind});
  }

  if (const CKsarCalcDanmyeon* pSupport = pCalc->m_pCalcDanmyeon.get())
  {
    in.nStrut = pSupport->GetStrutCalcSize();
    in.nRaker = pSupport->GetRakerCalcSize();
    in.nRakerBlock = pSupport->GetRakerBlockCalcSize();
    in.nSoilNail = pSupport->GetSoilNailCalcSize();
    in.bAnchor = pSupport->m_pCalcAnchor && pSupport->m_pCalcAnchor->GetLevelSize() > 0;
    in.bRockBolt = pSupport->m_pCalcRockBolt && pSupport->m_pCalcRockBolt->GetLevelSize() > 0;
    in.bTieCable = pSupport->m_pCalcTieCable && pSupport->m_pCalcTieCable->GetLevelSize() > 0;
  }
  in.nMidPile = static_cast<LONG>(pCalc->m_arrCalcMidPile.GetSize());
  return in;
}

EDesignReportResult COutDesignReport::MakeDesignReport(CXLControl* pControl, LONG nSection, LONG nSide)
{
  m_plan.clear();
  CKsarObj* pSite = m_pStd->GetTempObj();
  CKsarDataStd* pRoot = m_pStd->m_pDataStd;
  CKsarCalcStd* pCalc = m_pStd->m_pCalcStd;
  CKsarMapSoilAnalysis* pSection = pSite ? pSite->GetAnalysisByElas(nSide) : nullptr;
  const CString strLabel = m_pStd->GetAnalysisString(nSide);
  if (!pControl || !pRoot || !pCalc || !pSection)
  {
    CString strText;
    strText.Format("해석 결과가 없는 단면입니다: %s", strLabel.str());
    AddMessage(strText);
    return EDesignReportResult::NotWritten;
  }

  // The checks and figures of a workbook look sections up by the thousand: one read transaction of
  // the section database serves them all.
  CKsarDBDefault* pCatalogue = pCalc->GetDBDefault();
  const CDBReadSession readSession(pCatalogue ? &pCatalogue->m_DBControl : nullptr);
  // The side's results are read again exactly as the analysis run left them, then every check reruns.
  pCalc->PointAt(pRoot, m_pStd->m_nTmpObj, nSide);
  m_bConstruction = CKsarCalcStd::UseConstruction(*pRoot, *pSite, nSide);
  CTDM_Manager* pResult = pSite->GetSoilTDMManager(nSide, m_bConstruction);
  const CString strOut = GetListingPath(nSide, static_cast<int>(AnalysisFileKind::Output));
  if (!pResult)
  {
    CString strText;
    strText.Format("해석 결과 파일을 읽을 수 없습니다: %s (%s)", strOut.str(), "해석 모델이 없습니다");
    AddMessage(strText);
    return EDesignReportResult::NotWritten;
  }
  pResult->SetSolver(pRoot->m_nAnalysisProgram);
  // A project opened again keeps no analysis model: it is built as the run built it, so that the
  // reader knows the stages that carry the embedment check and the settlement.
  if (pResult->m_arrStepDAVOR.GetSize() == 0 && pCalc->m_pSectionFem)
    pCalc->m_pSectionFem->BuildInputModel(m_bConstruction ? 1 : 0);
  const TDMReadStatus status = pResult->ReadOutput(strOut, FALSE);
  if (status != TDMReadStatus::Read || !pResult->m_bResult)
  {
    CString strText;
    strText.Format("해석 결과 파일을 읽을 수 없습니다: %s (%s)", strOut.str(), ReadStatusText(status).str());
    AddMessage(strText);
    for (INT_PTR i = 0; i < pResult->m_ReadReport.m_arrMessage.GetSize(); ++i)
      AddMessage(pResult->m_ReadReport.m_arrMessage[i]);
    return EDesignReportResult::NotWritten;
  }
  pCalc->CalculateAll(0);

  m_plan = MakeChapterPlan(ReadPlanInput(nSide));
  if (m_plan.empty())
  {
    AddMessage("출력할 항목이 없습니다.");
    return EDesignReportResult::NotWritten;
  }
  // The figures print as a calculation book is copied and filed: black lines and texts, solid areas
  // in light greys, never the screen's colours.
  CRenderOptions render = MakePaperRenderOptions(
      m_pStd->m_pOptionStd ? m_pStd->m_pOptionStd->GetPrintSettings() : CPrintSettings());
  render.bMonochrome = true;
  render.bGreyFills = true;
  pControl->SetRenderOptions(render);
  // Exactly the planned sheets.
  while (pControl->GetSheetsu() < static_cast<int>(m_plan.size()))
    pControl->AddSheet();

  const LONG nSteps = static_cast<LONG>(m_plan.size());
  for (LONG i = 0; i < nSteps; ++i)
  {
    if (m_fnAbort && m_fnAbort())
      return EDesignReportResult::Cancelled;
    CDesignChapter& chapter = m_plan[static_cast<std::size_t>(i)];
    if (m_fnProgress)
    {
      CString strStatus;
      strStatus.Format("[ %s ] %s 출력중...", strLabel.str(), chapter.strStatus.str());
      m_fnProgress(static_cast<LONG>(static_cast<LONGLONG>(i) * m_nProgressRange / nSteps), strStatus);
    }
    pControl->SetActiveSheet(static_cast<int>(i) + 1);
    const BOOL bListing = chapter.item == EDesignItem::InputList || chapter.item == EDesignItem::OutList ||
                          chapter.item == EDesignItem::TotList;
    if (bListing)
    {
      m_pStd->SetExcelFormat(pControl, 0, kLastFormattedRow, kListingRowHeight, kListingFontSize, TRUE);
      pControl->SetCellHeight(0, 0, kListingFirstRowHeight);
    }
    else
    {
      const BOOL bTitle = chapter.item == EDesignItem::Cover || chapter.item == EDesignItem::Contents;
      m_pStd->SetExcelFormat(pControl, 0, kLastFormattedRow, ChapterRowHeight(*pControl),
                             bTitle ? kTitleFontSize : kChapterFontSize, TRUE);
    }
    pControl->SetSheetName(chapter.strSheet, 100);
    WriteChapter(pControl, nSection, nSide, chapter);
    SetChapterPages(*pControl, kReportLastColumn, chapter.item == EDesignItem::Cover);
  }
  if (m_fnProgress)
    m_fnProgress(m_nProgressRange, CString());
  CXLFormatText(pControl, 0, 0).DeleteAddressMap();
  return EDesignReportResult::Written;
}

void COutDesignReport::WriteChapter(CXLControl* pControl, LONG nSection, LONG nSide, CDesignChapter& chapter)
{
  const LONG n = chapter.nNumber;
  switch (chapter.item)
  {
  case EDesignItem::Cover:
    return WriteCover(pControl, nSection, nSide);
  case EDesignItem::Contents:
    return WriteContents(pControl, nSection, nSide);
  case EDesignItem::Conditions:
    return WriteConditions(pControl, nSection, nSide, n);
  case EDesignItem::Assumptions:
    return WriteAssumptions(pControl, nSection, nSide, n);
  case EDesignItem::Summary:
    return WriteSummary(pControl, nSection, nSide, n);
  case EDesignItem::SectionForce:
    return WriteSectionForce(pControl, nSection, nSide, n);
  case EDesignItem::InputList:
    return WriteInputList(pControl, nSection, nSide, n, chapter.bAppendix);
  case EDesignItem::OutList:
    return WriteOutList(pControl, nSection, nSide, n, chapter.bAppendix);
  case EDesignItem::TotList:
    return WriteTotList(pControl, nSection, nSide, n, chapter.bAppendix);
  case EDesignItem::Settle:
    return WriteSettle(pControl, nSection, nSide, n);
  case EDesignItem::Heaving:
    return WriteHeaving(pControl, nSection, nSide, n);
  case EDesignItem::Boiling:
    return WriteBoiling(pControl, nSection, nSide, n);
  case EDesignItem::Deck:
  case EDesignItem::Wall:
  case EDesignItem::Support:
  case EDesignItem::WaleContinuous:
  case EDesignItem::WaleSimple:
    return WriteMemberChapter(pControl, nSection, nSide, chapter);
  }
}

void COutDesignReport::OpenText(CXLControl* pControl, std::unique_ptr<CXLFormatText>& pText) const
{
  pText = std::make_unique<CXLFormatText>(pControl, 0, 0);
  pText->SetRowPerPage(static_cast<int>(m_pStd->m_pDataStd->m_nReportRowsPerPage));
  pText->SetExcelFileName(kTemplateFile);
  pText->SetExcelFileSheetName(kTemplateSheet);
}

CString COutDesignReport::GetWallTitle(LONG nSide) const
{
  const CKsarObj* pSite = m_pStd->GetTempObj();
  CString strTitle;
  strTitle.Format("%s-흙막이벽%d", MarkupLiteral(pSite ? pSite->GetName() : CString()).str(),
                  (pSite ? pSite->GetAnalysisSoilInfoIndex(nSide) : 0) + 1);
  return strTitle;
}

CString COutDesignReport::GetSectionName(LONG nSide) const
{
  const CKsarObj* pSite = m_pStd->GetTempObj();
  const CKsarMapSoilAnalysis* pSection = pSite ? pSite->GetAnalysisByElas(nSide) : nullptr;
  return MarkupLiteral(pSection ? pSection->m_strSectionName : CString());
}

CString COutDesignReport::GetListingPath(LONG nSide, int nKind) const
{
  const CKsarObj* pSite = m_pStd->GetTempObj();
  const CKsarMapSoilAnalysis* pSection = pSite ? pSite->GetAnalysisByElas(nSide) : nullptr;
  const CString strProject = m_pStd->m_pDoc ? m_pStd->m_pDoc->GetPathName() : CString();
  return GetAnalysisFileName(strProject, pSite, pSite ? pSite->GetIdxAnalysis(pSection) : 0,
                             pSite ? pSite->GetAnalysisSoilInfoIndex(nSide) : 0,
                             static_cast<AnalysisFileKind>(nKind), m_bConstruction);
}

void COutDesignReport::InsertTemplatePicture(CXLControl* pControl, LONG nRow, LONG nCol,
                                             const CString& strSheet, const CString& strPicture)
{
  if (!pControl)
    return;
  CXLControl base(0);
  if (!base.OpenXL(kTemplateFile, CString()) || !base.SetActiveSheet(strSheet))
  {
    // The template is built in; a failure still leaves a trace in the report workbook.
    pControl->CopyPicture(nullptr, strPicture, pControl->GetCellStr(nRow, nCol));
    return;
  }
  pControl->CopyPicture(&base, strPicture, pControl->GetCellStr(nRow, nCol));
  base.QuitXL();
}

void COutDesignReport::WriteCover(CXLControl* pControl, LONG, LONG nSide)
{
  const CKsarObj* pSite = m_pStd->GetTempObj();
  m_nRow = 4;
  const CKsarMapSoilAnalysis* pSection = pSite ? pSite->GetAnalysisByElas(nSide) : nullptr;
  CString strText;
  strText.Format("%s 가시설 구조계산서", pSection ? pSection->m_strSectionName.str() : "");
  pControl->SetMergeCell(m_nRow, 0, m_nRow + 3, kReportLastColumn);
  pControl->SetFonts(m_nRow, 0, m_nRow + 3, kReportLastColumn, CoverTitleSize(strText, 27.0), "굴림체", 1, 1);
  pControl->SetHoriAlign(m_nRow, 0, m_nRow + 3, kReportLastColumn, 6);
  // Cell texts, not mark-up: the leading "'" keeps a name that reads as a number a text.
  pControl->SetXL(m_nRow, 0, "'" + strText, 0);
  m_nRow = 9;
  strText.Format("흙막이벽%d", (pSite ? pSite->GetAnalysisSoilInfoIndex(nSide) : 0) + 1);
  pControl->SetMergeCell(m_nRow, 0, m_nRow + 1, kReportLastColumn);
  pControl->SetFonts(m_nRow, 0, m_nRow + 1, kReportLastColumn, CoverTitleSize(strText, 18.0), "굴림체", 1, 1);
  pControl->SetHoriAlign(m_nRow, 0, m_nRow + 1, kReportLastColumn, 6);
  pControl->SetXL(m_nRow, 0, strText, 0);

  std::unique_ptr<CXLFormatText> pText;
  OpenText(pControl, pText);
  pText->GoPosition(20, 3);
  pText->m_nSize = 13;
  pText->AddFormatText("$a▣ 가시설 명칭 : %s$n$n", MarkupLiteral(pSite ? pSite->GetName() : CString()));
  pText->AddFormatText("$a▣ 세 부 사 항 : %s$n$n",
                       MarkupLiteral(pSite ? pSite->GetDescription() : CString()));
}
