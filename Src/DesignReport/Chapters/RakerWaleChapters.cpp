// The raker of one level with its figure, the raker block of one level with its level list and
// two figures, and the wales of the side as continuous or simple beams.
#include "Chapters/OutDesignWriter.h"
#include "Chapters/RakerBlockLevels.h"

#include "Root/KsarOutDesignStd.h"

#include "Catalogue/DrawKsarDBGeneral.h"
#include "Catalogue/KsarDBDefault.h"
#include "Driver/KsarCalcStd.h"
#include "Entry/KsarDBDrawStd.h"
#include "Markup/XLFormatText.h"
#include "Members/KsarDrawDBData.h"
#include "Records/Raker/KsarDBRaker.h"
#include "Section/KsarDanmyun.h"
#include "Section/KsarDanmyunStand.h"
#include "Section/KsarMapSoilAnalysis.h"
#include "Site/KsarObj.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcRaker.h"
#include "Support/KsarCalcRakerBlock.h"
#include "Support/KsarCalcWale.h"
#include "Support/KsarRaker.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarWale.h"
#include "Text/CalcJudge.h"
#include "Text/NotJudged.h"

// Finds the raker through the keys the check stores: the step key gives the support step, the
// raker key the raker in it. A broken link in that chain leaves the chapter empty and adds no
// verdict, while a missing catalogue type or beam is reported on the sheet. A raker with stage
// forces gets the sections nSub to nSub + 4; one without gets only nSub and nSub + 1. Either way
// three verdicts are added.
void COutDesignWriter::SetExcelRaker(CXLFormatText* pText, LONG, LONG, LONG nChapter, LONG nSub, LONG nCol,
                                     LONG nIndex)
{
  const CKsarCalcDanmyeon* pSupport = m_pCalcStd ? m_pCalcStd->m_pCalcDanmyeon.get() : nullptr;
  const CKsarObj* pSite = Site();
  // The index is checked against the list before GetRakerCalc is called, and a negative one is
  // turned away too.
  if (!pText || !pSite || !pSupport || nIndex < 0 || nIndex >= pSupport->GetRakerCalcSize())
    return;
  const CKsarCalcRaker* pCheck = pSupport->GetRakerCalc(nIndex);
  const CKsarSppStep* pStep = pCheck ? pSite->GetDataSppStepKey(pCheck->m_strStepKey) : nullptr;
  const CKsarRaker* pRaker = pStep ? pStep->GetDataRaker(pCheck->m_strRakerKey) : nullptr;
  if (!pRaker)
    return;
  CXLFormatText& text = *pText;
  const CKsarDBDefault* pCatalogue = m_pCalcStd->GetDBDefault();
  const CKsarDBRaker* pType = pCatalogue ? pCatalogue->GetRaker(pRaker->GetIdxDB()) : nullptr;
  // The beam is needed as well as the type, since its ID goes into the figure below.
  if (!pType || !pType->m_pBeam)
  {
    WriteMissingData(text);
    return;
  }
  Section(text, nCol, nChapter, nSub, "설 계 제 원");
  const LONG nRaker = pRaker->GetIdxDB();
  const LONG nBase = pRaker->GetIdxBaseDB();
  const LONG nBeam = pType->m_pBeam->m_nID;
  // The lambda holds the three indexes by reference, so it has to run before this method returns.
  InsertFigure(text, 70, 500, 15, 13,
               [&](CKsarDBDrawStd& entry, CSkedra& canvas)
               {
                 entry.m_pDrawDBData->DrawRaker(&canvas, nRaker, nBase, nBeam, CDPoint(0, 0), 2000.0, 0.0, 0,
                                                0, 1, 1, 1.0, 1, 0, 0, 0, 0.0);
               });
  // A fixed row, not one counted from the text: it lies past the 15 rows given to the figure, so
  // changing the figure's height means looking at this number too.
  text.GoPosition(20, nCol + 1);
  pCheck->WriteCalcJewonRaker(pText, nChapter, nSub, 1, nCol);
  const auto section = [&](LONG nSection, const char* szTitle)
  {
    text.GoPosition(-1, nCol + 1);
    Section(text, nCol, nChapter, nSection, szTitle);
  };
  // The three not-judged verdicts stand for the bending, axial and ratio verdicts of the full
  // path, so a raker counts three times whichever way it leaves. The check section takes nSub + 1
  // here, not nSub + 4, because the sections between are not written.
  if (pCheck->IsInNoStage())
  {
    // The analysis gives the raker no force: its check is one not-judged line, no zero forces.
    section(nSub + 1, "응력검토");
    pCheck->WriteCalcAllowStressExamineRaker(pText, nChapter, nSub + 1, 1, nCol);
    for (int i = 0; i < 3; ++i)
      AddVerdict(kNotJudged);
    return;
  }
  section(nSub + 1, "단면력 산정");
  pCheck->WriteCalcSectionLoadRaker(pText, nChapter, nSub + 1, 1, nCol);
  section(nSub + 2, "작용응력 산정");
  pCheck->WriteCalcStressRaker(pText, nChapter, nSub + 2, 1, nCol);
  section(nSub + 3, "허용응력 산정");
  pCheck->WriteCalcAllowStressRaker(pText, nChapter, nSub + 3, 1, nCol);
  section(nSub + 4, "응력검토");
  pCheck->WriteCalcAllowStressExamineRaker(pText, nChapter, nSub + 4, 1, nCol);
  // With its catalogue type read, the raker check writes its verdicts, failing ones when it could
  // not be checked.
  AddVerdict(CKsarCalcRaker::StressJudge().GetVerdict(pCheck->IsBendingOk()));
  AddVerdict(CKsarCalcRaker::StressJudge().GetVerdict(pCheck->IsAxialOk()));
  // The slenderness side of the check has a judge of its own; the two stress verdicts above share
  // StressJudge.
  AddVerdict(CKsarCalcRaker::RatioJudge().GetVerdict(pCheck->IsRatioOk()));
}

// Follows the same key chain as SetExcelRaker, then writes the block's design data, ground, safety
// factors, raker member, forces and stability as sections nSub to nSub + 5. The section and item
// numbers passed to each writer have to agree with the heading printed just before it, as the two
// are set separately. At most one verdict is added, the bearing one.
void COutDesignWriter::SetExcelRakerBlock(CXLFormatText* pText, LONG, LONG nAnaly, LONG nChapter, LONG nSub,
                                          LONG nCol, LONG nIndex)
{
  const CKsarCalcDanmyeon* pSupport = m_pCalcStd ? m_pCalcStd->m_pCalcDanmyeon.get() : nullptr;
  CKsarObj* pSite = Site();
  if (!pText || !pSite || !pSupport || nIndex < 0 || nIndex >= pSupport->GetRakerBlockCalcSize())
    return;
  const CKsarCalcRakerBlock* pCheck = pSupport->GetRakerBlockCalc(nIndex);
  const CKsarSppStep* pStep = pCheck ? pSite->GetDataSppStepKey(pCheck->m_strStepKey) : nullptr;
  const CKsarRaker* pRaker = pStep ? pStep->GetDataRaker(pCheck->m_strRakerKey) : nullptr;
  if (!pRaker)
    return;
  CXLFormatText& text = *pText;
  const CKsarDBDefault* pCatalogue = m_pCalcStd->GetDBDefault();
  const CKsarDBRaker* pType = pCatalogue ? pCatalogue->GetRaker(pRaker->GetIdxDB()) : nullptr;
  // Unlike the raker chapter, this one does not ask for the type's beam, because only the block
  // setting and the catalogue indexes are used.
  if (!pType)
  {
    WriteMissingData(text);
    return;
  }
  // The levels of the stands whose raker uses the same block setting.
  CDoubleArray arrStand;
  // The array carries stand indexes as doubles; they are cast back to LONG before each lookup.
  m_pCalcStd->GetSingleLayerRakerBlock(pType->m_nRakerOpt, arrStand);
  const CKsarMapSoilAnalysis* pSection = pSite->GetAnalysisByElas(nAnaly);
  const CKsarDanmyun* pDanmyun = pSection ? pSection->GetDanmyun() : nullptr;
  std::vector<double> arrLevel;
  // Without an analysis section the loop does not run, the list stays empty and the heading is
  // printed with no levels after it.
  for (INT_PTR i = 0; pDanmyun && i < arrStand.GetSize(); ++i)
  {
    const CKsarDanmyunStand* pStand = pDanmyun->GetDanmyunStand(static_cast<LONG>(arrStand[i]));
    const CKsarSppStep* pLevel = pStand ? pSite->GetDataSppStepKey(pStand->GetStepKey()) : nullptr;
    // Steps count from 0 and levels from 1, so steps 1 and 2 are listed as 2 and 3. A stand whose
    // step is not found is left out of the list.
    if (pLevel)
      arrLevel.push_back(static_cast<double>(pLevel->GetStep() + 1));
  }
  const int a = static_cast<int>(nChapter);
  text.GoPosition(-1, nCol);
  text.AddFormatText("$h$a%d.%d 받침블럭 제원 $m+06 %s$n$n", a, static_cast<int>(nSub),
                     RakerBlockLevelText(arrLevel));
  const LONG nRaker = pRaker->GetIdxDB();
  const LONG nBase = pRaker->GetIdxBaseDB();
  // Draws the same block twice in the chapter: mode 0 for the design data at the top, mode 1 for
  // the overturning check.
  const auto figure = [&](LONG nMode)
  {
    InsertFigure(text, 70, 500, 15, 13,
                 [&](CKsarDBDrawStd& entry, CSkedra& canvas)
                 { entry.m_pDrawDBData->DrawRakerBlockJewonDo(&canvas, nRaker, nBase, nMode); });
  };
  figure(0);
  text.GoPosition(20, nCol);
  pCheck->WriteCalcJewonRakerPile(pText, nChapter, nSub, 1, nCol);
  text.AddText("$h$n");
  Section(text, nCol, nChapter, nSub + 1, "받침블럭 지반조건");
  pCheck->WriteCalcConditionSol_RakerPile(pText, nChapter, nSub + 1, 1, nCol);
  text.AddText("$h$n");
  Section(text, nCol, nChapter, nSub + 2, "안전율");
  pCheck->WriteCalcSafeFactor_RakerPile(pText, nChapter, nSub + 2, 1, nCol);
  text.AddText("$h$n");
  Section(text, nCol, nChapter, nSub + 3, "해당 Raker 부재");
  pCheck->WriteCalcRakerJewon_RakerPile(pText, nChapter, nSub + 3, 1, nCol);
  text.AddText("$h$n");

  const int s4 = static_cast<int>(nSub + 4);
  Section(text, nCol, nChapter, nSub + 4, "단면력 산정");
  // Writes an item heading of section nSub + 4 only, since s4 is fixed in its format arguments;
  // section nSub + 5 prints its own headings with s5. A positive nBodyCol moves to the column
  // where the item's body starts, and 0 leaves the position as the heading left it.
  const auto item = [&](const char* szFormat, int nItem, LONG nBodyCol)
  {
    text.GoPosition(-1, nCol + 1);
    text.AddFormatText(CString(szFormat), a, s4, nItem);
    if (nBodyCol > 0)
      text.GoPosition(-1, nBodyCol);
  };
  // The item number here and the one given to the writer on the next line must stay equal, for
  // this item and the five after it.
  item("$h%d.%d.%d 콘크리트 중량(W)$n", 1, nCol + 2);
  pCheck->WriteCalcConW_RakerPile(pText, nChapter, nSub + 4, 1, nCol);
  text.AddText("$h$n");
  item("$h%d.%d.%d 받침블럭에 작용하는 수동토압$n", 2, 0);
  pCheck->WriteCalcPp_RakerPile(pText, nChapter, nSub + 4, 2, nCol);
  text.AddText("$h$n");
  item("$h%d.%d.%d 받침블럭에 작용하는 주동토압$n", 3, 0);
  pCheck->WriteCalcPa_RakerPile(pText, nChapter, nSub + 4, 3, nCol);
  text.AddText("$h$n");
  item("$h%d.%d.%d Raker 수평력(Ph) $n", 4, nCol + 2);
  pCheck->WriteCalcPhmax_RakerPile(pText, nChapter, nSub + 4, 4, nCol);
  text.AddText("$h$n");
  item("$h%d.%d.%d Raker 수직력(Pv) $n", 5, nCol + 2);
  pCheck->WriteCalcPvmax_RakerPile(pText, nChapter, nSub + 4, 5, nCol);
  text.AddText("$h$n");
  item("$h%d.%d.%d Raker 최대수직력(Pmax) $n", 6, 0);
  pCheck->WriteCalcPmax_RakerPile(pText, nChapter, nSub + 4, 6, nCol);
  text.AddText("$h$n");

  const int s5 = static_cast<int>(nSub + 5);
  Section(text, nCol, nChapter, nSub + 5, "받침블럭 검토");
  text.GoPosition(-1, nCol + 1);
  text.AddFormatText("$h%d.%d.%d 활동에 대한 검토$n", a, s5, 1);
  text.GoPosition(-1, nCol + 2);
  pCheck->WriteCalcHwaldong_RakerPile(pText, nChapter, nSub + 5, 1, nCol);
  text.AddText("$h$n");
  text.GoPosition(-1, nCol + 1);
  text.AddFormatText("$h%d.%d.%d 전도에 대한 검토$n", a, s5, 2);
  figure(1);
  // This figure comes after text of varying length, so the row is counted from the current one;
  // the fixed row 20 works only for the figure at the top of the chapter.
  text.GoPosition(text.GetRowPostion() + 25, nCol + 2);
  pCheck->WriteCalcJewondo_RakerPile(pText, nChapter, nSub + 5, 2, nCol);
  text.AddText("$h$n");
  text.GoPosition(-1, nCol + 1);
  text.AddFormatText("$h%d.%d.%d 지지력에 대한 검토$n", a, s5, 3);
  text.GoPosition(-1, nCol + 2);
  pCheck->WriteCalcGigi_RakerPile(pText, nChapter, nSub + 5, 3, nCol);
  // An unchecked block adds no verdict at all. A checked one whose bearing could not be decided
  // carries a reason, and that reason turns the verdict into not judged instead of a pass or a
  // failure.
  if (pCheck->IsChecked())
    AddVerdict(pCheck->m_strBearingReason.IsEmpty()
                   ? CKsarCalcRakerBlock::BearingJudge().GetVerdict(pCheck->IsBearingOk())
                   : CString(kNotJudged));
}

// Writes one section for each wale check of the chosen list, continuous or simple, with five
// numbered items: design data, forces, acting stress, allowable stress and the stress check. The
// flag selects both the list and the sentence naming the beam model, so the two cannot disagree. A
// wale that cannot be found is passed over without text or verdict.
void COutDesignWriter::SetExcelWale(CXLFormatText* pText, LONG, LONG, LONG nChapter, LONG, LONG nCol,
                                    BOOL bContinuous)
{
  const CKsarObj* pSite = Site();
  if (!pText || !pSite || !m_pCalcStd)
    return;
  CXLFormatText& text = *pText;
  const CObArray& arrCheck = bContinuous ? m_pCalcStd->m_arrCalcWale : m_pCalcStd->m_arrCalcWaleSimple;
  // Indexed by the check's m_nKind: 0 strut, 1 anchor, 2 raker, 3 tie cable. The order must follow
  // that numbering, and a new kind needs both an entry here and a wider range test below.
  static const char* const kTitle[4] = {"Strut-%d 띠장설계 ", "Anchor-%d 띠장설계 ", "Raker-%d 띠장설계 ",
                                        "TIECABLE-%d 띠장설계 "};
  const int a = static_cast<int>(nChapter);
  for (INT_PTR i = 0; i < arrCheck.GetSize(); ++i)
  {
    // Sections are numbered by the check's position: a skipped wale keeps the next one's number.
    const int n = static_cast<int>(i) + 1;
    // CObArray stores plain CObject pointers and this cast is not verified at run time, so both
    // lists may hold nothing but CKsarCalcWale.
    const CKsarCalcWale* pCheck = static_cast<const CKsarCalcWale*>(arrCheck[i]);
    const CKsarSppStep* pStep = pCheck ? pSite->GetDataSppStepKey(pCheck->m_strStepKey) : nullptr;
    if (!pStep)
      continue;
    // The step's own wale comes first; the site's wale of the same key is used only when the step
    // has none.
    const CKsarWale* pWale = pStep->GetWale(pCheck->m_strWaleKey);
    if (!pWale)
      pWale = pSite->GetWale(pCheck->m_strWaleKey);
    // A beam without a name counts as no section chosen, and the wale is skipped.
    if (!pWale || pWale->GetDBMatBeam()->m_strName.IsEmpty())
      continue;
    // Titled after the support level whose force the wale takes (a strut type's governing level).
    CString strTitle;
    // The range test guards the table index. For a kind outside 0 to 3 the title stays empty and
    // the heading shows its number alone.
    if (pCheck->m_nKind >= 0 && pCheck->m_nKind <= 3)
      strTitle.Format(CString(kTitle[pCheck->m_nKind]), static_cast<int>(pCheck->GetLevelNumber()));
    text.GoPosition(-1, nCol);
    text.AddFormatText("$h$a%d.%d %s$n$n", a, n, strTitle);
    text.GoPosition(-1, nCol + 1);
    text.AddFormatText("$h$a%d.%d.%d 설계제원$n$n", a, n, 1);
    const LONG nSection = pWale->GetDBMatBeam()->m_nID;
    // The row is saved before the figure and restored after it, so the design data in column nCol
    // + 8 starts on the row where the figure starts.
    text.PushRow();
    InsertFigure(text, 10, 150, 8, 14,
                 [&](CKsarDBDrawStd& entry, CSkedra& canvas)
                 { entry.m_pDrawDBGeneral->DrawDataBaseHSteel(&canvas, 0, nSection, CString(), -1, 1); });
    text.PopRow();
    text.GoPosition(-1, nCol + 8);
    pCheck->WriteCalcJewonWale(pText, nChapter, n, 1, nCol + 8);
    text.AddText("$h$n$n$n");
    text.GoPosition(-1, nCol + 1);
    text.AddFormatText("$h$a%d.%d.%d 단면력 산정$n", a, n, 2);
    text.AddText(
        "$h$r-토압에 의한 토류용 강재말뚝지점 반력을 집중하중으로 하고 버팀보 수평거리를 경간으로$n");
    text.AddText(bContinuous ? "$h$r 연속보로 설계$n$n" : "$h$r 단순보로 설계$n$n");
    pCheck->WriteCalcLoadWale(pText, nChapter, n, 2, nCol);
    text.GoPosition(-1, nCol + 1);
    text.AddText("$s+45");
    text.AddFormatText("$h$a%d.%d.%d 작용응력 산정$n$n", a, n, 3);
    pCheck->WriteCalcStressWale(pText, nChapter, n, 3, nCol);
    text.GoPosition(-1, nCol + 1);
    text.AddFormatText("$h$a%d.%d.%d 허용응력 산정$n$n", a, n, 4);
    pCheck->WriteCalcAllowStressWale(pText, nChapter, n, 4, nCol);
    text.GoPosition(-1, nCol + 1);
    text.AddFormatText("$h$a%d.%d.%d 응력 검토$n$n", a, n, 5);
    pCheck->WriteCalcCheckStressWale(pText, nChapter, n, 5, nCol);
    text.AddText("$s+45");
    // The sections above are written for an unchecked wale too, but only a checked one adds its
    // bending and shear verdicts.
    if (pCheck->IsChecked())
    {
      AddVerdict(CKsarCalcWale::StressJudge().GetVerdict(pCheck->IsBendingOk()));
      AddVerdict(CKsarCalcWale::StressJudge().GetVerdict(pCheck->IsShearOk()));
    }
  }
}
