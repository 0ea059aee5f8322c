// The allowable-tension factors of the prestressing strands and the texts of their losses.
#include "Support/StrandTension.h"

#include "Markup/XLFormatText.h"
#include "String.h"

#include <algorithm>

// Gives the factors by which a caller multiplies fpu and fpy before WriteFptLines takes the
// smaller product. Callers need the return value, since zero factors would make the allowable
// tension zero.
BOOL GetStrandFactors(LONG nCondition, double& dFpu, double& dFpy)
{
  // The same factors appear as fixed text in WriteRelaxationLegend, so a change here has to be
  // made there as well.
  static const double kFpu[] = {0.65, 0.60, 0.75}, kFpy[] = {0.80, 0.75, 0.90};
  if (nCondition < 0 || nCondition > 2)
  {
    dFpu = dFpy = 0;
    return FALSE;
  }
  dFpu = kFpu[nCondition];
  dFpy = kFpy[nCondition];
  return TRUE;
}

const char* GetStrandConditionReason()
{
  return "앵커 사용조건이 가설(0), 영구 상시(1), 영구 지진시(2)가 아니어서 허용인장력을 구할 수 없습니다.";
}

void WriteSlipLossLegend(CXLFormatText& text, const CString& strStress, const CString& strForce, const char* szSlip)
{
  text.AddFormatText("$h$me1여기서,$m+02$me1$cΔfps$m+02 $c: $m+01$me7P.C강선의 인장응력 감소량 (%s)$m+08$n", strStress);
  text.AddFormatText("$h$m+02$me1$cΔPp$m+02$c:$m+01$me8정착장치 활동에 의한 Prestress의 감소량$m+09$me1(%s)$m+02$n",
                     strForce);
  text.AddFormatText("$h$m+02$me1$cΔL$m+02$c:$m+01$me7정착장치에서 P.C강선의 활동량$m+08 $me2%s$m+03$n", szSlip);
  text.AddFormatText("$h$m+02$me1$cEp$m+02$c:$m+01$me4 P.C강선의 탄성계수$m+05$n");
  text.AddFormatText("$h$m+02$me1$cA$m+02$c:$m+01사용 P.C강선의 1ea당 단면적$n");
}

void WriteRelaxationLegend(CXLFormatText& text, const CString& strStress, const CString& strForce, LONG nCondition)
{
  text.AddFormatText("$hΔPpr = K × fpt × A × N $n");
  text.AddFormatText("$h$me1여기서,$m+02$me1$cΔPpr$m+02 $c: $m+01RELAXATION에 의한 Prestress의 감소량(%s)$n", strForce);
  // The 5.0% is text that mirrors kStrandRelaxation. It goes in as an argument, so its percent
  // sign is not read as a conversion.
  text.AddFormatText("$h$m+02$me1$cK$m+02$c:$m+01$me7P.C강선의 겉보기 RELAXATION $m+08$me2(%s)$m+03$n", "=5.0%");
  CString strFpt;
  strFpt.Format("손실이 일어난 후의 사용하중 상태에서의 응력(%s)", strStress);
  text.AddFormatText("$h$m+02$me1$cfpt$m+02$c:$m+01 %s$n", strFpt);
  // The last branch takes every condition other than 0 and 1, so an invalid one would print the
  // earthquake rule; GetStrandFactors is what rejects it.
  if (nCondition == 0)
    text.AddFormatText("$h$m+04(0.65fpu와 0.80fpy중 작은값 적용)$n");
  else if (nCondition == 1)
    text.AddFormatText("$h$m+04(0.60fpu와 0.75fpy중 작은값 적용)$n");
  else
    text.AddFormatText("$h$m+04(0.75fpu와 0.90fpy중 작은값 적용)$n");
}

// With c1 0.65, fpu 1900, c2 0.80 and fpy 1600 the products are 1235.0 and 1280.0, and the last
// line reads MIN(1235.0,1280.0) = 1235.0.
void WriteFptLines(CXLFormatText& text, double c1, double c2, double fpu, double fpy, const CString& strStress)
{
  CString strU, strY, strMin;
  strU.Format("%.2ffpu", c1);
  strY.Format("%.2ffpy", c2);
  strMin.Format("MIN(%.1f,%.1f)", c1 * fpu, c2 * fpy);
  text.AddFormatText("$h$me2$c%s$m+03$c=$m+01$me1$f2%.2f$m+02$c×$m+01$me2$f0%.0f$m+03$c=$m+01$me2$f1%.1f$m+03%s$n", strU, c1,
                     fpu, c1 * fpu, strStress);
  text.AddFormatText("$h$me2$c%s$m+03$c=$m+01$me1$f2%.2f$m+02$c×$m+01$me2$f0%.0f$m+03$c=$m+01$me2$f1%.1f$m+03%s$n", strY, c2,
                     fpy, c2 * fpy, strStress);
  text.AddFormatText("$h∴$m+01fpt$m+01$c=$m+01$me5%s$m+06$c=$m+01$me2$f1%.1f$m+03%s$n$n", strMin,
                     std::min(c1 * fpu, c2 * fpy), strStress);
}

CString ElongationTitle(BOOL bSI)
{
  CString s;
  if (bSI)
    s.Format("%s\nεm", "늘음량");
  else
    s.Format("%s\nε㎝", "늘음량");
  return s;
}
