// The chapters of the tension members: the ground anchors, tie cables and rock bolts of the side,
// each one chapter for all their levels, and the soil nail of one nail level.
#include "Chapters/OutDesignWriter.h"

#include "Root/KsarOutDesignStd.h"

#include "Driver/KsarCalcStd.h"
#include "Entry/KsarDBDrawStd.h"
#include "Markup/XLFormatText.h"
#include "Members/KsarDrawDBData.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"
#include "Support/KsarCalcAnchor.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcRockBolt.h"
#include "Support/KsarCalcSoilNail.h"
#include "Support/KsarCalcTieCable.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarTieCable.h"
#include "Text/CalcJudge.h"
#include "Text/NotJudged.h"
#include "Wall/KsarRetainingWall.h"

namespace
{
// The rows of the anchors' free-length section above its table: the heading, a blank row, the
// rule's five lines and a blank row; and the table's heading rows.
constexpr LONG kFreeLengthLeadRows = 8;
constexpr LONG kLevelTableHeadRows = 2;
} // namespace

void COutDesignWriter::SetExcelAnchor(CXLFormatText* pText, LONG, LONG, LONG nChapter, LONG nSub, LONG nCol)
{
  const CKsarCalcDanmyeon* pSupport = m_pCalcStd ? m_pCalcStd->m_pCalcDanmyeon.get() : nullptr;
  const CKsarCalcAnchor* pCheck = pSupport ? pSupport->m_pCalcAnchor.get() : nullptr;
  if (!pText || !pCheck || pCheck->GetLevelSize() == 0)
    return;
  CXLFormatText& text = *pText;
  const CKsarDataStd& root = *m_pStd->m_pDataStd;
  // τ and τa print in the pressure unit of the ground values they come from.
  const CString strPressure = root.GetStringUnitType("tonf/m²");
  LONG s = nSub;
  Section(text, nCol, nChapter, s, "설 계 제 원");
  pCheck->WriteCalcJewonAnchor(pText, nChapter, s, 1, nCol);
  pCheck->WriteCalcAllowTension(pText, nChapter, s, 2, nCol);
  pCheck->WriteCalcGroundInfo(pText, nChapter, s, 3, nCol);
  pCheck->WriteCalcSetJewon(pText, nChapter, s, 4, nCol);
  // The free-length section (its heading, the rule's five lines and its table of one row a level)
  // follows the design data on their page when it fits there, else starts the next one whole.
  text.AddFormatText("$s+%02d",
                     static_cast<int>(kFreeLengthLeadRows + kLevelTableHeadRows + pCheck->GetLevelSize()));

  Section(text, nCol, nChapter, ++s, "GROUND ANCHOR의 자유장 산정");
  text.GoPosition(-1, nCol + 1);
  text.AddText("$h토층의 파괴면을 그층의 내부마찰각에 따라 45＋φ/2로 가정한 다음 앵커의 자유장이 파괴면$n");
  text.AddText("$h밖에 위치하도록 설계한다. 여기서 계산상의 안전거리는 굴착깊이를 H라 하면 0.15×H로$n");
  text.AddText("$h하여 최소 1.5m이상 이어야 한다.$n");
  text.AddText("$h즉 설계 자유장 > 앵커지점에서 가상파괴면까지의 거리 ＋ 0.15×H(1.5m이상)로 하며,$n");
  text.AddText("$h최소 설계 자유장은 4.5 m 이상으로 한다.$n$n");
  pCheck->WriteCalcFreeLength(pText, nChapter, s, 1, nCol);

  Section(text, nCol, nChapter, ++s, "JACKING FORCE 계산");
  text.GoPosition(-1, nCol + 1);
  pCheck->WriteCalcJackingForce(pText, nChapter, s, 1, nCol);
  pCheck->WriteCalcJackingForce_Prestree(pText, nChapter, s, 2, nCol);
  pCheck->WriteCalcJackingForce_Elongation(pText, nChapter, s, 3, nCol);

  Section(text, nCol, nChapter, ++s, "GROUND ANCHOR의 정착장 검토");
  text.GoPosition(-1, nCol + 1);
  text.AddText("$hAnchor의 정착길이는 설계정착력으로 부터 구해지는 마찰저항길이와 인장재의 부착$n");
  text.AddText("$h저항길이 중 큰 값으로 하여 진행파괴 가능성을 고려하면 3~10 m 범위에서 사용하$n");
  text.AddText("$h는데 이때 최소정착길이는 4.5 m 이상으로 한다.$n$n");
  text.GoPosition(-1, nCol + 2);
  text.AddText("$h-마찰저항길이 = Tmax × Fs / (π×D×τ)$n");
  text.AddText("$h-부착저항길이 = Tmax / (U×N×τa)$n$n");
  text.AddFormatText(
      "$h$me1여기서,$m+02$cTmax$m+01$c:$m+01$me2설계축력$m+03$r$r$r$cτ$m+01$c:$m+01$me7앵커체와 "
      "지반의 주면마찰저항$m+08(%s)$n",
      strPressure);
  // The safety factor the anchor check computed the friction length with.
  text.AddFormatText(
      "$h$m+02$cFs$m+01$c:$m+01$me3안전율=$f1%.1f$m+04$r$r$cU$m+01$c:$m+01인장재의 주변장(cm)$n",
      pCheck->GetSafetyFactor());
  text.AddText("$h$m+02$cD$m+01$c:$m+01$me3앵커체의 지름$m+04$r$r$cN$m+01$c:$m+01인장재의 개수(EA)$n");
  text.AddFormatText("$h$m+02$cτa$m+01$c:$m+01$me5인장재의 허용부착응력$m+06(%s)$n$n", strPressure);
  pCheck->WriteCalcAnchorSettle(pText, nChapter, s, 1, nCol);

  Section(text, nCol, nChapter, ++s, "GROUND ANCHOR 소요장 집계");
  pCheck->WriteCalcAnchorLengthSummary(pText, nChapter, s, 1, nCol);
  Section(text, nCol, nChapter, ++s, "GROUND ANCHOR 일람표");
  pCheck->WriteCalcAnchorSummary(pText, nChapter, s, 1, nCol);
  Section(text, nCol, nChapter, ++s, "강선의 허용인장력(Jacking Force) 검토");
  pCheck->WriteCalcAnchorAllowCheck(pText, nChapter, s, 1, nCol);

  for (LONG i = 0; i < pCheck->GetLevelSize(); ++i)
    if (pCheck->IsChecked(i))
    {
      AddVerdict(CKsarCalcAnchor::FreeLengthJudge().GetVerdict(pCheck->IsFreeLengthOk(i)));
      AddVerdict(pCheck->m_arrBondReason[i].IsEmpty()
                     ? CKsarCalcAnchor::BondJudge().GetVerdict(pCheck->IsBondOk(i))
                     : CString(kNotJudged));
    }
    else
      AddVerdict(kNotJudged);
}

void COutDesignWriter::SetExcelTieCable(CXLFormatText* pText, LONG, LONG nAnaly, LONG nChapter, LONG nSub,
                                        LONG nCol)
{
  const CKsarCalcDanmyeon* pSupport = m_pCalcStd ? m_pCalcStd->m_pCalcDanmyeon.get() : nullptr;
  const CKsarCalcTieCable* pCheck = pSupport ? pSupport->m_pCalcTieCable.get() : nullptr;
  const CKsarObj* pSite = Site();
  if (!pText || !pCheck || !pSite || pCheck->GetLevelSize() == 0)
    return;
  CXLFormatText& text = *pText;
  // The figure shows the governing level's tie cable, else the first level's.
  const LONG nLevel = pCheck->m_nMaxIndex >= 0 ? pCheck->m_nMaxIndex : 0;
  const BOOL bLevel = nLevel < pCheck->m_arrStepKey.GetSize() && nLevel < pCheck->m_arrCableKey.GetSize();
  const CKsarSppStep* pStep = bLevel ? pSite->GetDataSppStepKey(pCheck->m_arrStepKey[nLevel]) : nullptr;
  const CKsarTieCable* pTie = pStep ? pStep->GetDataTieCable(pCheck->m_arrCableKey[nLevel]) : nullptr;
  const CKsarRetainingWall* pWall = Wall(nAnaly);
  const CKsarDBRetainingWall* pTop = pWall ? pWall->GetDBDataBit(pWall->GetBitKeyOfTopElev()) : nullptr;
  text.GoPosition(-1, nCol);
  if (pTie && pTop)
  {
    // The figure takes the wall's catalogue index, that of its top part.
    const LONG nTie = pTie->GetIdxDB();
    const LONG nWall = pWall->GetBitDBIndex(pWall->GetBitKeyOfTopElev());
    InsertFigure(text, 70, 500, 15, 13,
                 [&](CKsarDBDrawStd& entry, CSkedra& canvas) {
                   entry.m_pDrawDBData->DrawTieFront(&canvas, CDPoint(0, 0), nTie, nWall, nWall, 3500.0, 1, 1,
                                                     1.0, 1, 1);
                 });
  }
  text.GoPosition(17, nCol);
  Section(text, nCol, nChapter, nSub, "TIE CABLE 설치 제원");
  pCheck->WriteCalcJewonTie(pText, nChapter, nSub, 1, nCol);
  Section(text, nCol, nChapter, nSub + 1, "TIE CABLE 설계 축력 및 허용 인장력");
  pCheck->WriteCalcAllowTie(pText, nChapter, nSub + 1, 1, nCol);
  Section(text, nCol, nChapter, nSub + 2, "JACKING FORCE 계산");
  text.GoPosition(-1, nCol + 1);
  pCheck->WriteCalcJackingForce(pText, nChapter, nSub + 2, 1, nCol);
  pCheck->WriteCalcJackingForce_Prestree(pText, nChapter, nSub + 2, 2, nCol);
  pCheck->WriteCalcJackingForce_Elongation(pText, nChapter, nSub + 2, 3, nCol);
  // The verdicts the chapter prints: the governing design force, then each level's jacking force;
  // "검토 불가" for what could not be judged.
  const CCalcJudge& judge = CKsarCalcTieCable::TensionJudge();
  const bool bAllowable = pCheck->m_nMaxIndex >= 0 && pCheck->m_strReason.IsEmpty();
  AddVerdict(bAllowable ? judge.GetVerdict(pCheck->IsTieOk()) : CString(kNotJudged));
  for (LONG i = 0; i < pCheck->GetLevelSize(); ++i)
    AddVerdict(bAllowable && pCheck->IsChecked(i) ? judge.GetVerdict(pCheck->IsJackForceOk(i))
                                                  : CString(kNotJudged));
}

void COutDesignWriter::SetExcelRockBolt(CXLFormatText* pText, LONG, LONG, LONG nChapter, LONG nSub, LONG nCol)
{
  const CKsarCalcDanmyeon* pSupport = m_pCalcStd ? m_pCalcStd->m_pCalcDanmyeon.get() : nullptr;
  const CKsarCalcRockBolt* pCheck = pSupport ? pSupport->m_pCalcRockBolt.get() : nullptr;
  if (!pText || !pCheck || pCheck->GetLevelSize() == 0)
    return;
  CXLFormatText& text = *pText;
  Section(text, nCol, nChapter, nSub, "설계제원", "$n");
  pCheck->WriteCalcJewonRock(pText, nChapter, nSub, 1, nCol);
  text.AddText("$h$n");
  const auto section = [&](LONG nSection, const char* szTitle)
  {
    Section(text, nCol, nChapter, nSection, szTitle, "$n");
    text.GoPosition(-1, nCol + 1);
  };
  BOOL bAnyChecked = FALSE;
  for (LONG i = 0; i < pCheck->GetLevelSize(); ++i)
    bAnyChecked = bAnyChecked || pCheck->IsChecked(i);
  if (!bAnyChecked)
  {
    // No level could be computed (never installed in the analysis, say): one line each says why,
    // in place of tables of zeros.
    text.GoPosition(-1, nCol + 1);
    pCheck->WriteCalcNotCheckedRock(pText);
    for (LONG i = 0; i < pCheck->GetLevelSize(); ++i)
      AddVerdict(kNotJudged);
    return;
  }
  section(nSub + 1, "ROCK BOLT 길이");
  pCheck->WriteCalcLengthRock(pText, nChapter, nSub + 1, 1, nCol);
  text.AddText("$h$n");
  section(nSub + 2, "ROCK BOLT 길이 산정");
  pCheck->WriteCalcCheckLengthRock(pText, nChapter, nSub + 2, 1, nCol);
  text.AddText("$h$n");
  section(nSub + 3, "ROCK BOLT 허용축력 검토");
  pCheck->WriteCalcCheckStressRock(pText, nChapter, nSub + 3, 1, nCol);
  for (LONG i = 0; i < pCheck->GetLevelSize(); ++i)
    AddVerdict(pCheck->IsChecked(i) ? CKsarCalcRockBolt::LengthJudge().GetVerdict(pCheck->IsLengthOk(i))
                                    : CString(kNotJudged));
}

void COutDesignWriter::SetExcelSoilNail(CXLFormatText* pText, LONG, LONG, LONG nChapter, LONG nSub, LONG nCol,
                                        LONG nIndex)
{
  const CKsarCalcDanmyeon* pSupport = m_pCalcStd ? m_pCalcStd->m_pCalcDanmyeon.get() : nullptr;
  if (!pText || !pSupport || nIndex < 0 || nIndex >= pSupport->GetSoilNailCalcSize())
    return;
  const CKsarCalcSoilNail* pCheck = pSupport->GetSoilNailCalc(nIndex);
  if (!pCheck)
    return;
  CXLFormatText& text = *pText;
  Section(text, nCol, nChapter, nSub, "설계제원", "$n");
  pCheck->WriteCalcJewonNail(pText, nChapter, nSub, 1, nCol);
  text.AddText("$h$n");
  Section(text, nCol, nChapter, nSub + 1, "Nail의 허용응력 검토", "$n");
  pCheck->WriteCalcCheckAllowStress(pText, nChapter, nSub + 1, 1, nCol);
  text.AddText("$h$n");
  Section(text, nCol, nChapter, nSub + 2, "Nail의 설계길이 검토", "$n");
  pCheck->WriteCalcCheckLength(pText, nChapter, nSub + 2, 1, nCol);
  text.AddText("$h$n");
  if (pCheck->IsChecked())
    AddVerdict(CKsarCalcSoilNail::ShearJudge().GetVerdict(pCheck->IsShearOk()));
}
