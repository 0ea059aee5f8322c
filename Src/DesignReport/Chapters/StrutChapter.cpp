// The strut chapter of one support level: design data with the jack figure, the steel and its
// section properties as the strut check uses them, the spacing, the angles and the axial force the
// check computed, then the check's own sections.
#include "Chapters/OutDesignWriter.h"

#include "Root/KsarOutDesignStd.h"

#include "Driver/KsarCalcStd.h"
#include "Entry/KsarDBDrawStd.h"
#include "Markup/XLFormatText.h"
#include "Members/KsarDrawDBData.h"
#include "Records/Strut/KsarDBStrut.h"
#include "Root/KsarDataStd.h"
#include "Sections/DBMatBeam.h"
#include "Sections/DBMatOBeam.h"
#include "Site/KsarObj.h"
#include "Support/KsarCalcDanmyeon.h"
#include "Support/KsarCalcStrut.h"
#include "Support/KsarSppStep.h"
#include "Support/KsarStrut.h"
#include "Text/SteelCorrection.h"
#include "Units/AngleUnits.h"

#include <cmath>

namespace
{

// The property lines: what the strut check computes with. Two members side by side double the
// area, weight, second moments and moduli; their radii of gyration stay those of one member.
void WriteProperties(CXLFormatText& text, const CKsarDBStrut& record, const CKsarDataStd& root)
{
  // A double strut of area 100 prints 200. The radius needs no factor, because it is the root of I
  // / A and both are doubled: 2I / 2A gives the same value.
  const double f = record.m_nStrutType != 0 ? 2.0 : 1.0;
  const CString strWeightUnit = root.GetStringUnitType("kgf/m");
  const BOOL bSI = root.IsSI();
  // One counter numbers all the lines, whether they go through the lambda or are written directly.
  // A pipe gets (1) to (5) and a beam (1) to (8), so a line added in the middle renumbers the rest
  // by itself.
  int n = 0;
  const auto line = [&](const char* szFormat, double v) { text.AddFormatText(CString(szFormat), ++n, v); };
  if (record.m_bPipe == 1 && record.m_pPipe)
  {
    const CDBMatOBeam& p = *record.m_pPipe;
    line("$h(%d) 단 면 적 (A,㎠)         : $m+08$me1$f2%.2f$m+02$n", f * p.m_dArea);
    line("$h(%d) 단면2차반경 (R,㎝)     : $m+08$me1$f1%.1f$m+02$n", p.m_dR);
    // The weight line also needs its unit as text, which the lambda cannot pass, so it is written
    // directly and raises n itself. The value is converted for the same unit system that the label
    // comes from.
    text.AddFormatText("$h(%d) 단위무게 (W,%s)        : $m+08$me1$f1%.1f$m+02$n", ++n, strWeightUnit,
                       f * COutDesignWriter::UnitWeight(p.m_dWeight, bSI));
    line("$h(%d) 단면2차모멘트 (I,㎝^4) : $m+08$me1$f1%.1f$m+02$n", f * p.m_dI);
    line("$h(%d) 단면계수 (Z,㎝^3)      : $m+08$me1$f1%.1f$m+02$n", f * p.m_dZ);
    return;
  }
  // Dereferenced without a test here: SetExcelStrut has already turned away a record that lacks
  // its pipe or its first beam.
  const CDBMatBeam& b = *record.GetBeam(0);
  line("$h(%d) 단 면 적 (A,㎠)         : $m+08$me1$f2%.2f$m+02$n", f * b.m_dArea);
  line("$h(%d) 단면2차반경 (rx,㎝)     : $m+08$me1$f1%.1f$m+02$n", b.m_dRx);
  line("$h(%d) 단면2차반경 (ry,㎝)     : $m+08$me1$f1%.1f$m+02$n", b.m_dRy);
  text.AddFormatText("$h(%d) 단위무게 (W,%s)        : $m+08$me1$f1%.1f$m+02$n", ++n, strWeightUnit,
                     f * COutDesignWriter::UnitWeight(b.m_dWeight, bSI));
  line("$h(%d) 단면2차모멘트 (Ix,㎝^4) : $m+08$me1$f1%.1f$m+02$n", f * b.m_dIx);
  line("$h(%d) 단면2차모멘트 (Iy,㎝^4) : $m+08$me1$f1%.1f$m+02$n", f * b.m_dIy);
  line("$h(%d) 단면계수 (Zx,㎝^3)      : $m+08$me1$f1%.1f$m+02$n", f * b.m_dZx);
  line("$h(%d) 단면계수 (Zy,㎝^3)      : $m+08$me1$f1%.1f$m+02$n", f * b.m_dZy);
}
} // namespace

// Writes the eight items of the design data itself, except item 3, and leaves the later sections
// to the check. The strut is found by the check's step and strut keys, and a missing one ends the
// chapter without text. Pipes and H beams share the path up to the acting stress and part after
// it, so the last section number depends on the type.
void COutDesignWriter::SetExcelStrut(CXLFormatText* pText, LONG, LONG, LONG nChapter, LONG nSub, LONG nCol,
                                     LONG nIndex)
{
  const CKsarCalcDanmyeon* pSupport = m_pCalcStd ? m_pCalcStd->m_pCalcDanmyeon.get() : nullptr;
  CKsarObj* pSite = Site();
  if (!pText || !pSite || !pSupport || nIndex < 0 || nIndex >= pSupport->GetStrutCalcSize())
    return;
  const CKsarCalcStrut* pCheck = pSupport->GetStrutCalc(nIndex);
  const CKsarSppStep* pStep = pCheck ? pSite->GetDataSppStepKey(pCheck->m_strStepKey) : nullptr;
  const CKsarStrut* pStrut = pStep ? pStep->GetDataStrut(pCheck->m_strStrutKey) : nullptr;
  if (!pStrut)
    return;
  CXLFormatText& text = *pText;
  const CKsarDataStd& root = *m_pStd->m_pDataStd;
  const CKsarDBStrut* pRecord = pStrut->GetDBStrut();
  const BOOL bPipe = pRecord && pRecord->m_bPipe == 1;
  // Each kind is tested for the section it uses: a pipe strut for its pipe, the others for their
  // first beam. The name and the property lines below rely on this.
  if (!pRecord || (bPipe ? !pRecord->m_pPipe : !pRecord->GetBeam(0)))
  {
    WriteMissingData(text);
    return;
  }
  const int a = static_cast<int>(nChapter);
  const int s = static_cast<int>(nSub);
  Section(text, nCol, nChapter, nSub, "설 계 제 원");
  const LONG nType = pStrut->GetIdxDB();
  InsertFigure(text, 50, 500, 12, 13,
               [&](CKsarDBDrawStd& entry, CSkedra& canvas)
               {
                 CDPoint centre(0, 0);
                 entry.m_pDrawDBData->DrawSangseJackConnectSingleWale(&canvas, nType, 0, centre, 0.7, 1, 0, 0,
                                                                      nullptr);
               });

  // A fixed row, past the 12 rows reserved for the figure.
  text.GoPosition(17, nCol + 1);
  const BOOL bDouble = pRecord->m_nStrutType != 0;
  // The name is placed into text where $ starts a command, so it goes through MarkupLiteral first.
  const CString strName = MarkupLiteral(bPipe ? pRecord->m_pPipe->m_strName : pRecord->GetBeam(0)->m_strName);
  CString strSteel;
  // The prefix gives the number and shape of the members: a double pipe reads "2O - name", a
  // single beam "1H - name".
  strSteel.Format("%s - %s", bPipe ? (bDouble ? "2O" : "1O") : (bDouble ? "2H" : "1H"), strName);
  text.AddFormatText("$h%d.%d.%d 사 용 강 재 : $m+05%s$n", a, s, 1, strSteel);
  if (bPipe)
  {
    text.AddFormatText("$h$m+05%s$m+05강관의 기계적 성질은 SM570의 두께 40mm에 준하는 $n", strName);
    text.AddText("$h$m+05것으로 하고 강관 두께는 20mm이하로 제한한다.$n");
    text.AddFormatText("$h$m+04 （%s$m+05강관 지하굴착용 버팀보 설계가이드 및 공사시방서 P3）$n", strName);
  }
  text.AddFormatText("$h$n%d.%d.%d 단 면 제 원  $m+05$n", a, s, 2);
  text.GoPosition(-1, nCol + 2);
  WriteProperties(text, *pRecord, root);

  // The check writes item 3 itself, between items 2 and 4 of this method, so that number must stay
  // free here.
  pCheck->WriteCalcBuckling(text, nChapter, nSub, nCol, 3);
  text.GoPosition(-1, nCol + 1);
  text.AddText("$n$h");
  // The spacing the check used: the member's own, else the layout's; nothing is written back.
  text.AddFormatText("$h%d.%d.%d 버팀보의 수평간격 : $m+08$me1$f3%.3f$m+02 m$n$n", a, s, 4, pCheck->m_dCtc);
  if (IsNewSteel(root))
    text.AddFormatText("$h%d.%d.%d 사 용 강 재       : $m+08신강재$n$n", a, s, 5);
  else
    text.AddFormatText("$h%d.%d.%d 사 용 강 재       : $m+08구강재$n$n", a, s, 5);
  // The angle in section is printed as a constant 90 degrees; only the plan angle of the next item
  // comes from the check.
  text.AddFormatText(
      "$h%d.%d.%d 버팀보와 띠장과의 단면상$m+08 설치 각도(예각) : $m+05$me1$f2%.2f$m+02 도$n$n", a, s, 6,
      90.0);
  // The plan angle and the force are the check's own, so this item and the check's sections agree.
  const double dAngle = pCheck->m_dAnglePlan;
  text.AddFormatText(
      "$h%d.%d.%d 버팀보와 띠장과의 평면상$m+08 설치 각도(예각) : $m+05$me1$f2%.2f$m+02 도$n$n", a, s, 7,
      dAngle);
  const CString strForce = root.GetStringUnitType("tonf");
  const double dRmax = pCheck->m_dAxialForce;
  text.AddFormatText("$h%d.%d.%d 버팀보에 작용하는 축력 $m+08$me2$c$f3%.3f$m+03 %s$n", a, s, 8, dRmax,
                     strForce);
  // Works back from the axial force to the force square to the wale, so that the printed division
  // ends at the check's own figure. An axial force of 100 at 30 degrees gives 50, and the line
  // reads 50.000 / sin(30.0) = 100.000. The absolute value keeps the sign of the angle out of the
  // result.
  const double dN = dRmax * std::fabs(std::sin(dAngle * kRadiansPerDegree));
  CString strSin;
  strSin.Format("sin(%.1f)", dAngle);
  text.AddFormatText("$h$r$rRmax =$m+02$me2$c$f3%.3f$m+03$c/$m+01$me3%s$m+04$c=$m+01$a$c$me2$f3%.3f$m+03%s$n",
                     dN, strSin, dRmax, strForce);
  text.AddText("$h  여기서, 각도는 버팀보와 띠장간의 평면상의 설치각도이다.$n$n");
  if (bPipe)
    text.AddText("$s+45");

  // The running section number, needed because the sections that follow vary. A pipe ends at nSub
  // + 3 and a beam at nSub + 4; the bracket section, when there is one, takes the number after
  // that.
  LONG nSection = nSub + 1;
  text.GoPosition(-1, nCol);
  text.AddText("$n");
  Section(text, nCol, nChapter, nSection, "단면력 산정(해석결과 참조)");
  pCheck->WriteCalcSectionForce(text, nChapter, nSection, nCol);
  // Raises the number before it prints the heading, so the writer called afterwards must be given
  // nSection, which then matches the heading.
  const auto next = [&](const char* szTitle)
  {
    ++nSection;
    text.GoPosition(-1, nCol);
    text.AddText("$n$h");
    Section(text, nCol, nChapter, nSection, szTitle);
  };
  next("작용 응력 산정");
  pCheck->WriteCalcStress(text, nChapter, nSection, nCol);
  // For a pipe the allowable stress and its check form one section; for a beam they are two.
  if (bPipe)
  {
    next("허용응력 검토");
    pCheck->WriteCalcAllowStressCheck(text, nChapter, nSection, nCol);
  }
  else
  {
    next("허용응력 산정");
    pCheck->WriteCalcAllowStree(text, nChapter, nSection, nCol);
    next("응력 검토");
    pCheck->WriteCalcExamineStree(text, nChapter, nSection, nCol);
  }
  if (pRecord->m_bBracket)
  {
    next("까치발 검토");
    pCheck->WriteCalcBracket(text, nChapter, nSection, nCol);
  }
  // Added once, after all the sections, for pipes and beams alike.
  AddVerdictsOfStrut(*pCheck);
}
