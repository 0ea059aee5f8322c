// The retaining-wall chapters: one per wall part, by the part's wall type, on the part check of the
// part's key among the side's report keys, and the side-pile chapter.
#include "Chapters/OutDesignWriter.h"

#include "Records/Wall/WallKinds.h"
#include "Root/KsarOutDesignStd.h"

#include "Driver/KsarCalcStd.h"
#include "Fem/SideMembers.h"
#include "Markup/XLFormatText.h"
#include "Records/Wall/KsarDBEarthWall.h"
#include "Records/Wall/KsarDBRetainingWall.h"
#include "Root/KsarDataStd.h"
#include "Text/CalcJudge.h"
#include "Text/NotJudged.h"
#include "Wall/KsarCalcCIP.h"
#include "Wall/KsarCalcEarthWall.h"
#include "Wall/KsarCalcSCW.h"
#include "Wall/KsarCalcSheetPile.h"
#include "Wall/KsarCalcSidePile.h"
#include "Wall/KsarCalcSlurryWall.h"
#include "Wall/KsarCalcSoilWall.h"
#include "Wall/KsarCalcToryoPan.h"
#include "Wall/KsarRetainingWall.h"

#include "Entry/KsarDBDrawStd.h"
#include "Members/KsarDrawDBData.h"
#include "Section/KsarAnalysisSoilInfo.h"
#include "Units/LengthUnits.h"
#include "Units/PercentUnits.h"

#include <algorithm>
#include <cmath>

// How a chapter draws and places its wall figure: canvas scale and line-type scale (0: the canvas's
// own), the figure factor and its three switches, rows × columns, and whether the text stands beside
// it (on the same rows) or below it.
struct CWallFigureForm
{
  double dScale;
  double dLTScale;
  double dFactor;
  int bReport;
  int bPileEmphasis;
  int bSectionSpacing;
  LONG nRows;
  int nColumns;
  bool bBeside;
};

namespace
{
// The verdict text of the wall-part checks' writers, "∴O.K" or "∴N.G".
CString ThereforeVerdict(BOOL bPass)
{
  // Built on the first call and kept, so the wall chapters share one judge and their verdicts have
  // the same wording.
  static const CCalcJudge kJudge(CCalcJudge::ERule::ActingLess, CCalcJudge::EStyle::Therefore,
                                 CCalcJudge::ESigns::ActingBelow);
  return kJudge.GetVerdict(bPass);
}

// A figure beside the design data takes the columns left of its text (lagging from column 7, CIP
// 9, side pile 8), so the two never overlap.
// clang-format off
constexpr CWallFigureForm kLaggingFigure   {40,  100, 0.5, 1, 0, 1, 12, 7,  true};
// Not beside the text: the chapter moves to row 20, below these 15 rows, before it writes. This is
// the one form with bReport off.
constexpr CWallFigureForm kEarthWallFigure {50,  150, 1.0, 0, 0, 1, 15, 13, false};
constexpr CWallFigureForm kCipFigure       {50,  150, 0.5, 1, 0, 1, 12, 9,  true};
constexpr CWallFigureForm kScwFigure       {50,  150, 1.0, 1, 0, 1, 15, 13, false};
constexpr CWallFigureForm kSlurryFigure    {100, 150, 1.0, 1, 0, 1, 15, 14, false};
// The one form that emphasises the pile and keeps the canvas's own line-type scale.
constexpr CWallFigureForm kSidePileFigure  {50,  0,   0.5, 1, 1, 1, 12, 8,  true};
// clang-format on
} // namespace

// Draws the wall of catalogue index nWall at the current row and in column nCol, by the given
// form. For a figure beside the text the caller goes on from the row where the figure began;
// otherwise it has to move below the figure itself, as the chapters do with a fixed row.
void COutDesignWriter::InsertWallFigure(CXLFormatText& text, LONG nWall, LONG nCol,
                                        const CWallFigureForm& form, double dSpacing) const
{
  text.GoPosition(-1, nCol);
  // Saving and restoring the row must be done under the same condition, or the saved rows would no
  // longer pair up.
  if (form.bBeside)
    text.PushRow();
  InsertFigure(text, form.dScale, form.dLTScale, form.nRows, form.nColumns,
               [&](CKsarDBDrawStd& entry, CSkedra& canvas)
               {
                 entry.m_pDrawDBData->DrawExcelSoilWall(&canvas, nWall, form.dFactor, form.bReport,
                                                        form.bPileEmphasis, form.bSectionSpacing, dSpacing);
               });
  if (form.bBeside)
    text.PopRow();
}

// Returns the spacing of the side piles for the figures, or 0 when the side has no soil
// information or no wall.
double COutDesignWriter::SidePileSpacing(LONG nAnaly) const
{
  const CKsarAnalysisSoilInfo* pInfo = SoilInfo(nAnaly);
  const CKsarRetainingWall* pWall = Wall(nAnaly);
  return pInfo && pWall ? GetSidePileSpacing(*pWall, *pInfo) : 0;
}

// Writes the lagging chapter as sections nSub to nSub + 5: allowable stress, design span, forces,
// thickness, stresses and the table of thickness by depth. The first two stand to the right of the
// figure and the rest use the full width. Verdicts are added only when the check has a result and
// was not refused.
void COutDesignWriter::SetExcelLagging(CXLFormatText* pText, LONG, LONG nAnaly, LONG nChapter, LONG nSub,
                                       LONG nCol, const CString& szBitKey)
{
  // The wall is tested first, so the later uses of Wall(nAnaly) in this method have one to work
  // on. The number passed with the key is the wall type that the part must have; each chapter
  // below passes its own.
  const CKsarCalcSoilWall* pPart = Wall(nAnaly) ? SoilWallOfKey(szBitKey, 0) : nullptr;
  const CKsarCalcToryoPan* pCheck = pPart ? pPart->m_pCalcToryoPan.get() : nullptr;
  if (!pText || !pCheck)
    return;
  CXLFormatText& text = *pText;
  InsertWallFigure(text, Wall(nAnaly)->GetBitDBIndex(szBitKey), nCol, kLaggingFigure, SidePileSpacing(nAnaly));
  // Seven columns are given to the figure, so the heading starts at nCol + 7 and its body three
  // columns further in.
  Section(text, nCol + 7, nChapter, nSub, "허용 응력", "$n");
  text.GoPosition(-1, nCol + 10);
  pCheck->WriteCalcAllowStress(pText, nChapter, nSub, 1, nCol + 10);
  CString strFlange;
  // The flange width is kept in millimetres and printed in metres: 300 gives 0.300 m.
  strFlange.Format("( 측면말뚝 플랜지 폭 : %.3f m )", pCheck->GetFlangeB() * kMPerMm);
  text.GoPosition(-1, nCol + 10);
  // Written out instead of through Section because the flange width stands on the heading line.
  text.AddFormatText("$h$a%d.%d 설계지간$m+04%s$n$n", static_cast<int>(nChapter), static_cast<int>(nSub + 1),
                     strFlange);
  pCheck->WriteCalcDesignL(pText, nChapter, nSub + 1, 1, nCol + 10);
  text.AddText("$h$n$n");
  Section(text, nCol, nChapter, nSub + 2, "단면력 산정");
  pCheck->WriteCalcLoad(pText, nChapter, nSub + 2, 1, nCol);
  Section(text, nCol, nChapter, nSub + 3, "토류판 설계두께 검토");
  text.GoPosition(-1, nCol + 1);
  pCheck->WriteCalcThick(pText, nChapter, nSub + 3, 1, nCol);
  Section(text, nCol, nChapter, nSub + 4, "토류판에 작용하는 응력 검토");
  text.GoPosition(-1, nCol + 1);
  pCheck->WriteCalcStress(pText, nChapter, nSub + 4, 1, nCol);
  Section(text, nCol, nChapter, nSub + 5, "굴착깊이별 토류판 두께산정");
  pCheck->WriteCalcTable(pText, nChapter, nSub + 5, 1, nCol);
  // The verdicts the check's writers put on the sheet: thickness, bending and shear.
  if (pCheck->HasResult() && !pCheck->IsRefused())
    for (const BOOL bPass : {pCheck->IsPassThick(), pCheck->IsPassBend(), pCheck->IsPassShear()})
      AddVerdict(ThereforeVerdict(bPass));
}

// Writes the earth wall's design span, concrete and reinforcement as three sections below the
// figure. With a result that was not refused, it adds the rebar, concrete and steel verdicts in
// that order.
void COutDesignWriter::SetExcelEarthWall(CXLFormatText* pText, LONG, LONG nAnaly, LONG nChapter, LONG nSub,
                                         LONG nCol, const CString& szBitKey)
{
  const CKsarCalcSoilWall* pPart = Wall(nAnaly) ? SoilWallOfKey(szBitKey, 1) : nullptr;
  const CKsarCalcEarthWall* pCheck = pPart ? pPart->m_pCalcEarthWall.get() : nullptr;
  if (!pText || !pCheck)
    return;
  CXLFormatText& text = *pText;
  InsertWallFigure(text, Wall(nAnaly)->GetBitDBIndex(szBitKey), nCol, kEarthWallFigure, SidePileSpacing(nAnaly));
  const CKsarDataStd& root = *m_pStd->m_pDataStd;
  text.GoPosition(20, nCol);
  Section(text, nCol, nChapter, nSub, "설계지간");
  pCheck->WriteCalcDesignL(pText, nChapter, nSub, 1, nCol);
  const CKsarDBRetainingWall* pRecord = Wall(nAnaly)->GetDBDataBit(szBitKey);
  // Without a record the strength prints as 0.000; the chapter is still written, since the check
  // holds its own results.
  const double dFck = pRecord && pRecord->m_pEarthWall ? pRecord->m_pEarthWall->m_dFck : 0.0;
  CString strFck;
  // The number and its unit label both come from the same settings object, so they change together
  // when the unit system does.
  strFck.Format("(fck = %.3f %s)", root.GetValueUnitKg_Cm2(dFck), root.GetStringUnitType("kgf/cm²"));
  text.GoPosition(-1, nCol);
  text.AddFormatText("$h$a%d.%d 토류벽 Con'c$m+05%s$n$n", static_cast<int>(nChapter),
                     static_cast<int>(nSub + 1), strFck);
  pCheck->WriteCalcConc(pText, nChapter, nSub + 1, 1, nCol);
  Section(text, nCol, nChapter, nSub + 2, "철근량 산정");
  pCheck->WriteCalcRebar(pText, nChapter, nSub + 2, 1, nCol);
  // The verdicts the check's writers put on the sheet: the main rebar, the concrete and the steel.
  if (pCheck->HasResult() && !pCheck->IsRefused())
    for (const BOOL bPass : {pCheck->IsPassRebar(), pCheck->IsPassConc(), pCheck->IsPassSteel()})
      AddVerdict(ThereforeVerdict(bPass));
}

// Writes the CIP chapter as sections nSub to nSub + 4: design data beside the figure, then forces,
// allowable stresses, reinforcement and stresses below. The verdicts follow the text, three or
// five of them depending on the shear.
void COutDesignWriter::SetExcelCIP(CXLFormatText* pText, LONG, LONG nAnaly, LONG nChapter, LONG nSub,
                                   LONG nCol, const CString& szBitKey)
{
  const CKsarCalcSoilWall* pPart = Wall(nAnaly) ? SoilWallOfKey(szBitKey, 3) : nullptr;
  const CKsarCalcCIP* pCheck = pPart ? pPart->m_pCalcCIP.get() : nullptr;
  if (!pText || !pCheck)
    return;
  CXLFormatText& text = *pText;
  InsertWallFigure(text, Wall(nAnaly)->GetBitDBIndex(szBitKey), nCol, kCipFigure, SidePileSpacing(nAnaly));
  // The figure takes nine columns; the heading starts at nCol + 10, the body at nCol + 9.
  Section(text, nCol + 10, nChapter, nSub, "설계제원");
  pCheck->WriteCalcJewonCIP(pText, nChapter, nSub, 1, nCol + 9);
  text.AddText("$n$n$n$h");
  Section(text, nCol, nChapter, nSub + 1, "단면력 산정");
  pCheck->WriteCalcLoadCIP(pText, nChapter, nSub + 1, 1, nCol);
  text.AddText("$n$n$h");
  Section(text, nCol, nChapter, nSub + 2, "C.I.P의 허용응력");
  pCheck->WriteCalcAllowStressCIP(pText, nChapter, nSub + 2, 1, nCol);
  text.AddText("$h$n");
  Section(text, nCol, nChapter, nSub + 3, "철근량 검토 ");
  pCheck->WriteCalcRebarCheckCIP(pText, nChapter, nSub + 3, 1, nCol);
  text.AddText("$h$n");
  Section(text, nCol, nChapter, nSub + 4, "응력 검토 ");
  pCheck->WriteCalcStressCheckCIP(pText, nChapter, nSub + 4, 1, nCol);
  // The verdicts the check's writers put on the sheet: the rebar, the shear (its bars and its
  // stress only where the concrete alone does not carry it), the concrete and the steel.
  if (!pCheck->HasResult() || pCheck->IsRefused())
    return;
  AddVerdict(ThereforeVerdict(pCheck->IsPassRebar()));
  // Both shear verdicts belong to the case where shear bars are needed. Otherwise the list is
  // rebar, concrete and steel, three instead of five.
  if (pCheck->IsShearRebarNeeded())
  {
    AddVerdict(ThereforeVerdict(pCheck->IsPassShearRebar()));
    AddVerdict(ThereforeVerdict(pCheck->IsPassShear()));
  }
  AddVerdict(ThereforeVerdict(pCheck->IsPassConc()));
  AddVerdict(ThereforeVerdict(pCheck->IsPassSteel()));
}

// Writes the axial and shear checks, then the design strength derived from them. The last section
// may be left out by WriteScwDesignStrength, which makes its own tests on the check.
void COutDesignWriter::SetExcelSCW(CXLFormatText* pText, LONG, LONG nAnaly, LONG nChapter, LONG nSub,
                                   LONG nCol, const CString& szBitKey)
{
  const CKsarCalcSoilWall* pPart = Wall(nAnaly) ? SoilWallOfKey(szBitKey, 4) : nullptr;
  const CKsarCalcSCW* pCheck = pPart ? pPart->m_pCalcSCW.get() : nullptr;
  if (!pText || !pCheck)
    return;
  CXLFormatText& text = *pText;
  InsertWallFigure(text, Wall(nAnaly)->GetBitDBIndex(szBitKey), nCol, kScwFigure, SidePileSpacing(nAnaly));
  // Clears the 15 rows of the figure with a fixed row, as the figure does not stand beside the
  // text.
  text.GoPosition(20, nCol);
  Section(text, nCol, nChapter, nSub, "축력에 대한 검토");
  pCheck->WriteCalcAxialLoadSCW(pText, nChapter, nSub, 1, nCol);
  text.AddText("$n$h");
  Section(text, nCol, nChapter, nSub + 1, "전단력에 대한 검토");
  pCheck->WriteCalcShearSCW(pText, nChapter, nSub + 1, 1, nCol);
  text.AddText("$n$n$h");
  WriteScwDesignStrength(text, nCol, nChapter, nSub + 2, *pCheck,
                         m_pStd->m_pDataStd->GetStringUnitType("kgf/cm²"));
}

// Takes the larger of the two stresses and prints it with its threefold value as the design
// strength. An axial stress of 0.8 and a shear stress of 1.1 give 1.100 × 3 = 3.300.
void COutDesignWriter::WriteScwDesignStrength(CXLFormatText& text, LONG nCol, LONG nChapter, LONG nSection,
                                              const CKsarCalcSCW& check, const CString& strStress)
{
  // The check's two required strengths are the stresses it computed: freq(A) the axial one,
  // freq(S) the shear one. A check without them leaves the section out.
  const double dRequired = std::max(check.m_dAxialStress, check.m_dShearStress);
  // Tested before the heading is written, so a refused check or a maximum that is not finite
  // leaves no heading without a body.
  if (!check.HasResult() || check.IsRefused() || !std::isfinite(dRequired))
    return;
  Section(text, nCol, nChapter, nSection, "설계강도");
  text.GoPosition(-1, nCol + 1);
  text.AddText(
      "$h필요한 S.C.W 일축압축강도는 freq(A)와 freq(S) 중 큰 값을 사용하고 안전율을 곱하여 구한다. $n");
  // The factor stands twice, as the 3 in the format text and as 3.0 in the argument; a change to
  // one needs the same change to the other, or the printed sum is wrong. The unit passes through
  // MarkupLiteral because it ends up in marked-up text.
  text.AddFormatText("$h∴$m+01$cF$m+01$c=$m+01$me1$f3%.3f$m+02$c×$m+01$c3$m+01$c=$m+01$me1$f3%.3f$m+02%s$n",
                     dRequired, 3.0 * dRequired, MarkupLiteral(strStress));
}

// Turns the modulus ratio, a share of 1, into the percentage that the note prints twice: 0.8 reads
// 80% both times. Decimals are rounded away in the text only.
CString COutDesignWriter::SheetPileNote(double dModulusRatio)
{
  const double dPercent = kPercentPerShare * dModulusRatio;
  CString strNote;
  strNote.Format(
      "※강널말뚝간의 이음강성은 실험의 결과 전체강성의 %.0f%%이므로 단면계수 (Z)값은 %.0f%%를 적용한다.",
      dPercent, dPercent);
  return strNote;
}

// Writes the design data, forces, allowable stresses and stress check of the sheet pile. Its
// picture is a fixed one called by name in the markup, so no InsertWallFigure is needed here.
void COutDesignWriter::SetExcelSheetPile(CXLFormatText* pText, LONG, LONG nAnaly, LONG nChapter, LONG nSub,
                                         LONG nCol, const CString& szBitKey)
{
  const CKsarCalcSoilWall* pPart = Wall(nAnaly) ? SoilWallOfKey(szBitKey, 6) : nullptr;
  const CKsarCalcSheetPile* pCheck = pPart ? pPart->m_pCalcSheetPile.get() : nullptr;
  if (!pText || !pCheck)
    return;
  CXLFormatText& text = *pText;
  Section(text, nCol, nChapter, nSub, "설계제원");
  const CString strNote = SheetPileNote(m_pStd->m_pDataStd->m_dSheetPileModulusRatio);
  // The note is passed as an argument and not as the format, because it contains percent signs
  // that a format would read as placeholders.
  text.AddFormatText("$h%s$n", strNote);
  text.AddFormatText("$h%s$n", CString("- (도로설계요령 3권, P681)"));
  // The picture command is followed by a move to column nCol + 10, which sets the design data to
  // its right.
  text.AddText("$n$h$m+03$p[SheetPile]$n$n$n$n");
  text.GoPosition(-1, nCol + 10);
  pCheck->WriteCalcJewonSheet(pText, nChapter, nSub, 1, nCol + 10);
  // Goes to a fixed row before the next section, however short the design data was.
  text.GoPosition(18, nCol);
  text.AddText("$n$n$h");
  Section(text, nCol, nChapter, nSub + 1, "단면력 산정");
  pCheck->WriteCalcLoadSheet(pText, nChapter, nSub + 1, 1, nCol);
  Section(text, nCol, nChapter, nSub + 2, "허용응력 산정");
  pCheck->WriteCalcAllowSheet(pText, nChapter, nSub + 2, 1, nCol);
  Section(text, nCol, nChapter, nSub + 3, "응력 검토");
  pCheck->WriteCalcCheckAllowSheet(pText, nChapter, nSub + 3, 1, nCol);
  // The verdicts the check's writer puts on the sheet: bending and shear.
  if (pCheck->HasResult() && !pCheck->IsRefused())
    for (const BOOL bPass : {pCheck->IsPassBending(), pCheck->IsPassShear()})
      AddVerdict(ThereforeVerdict(bPass));
}

// Writes the design data and the section check below the figure, and takes the verdicts as
// finished text.
void COutDesignWriter::SetExcelSlurryWall(CXLFormatText* pText, LONG, LONG nAnaly, LONG nChapter, LONG nSub,
                                          LONG nCol, const CString& szBitKey)
{
  const CKsarCalcSoilWall* pPart = Wall(nAnaly) ? SoilWallOfKey(szBitKey, 5) : nullptr;
  const CKsarCalcSlurryWall* pCheck = pPart ? pPart->m_pCalcSlurryWall.get() : nullptr;
  if (!pText || !pCheck)
    return;
  CXLFormatText& text = *pText;
  InsertWallFigure(text, Wall(nAnaly)->GetBitDBIndex(szBitKey), nCol, kSlurryFigure, SidePileSpacing(nAnaly));
  text.GoPosition(17, nCol);
  Section(text, nCol, nChapter, nSub, "설계제원");
  pCheck->WriteCalcJewon(pText, nChapter, nSub, 1, nCol);
  Section(text, nCol, nChapter, nSub + 1, "Slurry Wall 단면검토");
  pCheck->WriteCalcRebarCheck(pText, nChapter, nSub + 1, 1, nCol);
  // The check decides how many verdicts there are and how they read, so this chapter needs no
  // judge and no test for a result; an empty list adds none.
  for (const CString& strVerdict : pCheck->GetVerdicts())
    AddVerdict(strVerdict);
}

// Works on the one side-pile check of the calculation instead of a wall part, so it takes no part
// key. It applies only to H piles and writes nothing for another beam type. The chapter ends with
// a single verdict, for the combined stress or not judged.
void COutDesignWriter::SetExcelSidePile(CXLFormatText* pText, LONG, LONG nAnaly, LONG nChapter, LONG nSub,
                                        LONG nCol)
{
  const CKsarRetainingWall* pWall = Wall(nAnaly);
  const CKsarCalcSidePile* pCheck = m_pCalcStd ? m_pCalcStd->m_pCalcSidePile.get() : nullptr;
  if (!pText || !pWall || !pCheck || pWall->GetSidePileBeamType() != kSidePileH)
    return;
  CXLFormatText& text = *pText;
  // An empty section name means there is no pile to show. The check's own reason is printed if it
  // has one, else the general missing-data line.
  if (pCheck->GetSectionName().IsEmpty())
  {
    // Nothing to show without the section: the reason on one line, not judged.
    if (pCheck->m_strReason.IsEmpty())
      WriteMissingData(text);
    else
      WriteNotJudgedLine(text, pCheck->m_strReason);
    // The verdict is added on this way out too, so a pile that cannot be shown still counts as not
    // judged.
    return AddVerdict(kNotJudged);
  }
  // The spacing of the side's piles as built, which the check took.
  const CString strTopKey = pWall->GetBitKeyOfTopElev();
  // The catalogue index is that of the wall's top part, which stands for the whole side in this
  // figure.
  InsertWallFigure(text, pWall->GetBitDBIndex(strTopKey), nCol, kSidePileFigure, SidePileSpacing(nAnaly));
  Section(text, nCol + 8, nChapter, nSub, "설계 제원");
  pCheck->WriteCalcJewonSidePile(pText, nChapter, nSub, 1, nCol + 10);
  text.AddText("$h$n");
  Section(text, nCol, nChapter, nSub + 1, "단면력 산정");
  pCheck->WriteCalcLoadSidePile(pText, nChapter, nSub + 1, 1, nCol);
  text.AddText("$h$n");
  Section(text, nCol, nChapter, nSub + 2, "작용응력 산정");
  text.GoPosition(-1, nCol + 1);
  pCheck->WriteCalcStressSidePile(pText, nChapter, nSub + 2, 1, nCol);
  const std::size_t nLines = pCheck->m_arrStrutWeight.size() + pCheck->m_arrWale.size();
  // The stress section grows by one line for each strut weight and wale, and this picks the break
  // after it. Three weights and four wales make 7 and give "$s+45", the row request also used by
  // the strut and wale chapters; from 8 lines on, a blank row follows.
  text.AddText(nLines < 8 ? "$s+45" : "$h$n");
  Section(text, nCol, nChapter, nSub + 3, "허용응력 산정");
  text.GoPosition(-1, nCol + 1);
  pCheck->WriteCalcAllowStressSidePile(pText, nChapter, nSub + 3, 1, nCol);
  text.AddText("$h$n");
  text.AddText("$n$h");
  Section(text, nCol, nChapter, nSub + 4, "응력 검토");
  text.GoPosition(-1, nCol + 1);
  pCheck->WriteCalcCheckStressSidePile(pText, nChapter, nSub + 4, 1, nCol);
  text.AddText("$h$n");
  // Mode 2 leaves out the displacement section, which is the last one, so no other section number
  // changes. The verdict below does not depend on it.
  if (m_pStd->m_pDataStd->m_nDisplacementLimitMode != 2)
  {
    Section(text, nCol, nChapter, nSub + 5, "수평변위 검토");
    text.GoPosition(-1, nCol + 1);
    pCheck->WriteCalcCheckDisSidePile(pText, nChapter, nSub + 5, 1, nCol);
    text.AddText("$h$n");
  }
  // Both branches have to be CString for the conditional to compile cleanly, hence the explicit
  // conversion of the constant.
  AddVerdict(pCheck->IsChecked() ? CKsarCalcSidePile::LimitJudge().GetVerdict(pCheck->IsCombinedOk())
                                 : CString(kNotJudged));
}
