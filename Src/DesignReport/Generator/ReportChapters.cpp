// The generator's chapter methods: the title of every chapter, the generator's own sections of the
// design conditions, and the calls of the condition writer and of the calculation's report routines.
#include "Generator/OutDesignReport.h"

#include "Chapters/OutDesignWriter.h"
#include "Conditions/OutDesignCondWriter.h"
#include "Root/KsarOutDesignStd.h"

#include "Control/XLControl.h"
#include "Driver/KsarCalcStd.h"
#include "Ground/KsarCalcBoiling.h"
#include "Ground/KsarCalcHeaving.h"
#include "Ground/KsarCalcSettle.h"
#include "Markup/XLFormatText.h"
#include "Root/KsarDataStd.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Summary/KsarCalcSummary.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Model/TDM_Manager.h"

namespace
{
CString Verdict(const char* szName, BOOL bPass)
{
  CString s;
  s.Format("%s %s", szName, bPass ? "O.K" : "N.G");
  return s;
}
} // namespace

void COutDesignReport::WriteConditions(CXLControl* pControl, LONG nSection, LONG nSide, LONG nChapter)
{
  std::unique_ptr<CXLFormatText> pText;
  OpenText(pControl, pText);
  const COutDesignCondWriter writer(m_pStd, m_pStd->m_pCalcStd);
  const int c = static_cast<int>(nChapter);
  pText->AddFormatText("$tb13%d. 설계조건 (%s)$n$n", c, GetWallTitle(nSide));
  pText->GoPosition(-1, 1);
  pText->AddFormatText("$h$a%d.%d 일 반 사 항$n$n", c, 1);
  writer.SetExcelGeneral(pText.get(), nSection, nSide, nChapter, 1, 2);
  pText->GoPosition(-1, 1);
  pText->AddFormatText("$h$a%d.%d 재료의 허용응력$n$n", c, 2);
  writer.SetExcelAllowStress(pText.get(), nSection, nSide, nChapter, 2, 2);
  pText->AddText("$n$h");
  pText->GoPosition(-1, 1);
  pText->AddFormatText("$h$a%d.%d 적용 프로그램$n", c, 3);
  pText->GoPosition(-1, 2);
  // The engine that analyses the decks is the bundled sxr; the heading names it with the deck
  // format it was given.
  if (m_pStd->m_pDataStd->m_nAnalysisProgram == CTDM_Manager::kSolverExcav)
    pText->AddFormatText("$h%d.%d.1 sxr (EXCAV 입력 형식) - 흙막이 탄소성 해석 프로그램 $m+07$n", c, 3);
  else
    pText->AddFormatText("$h%d.%d.1 sxr (DAVOR 입력 형식) - 흙막이 탄소성 해석 프로그램 $m+07$n", c, 3);
  pText->AddText("$n$h");
  pText->GoPosition(-1, 1);
  pText->AddFormatText("$h$a%d.%d 참고문헌$n$n", c, 4);
  pText->GoPosition(-1, 2);
  pText->AddText("$h'- 가설공사표준시방서$m+08 - 한국건설가설 협회(2006)$n");
  pText->AddText("$h'- 도로교설계기준$m+08 - 한국도로교통 협회 (2004년)$n");
  pText->AddText("$h'- 철도설계기준(철도교편)$m+08 - 대 한 토 목 학 회 (2004년)$n");
  pText->AddText("$h'- 철도설계기준 (노반편)$m+08 - 대 한 토 목 학 회 (2004년)$n");
}

void COutDesignReport::WriteAssumptions(CXLControl* pControl, LONG nSection, LONG nSide, LONG nChapter)
{
  std::unique_ptr<CXLFormatText> pText;
  OpenText(pControl, pText);
  const COutDesignCondWriter writer(m_pStd, m_pStd->m_pCalcStd);
  const CKsarObj* pSite = m_pStd->GetTempObj();
  const int c = static_cast<int>(nChapter);
  pText->AddFormatText("$tb13%d. 단면가정 $n$n", c);
  pText->GoPosition(-1, 1);
  CString strSide;
  strSide.Format("흙막이벽%d 검토", (pSite ? pSite->GetAnalysisSoilInfoIndex(nSide) : 0) + 1);
  pText->AddFormatText("$h$a%d.%d 검토단면-$m+04$#03%s$n$n", c, 1, strSide);
  writer.SetExcelSectionFigure(pText.get(), nSection, nSide, nChapter, 1, 1);
  pText->AddText("$n$h");
  pText->AddFormatText("$h$a%d.%d 지반정보$n$n", c, 2);
  writer.SetExcelGroundInfo(pText.get(), nSection, nSide, nChapter, 2, 1);
}

void COutDesignReport::WriteSummary(CXLControl* pControl, LONG, LONG nSide, LONG nChapter)
{
  std::unique_ptr<CXLFormatText> pText;
  OpenText(pControl, pText);
  CKsarCalcStd& calc = *m_pStd->m_pCalcStd;
  const int c = static_cast<int>(nChapter);
  pText->AddFormatText("$tb13%d. 해석 결과 요약 (%s)$n$n", c, GetWallTitle(nSide));
  pText->GoPosition(-1, 1);
  pText->AddFormatText("$h$a%d.%d 부재검토 요약$n$n", c, 1);
  pText->GoPosition(-1, 2);
  pText->AddFormatText("$h$a%d.%d.%d 흙막이벽 $n", c, 1, 1);
  CDesignChapter* pChapter = nullptr;
  for (CDesignChapter& ch : m_plan)
    if (ch.item == EDesignItem::Summary)
      pChapter = &ch;
  if (calc.m_pCalcSummary)
  {
    CString strWall;
    calc.IsStressSoilWall(strWall, 0);
    if (pChapter && !strWall.IsEmpty())
      pChapter->arrVerdict.push_back(strWall);
    // The slurry-wall table belongs to a diaphragm top part.
    BOOL bSlurry = FALSE;
    for (const CDesignChapter& ch : m_plan)
      bSlurry = bSlurry || (ch.kind == EChapterKind::WallBit && ch.nWallType == 5);
    if (bSlurry)
      calc.m_pCalcSummary->WriteSummarySlurryWall(pText.get(), nChapter, 1, 1, 2);
    else
      calc.m_pCalcSummary->WriteSummarySoilWall(pText.get(), nChapter, 1, 1, 2);
  }
  pText->AddText("$h$n$n");
  const CKsarCalcDanmyeon* pSupport = calc.m_pCalcDanmyeon.get();
  const BOOL bSupports =
      pSupport && (pSupport->GetStrutCalcSize() > 0 || pSupport->GetRakerCalcSize() > 0 ||
                   pSupport->m_pCalcAnchor || pSupport->m_pCalcTieCable || pSupport->m_pCalcRockBolt);
  LONG nNext = 2;
  if (bSupports && calc.m_pCalcSummary)
  {
    pText->GoPosition(-1, 2);
    pText->AddFormatText("$h$a%d.%d.%d 지보공 $n", c, 1, 2);
    calc.m_pCalcSummary->WriteSummaryStand(pText.get(), nChapter, 1, 2, 2);
    nNext = 3;
    CString strWale;
    calc.IsStressWale(strWale);
    if (pChapter && !strWale.IsEmpty())
      pChapter->arrVerdict.push_back(strWale);
  }
  pText->AddText("$h$n$n");
  const BOOL bDeck = calc.m_arrCalcBokgong.GetSize() > 0 || calc.m_arrCalcJuHyeung.GetSize() > 0 ||
                     calc.m_arrCalcBearingBeam.GetSize() > 0 || calc.m_arrCalcBokgongMid.GetSize() > 0;
  if (bDeck && calc.m_pCalcSummary)
  {
    pText->GoPosition(-1, 2);
    pText->AddFormatText("$h$a%d.%d.%d 복공 $n", c, 1, static_cast<int>(nNext));
    calc.m_pCalcSummary->WriteSummaryRegularLinning(pText.get(), nChapter, 1, nNext, 2);
  }
}

void COutDesignReport::WriteSectionForce(CXLControl* pControl, LONG nSection, LONG nSide, LONG nChapter)
{
  std::unique_ptr<CXLFormatText> pText;
  OpenText(pControl, pText);
  pText->AddFormatText("$tb13%d. 단면력도 $n$n", static_cast<int>(nChapter));
  pText->GoPosition(-1, 1);
  COutDesignCondWriter(m_pStd, m_pStd->m_pCalcStd)
      .SetExcelSectionForce(pText.get(), nSection, nSide, nChapter, 1, 1);
}

void COutDesignReport::WriteSettle(CXLControl* pControl, LONG, LONG, LONG nChapter)
{
  std::unique_ptr<CXLFormatText> pText;
  OpenText(pControl, pText);
  pText->m_nSize = 9;
  pText->AddFormatText("$tb13%d. 침하량 검토$n$n", static_cast<int>(nChapter));
  pText->GoPosition(-1, 1);
  const CKsarCalcSettle* pSettle = m_pStd->m_pCalcStd->m_pCalcSettle.get();
  if (!pSettle)
    return;
  pSettle->WriteCalcSettle(pText.get(), nChapter, 1, 1);
  for (CDesignChapter& ch : m_plan)
    if (ch.item == EDesignItem::Settle && pSettle->HasResult())
    {
      ch.arrVerdict.push_back(Verdict("각변위", pSettle->IsPassAngular()));
      ch.arrVerdict.push_back(Verdict("침하량", pSettle->IsPassSettlement()));
    }
}

void COutDesignReport::WriteHeaving(CXLControl* pControl, LONG, LONG, LONG nChapter)
{
  std::unique_ptr<CXLFormatText> pText;
  OpenText(pControl, pText);
  pText->m_nSize = 9;
  pText->AddFormatText("$tb13%d. 히빙 검토 (최종 굴착단계)$n$n", static_cast<int>(nChapter));
  pText->GoPosition(-1, 1);
  const CKsarCalcHeaving* pHeaving = m_pStd->m_pCalcStd->m_pCalcHeaving.get();
  if (!pHeaving)
    return;
  pHeaving->WriteCalcHeaving(pText.get(), nChapter, 1, 1);
  for (CDesignChapter& ch : m_plan)
    if (ch.item == EDesignItem::Heaving && pHeaving->IsChecked())
    {
      // A check the chapter did not need records no verdict.
      ch.arrVerdict.push_back(Verdict("지지력", pHeaving->IsPassBearing()));
      if (pHeaving->HasMomentMethod())
        ch.arrVerdict.push_back(Verdict("모멘트", pHeaving->IsPassMoment()));
    }
}

void COutDesignReport::WriteBoiling(CXLControl* pControl, LONG, LONG, LONG nChapter)
{
  std::unique_ptr<CXLFormatText> pText;
  OpenText(pControl, pText);
  pText->m_nSize = 9;
  pText->AddFormatText("$tb13%d. 보일링 검토 (최종 굴착단계)$n$n", static_cast<int>(nChapter));
  pText->GoPosition(-1, 1);
  const CKsarCalcBoiling* pBoiling = m_pStd->m_pCalcStd->m_pCalcBoiling.get();
  if (!pBoiling)
    return;
  pBoiling->WriteCalcBoiling(pText.get(), nChapter, 1, 1);
  for (CDesignChapter& ch : m_plan)
    if (ch.item == EDesignItem::Boiling && pBoiling->IsChecked())
    {
      ch.arrVerdict.push_back(Verdict("Terzaghi", pBoiling->IsPassTerzaghi()));
      ch.arrVerdict.push_back(Verdict("한계동수경사", pBoiling->IsPassGradient()));
    }
}

void COutDesignReport::WriteMemberChapter(CXLControl* pControl, LONG nSection, LONG nSide,
                                          CDesignChapter& chapter)
{
  std::unique_ptr<CXLFormatText> pText;
  OpenText(pControl, pText);
  const int c = static_cast<int>(chapter.nNumber);
  const int k = static_cast<int>(chapter.nIndex) + 1;
  const CString strName = GetSectionName(nSide);
  // The cross-section keeps no vertical-deck layout: the decks are drawn horizontal.
  const BOOL bVertical = FALSE;
  switch (chapter.kind)
  {
  case EChapterKind::DeckPlate:
    pText->AddFormatText("$tb13%d. 복공판%d 설계 (%s)$n$n", c, k, strName);
    break;
  case EChapterKind::MainGirder:
    pText->AddFormatText("$tb13%d. 주형보%d 설계 (%s)$n", c, k, strName);
    break;
  case EChapterKind::BearingBeam:
    InsertTemplatePicture(pControl, 3, 1, "Title", bVertical ? "Bearing_Beam_Ver" : "Bearing_Beam_Hor");
    pText->AddFormatText("$tb13%d. 주형받침보%d 설계 (%s)$n$n", c, static_cast<int>(chapter.nRunning),
                         strName);
    break;
  case EChapterKind::DeckMidPile:
    InsertTemplatePicture(pControl, 3, 1, "Title", bVertical ? "Bokgong_Mid_Ver" : "Bokgong_Mid_Hor");
    pText->AddFormatText("$tb13%d. 복공용 중간파일 설계 %d (%s)$n$n", c, k, strName);
    break;
  case EChapterKind::Strut:
    pText->AddFormatText("$tb13%d. 버팀보 설계%2d (%s)$n$n", c, k, strName);
    break;
  case EChapterKind::Anchor:
    pText->AddFormatText("$tb13%d. 앵커 설계 (%s)$n$n", c, strName);
    break;
  case EChapterKind::Raker:
    pText->AddFormatText("$tb13%d. 레이커 설계%2d (%s)$n$n", c, k, strName);
    break;
  case EChapterKind::RakerBlock:
    pText->AddFormatText("$tb13%d. 받침블럭 설계%2d (%s)$n$n", c, k, strName);
    break;
  case EChapterKind::RockBolt:
    pText->AddFormatText("$tb13%d. 록볼트 설계 (%s)$n$n", c, strName);
    break;
  case EChapterKind::TieCable:
    pText->AddFormatText("$tb13%d. 타이케이블 설계 (%s)$n$n", c, strName);
    break;
  case EChapterKind::SoilNail:
    pText->AddFormatText("$tb13%d. 소일네일 설계%2d (%s)$n$n", c, k, strName);
    break;
  case EChapterKind::MidPile:
    pText->AddFormatText("$tb13%d. 중간파일 설계 %d (%s)$n$n", c, k, strName);
    break;
  case EChapterKind::SidePile:
    pText->AddFormatText("$tb13%d. 측면말뚝 설계 (%s)$n$n", c, strName);
    break;
  case EChapterKind::WallBit:
  {
    static const char* const kWall[7] = {
        "$tb13%d. 토류판 설계 (%s)$n$n",   "$tb13%d. 토류벽 설계 (%s)$n$n",
        "$tb13%d. 숏크리트 설계 (%s)$n$n", "$tb13%d. C.I.P 설계 (%s)$n$n",
        "$tb13%d. S.C.W 설계 (%s)$n$n",    "$tb13%d. Slurry Wall 설계 (%s)$n$n",
        "$tb13%d. SheetPile 설계 (%s)$n$n"};
    if (chapter.nWallType >= 0 && chapter.nWallType <= 6)
      pText->AddFormatText(CString(kWall[chapter.nWallType]), c, strName);
    if (chapter.nWallType == 2)
      pText->AddText("$h현재 작업중입니다.");
    break;
  }
  case EChapterKind::Whole:
    if (chapter.item == EDesignItem::WaleContinuous || chapter.item == EDesignItem::WaleSimple)
      pText->AddFormatText("$tb13%d. 띠장 설계_%s (%s)$n$n", c,
                           chapter.item == EDesignItem::WaleContinuous ? "연속보" : "단순보", strName);
    break;
  }
  pText->GoPosition(-1, 1);
  COutDesignWriter writer(m_pStd, m_pStd->m_pCalcStd);
  WriteMemberBody(writer, pText.get(), nSection, nSide, chapter, bVertical);
  chapter.arrVerdict = writer.GetVerdicts();
}

void COutDesignReport::WriteMemberBody(COutDesignWriter& writer, CXLFormatText* pText, LONG nSection,
                                       LONG nSide, const CDesignChapter& chapter, BOOL bVertical)
{
  const LONG c = chapter.nNumber;
  const LONG i = chapter.nIndex;
  switch (chapter.kind)
  {
  case EChapterKind::DeckPlate:
    return writer.SetExcelDeckPlate(pText, nSection, nSide, c, 1, 1, i);
  case EChapterKind::MainGirder:
    return writer.SetExcelMainGirder(pText, nSection, nSide, c, 1, 1, i, bVertical);
  case EChapterKind::BearingBeam:
    return writer.SetExcelBearingBeam(pText, nSection, nSide, c, 1, 1, i);
  case EChapterKind::DeckMidPile:
    return writer.SetExcelDeckMidPile(pText, nSection, nSide, c, 1, 1, i);
  case EChapterKind::Strut:
    return writer.SetExcelStrut(pText, nSection, nSide, c, 1, 1, i);
  case EChapterKind::Anchor:
    return writer.SetExcelAnchor(pText, nSection, nSide, c, 1, 1);
  case EChapterKind::Raker:
    return writer.SetExcelRaker(pText, nSection, nSide, c, 1, 1, i);
  case EChapterKind::RakerBlock:
    return writer.SetExcelRakerBlock(pText, nSection, nSide, c, 1, 1, i);
  case EChapterKind::RockBolt:
    return writer.SetExcelRockBolt(pText, nSection, nSide, c, 1, 1);
  case EChapterKind::TieCable:
    return writer.SetExcelTieCable(pText, nSection, nSide, c, 1, 1);
  case EChapterKind::SoilNail:
    return writer.SetExcelSoilNail(pText, nSection, nSide, c, 1, 1, i);
  case EChapterKind::MidPile:
    return writer.SetExcelMidPile(pText, nSection, nSide, c, 1, 1, i);
  case EChapterKind::SidePile:
    return writer.SetExcelSidePile(pText, nSection, nSide, c, 1, 1);
  case EChapterKind::WallBit:
    switch (chapter.nWallType)
    {
    case 0:
      return writer.SetExcelLagging(pText, nSection, nSide, c, 1, 2, chapter.strKey);
    case 1:
      return writer.SetExcelEarthWall(pText, nSection, nSide, c, 1, 2, chapter.strKey);
    case 3:
      return writer.SetExcelCIP(pText, nSection, nSide, c, 1, 2, chapter.strKey);
    case 4:
      return writer.SetExcelSCW(pText, nSection, nSide, c, 1, 2, chapter.strKey);
    case 5:
      return writer.SetExcelSlurryWall(pText, nSection, nSide, c, 1, 2, chapter.strKey);
    case 6:
      return writer.SetExcelSheetPile(pText, nSection, nSide, c, 1, 2, chapter.strKey);
    default:
      return;
    }
  case EChapterKind::Whole:
    if (chapter.item == EDesignItem::WaleContinuous || chapter.item == EDesignItem::WaleSimple)
      writer.SetExcelWale(pText, nSection, nSide, c, 1, 2, chapter.item == EDesignItem::WaleContinuous);
    return;
  }
}
