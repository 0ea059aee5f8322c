// The flexural strength design of a rectangular section and its calculation text.
#include "Concrete/RectBeam.h"

#include "Concrete/ConcBasic.h"
#include "Text/CalcJudge.h"

#include "Markup/XLFormatText.h"
#include "Concrete/Concrete.h"
#include "Rebar/RebarTables.h"
#include "Units/CentimetreUnits.h"
#include "Units/ForceUnits.h"
#include "Units/StressUnits.h"
#include "Units/LengthUnits.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kPhiFlexure = 0.85;
constexpr double kBlockStress = 0.85;           // the stress block's 0.85 fck
constexpr double kMinRebarRoot = 0.25;          // 0.25 sqrt(fck) / fy, N/mm²
constexpr double kMinRebarConst = 1.4;          // 1.4 / fy, N/mm²
constexpr double kMinRebarIncrease = 4.0 / 3.0; // at least 4/3 of the strength area

// The section passes when φMn is at least Mu.
const CCalcJudge kMomentJudge(CCalcJudge::ERule::AllowGreaterEqual, CCalcJudge::EStyle::Therefore,
                              CCalcJudge::ESigns::AllowAtLeast);
} // namespace

CRectBeam::CRectBeam(const CConcBasic* pSection, int /*nFlag*/)
{
  if (pSection)
    Calculate(*pSection);
}

// Members are filled in order as the design goes, so an early return leaves later ones at 0 and
// m_bValid FALSE. Only the last statement can set m_bValid, and IsOkMoment and the report rely on
// that flag.
void CRectBeam::Calculate(const CConcBasic& section)
{
  m_bSI = section.m_bSI ? TRUE : FALSE;
  m_dB = section.m_dWidth;
  m_dH = section.m_dHeight;
  m_dD = m_dH - section.GetRebarDistTension();
  m_dFck = section.m_dFck * kMPaPerKgfCm2;
  m_dFy = section.m_dFy * kMPaPerKgfCm2;
  // GetBeta1 gets the strength in kgf/cm², before the conversion. The result is only printed; the
  // block depth a below does not use it.
  m_dBeta1 = GetBeta1(section.m_dFck);
  m_dDia = section.m_dDia;
  m_dBarsPerM = section.m_dBarsPerM;
  // The sign is dropped because the check compares magnitudes; a negative design moment is
  // designed like a positive one.
  m_dMu = std::fabs(section.m_dMu[0]);
  // Written as !(x > 0) rather than x <= 0 so that a NaN is rejected too.
  if (!(m_dB > 0) || !(m_dD > 0) || !(m_dFck > 0) || !(m_dFy > 0))
    return;

  const double dMu = m_dMu * kNmmPerTonfM;
  // Mu = 212.5e6 N·mm with b = 1000 and d = 500 gives Rn = 212.5e6 / (0.85 · 1000 · 500²) = 1.0
  // N/mm².
  m_dRn = dMu / (kPhiFlexure * m_dB * m_dD * m_dD);
  // The root turns negative once Rn exceeds 0.425 fck, for example 10.2 N/mm² at fck 24; the
  // square root below would then be NaN.
  const double dRoot = 1.0 - 2.0 * m_dRn / (kBlockStress * m_dFck);
  if (dRoot < 0)
    return; // the concrete alone cannot carry Mu at this depth
  // With Rn = 1.0, fck = 24 and fy = 400 the root is 0.902 and ρ = 0.00256, so As,req is about
  // 1282 mm² for b = 1000 and d = 500.
  m_dRho = kBlockStress * m_dFck / m_dFy * (1.0 - std::sqrt(dRoot));
  const double dAsReq = m_dRho * m_dB * m_dD;
  // The constant 1.4 governs up to fck = 31.36 N/mm², where 0.25·√fck reaches 1.4; above that the
  // root term takes over.
  const double dRhoMin = std::max(kMinRebarRoot * std::sqrt(m_dFck) / m_dFy, kMinRebarConst / m_dFy);
  const double dAsMin = dRhoMin * m_dB * m_dD;
  m_bMinRule = dAsReq < dAsMin ? TRUE : FALSE;
  // Continuing the numbers above, As,min = 0.0035 · 1000 · 500 = 1750 mm² exceeds 1282, and 4/3 ·
  // 1282 = 1710 is the smaller, so 1710 governs. With Mu = 0 the governing area is 0, although the
  // minimum rule is flagged.
  const double dAsGov = m_bMinRule ? std::min(dAsMin, kMinRebarIncrease * dAsReq) : dAsReq;

  // The table area is brought from cm² to mm², and the bars per metre are scaled to the section
  // width: 5 bars per metre in a 600 mm width count as 3.
  const double dAsUse = m_dBarsPerM * GetRebarNominalArea(m_dDia) / kCm2PerMm2 * (m_dB / kMmPerM);
  // Equilibrium of the bars at full fy with the block: 2000 mm² at fy 400, fck 24 and b 1000 gives
  // a = 39.2 mm, and with d = 500 φMn is about 326.7e6 N·mm.
  m_dA = dAsUse * m_dFy / (kBlockStress * m_dFck * m_dB);
  const double dPhiMn = kPhiFlexure * dAsUse * m_dFy * (m_dD - m_dA * 0.5);

  m_dAsReq = dAsReq * kCm2PerMm2;
  m_dAsMin = dAsMin * kCm2PerMm2;
  m_dAsGov = dAsGov * kCm2PerMm2;
  m_dAsUse = dAsUse * kCm2PerMm2;
  m_dPhiMn = dPhiMn / kNmmPerTonfM;
  m_dSafety = m_dMu > 0 ? m_dPhiMn / m_dMu : 0;
  // Both values are tested because φMn does not depend on Mu: a NaN moment passes the root test
  // above and shows up only in the governing area.
  m_bValid = std::isfinite(m_dPhiMn) && std::isfinite(m_dAsGov) ? TRUE : FALSE;
}

int CRectBeam::IsOkMoment() const
{
  // Without the m_bValid test a rejected section with Mu = 0 would pass, since its φMn is also 0.
  return m_bValid && kMomentJudge.IsPass(m_dMu, m_dPhiMn) ? 1 : 0;
}

CString CRectBeam::GetVerdict() const
{
  return kMomentJudge.GetVerdict(IsOkMoment() ? TRUE : FALSE);
}

// Prints the stored results without designing again; the unit flag changes only the printed
// numbers. The column comes from the caller, and the three option arguments are not used.
void CRectBeam::MakeOutputDesignExcelFile(CXLFormatText* pText, LONG nColumn, int /*nOption1*/,
                                          int /*nOption2*/, int /*nOption3*/) const
{
  if (!pText)
    return;
  CXLFormatText& text = *pText;
  text.GoPosition(-1, nColumn);
  // Moments are stored in tonf·m and stresses in N/mm², so SI output scales the moments and leaves
  // the stresses alone, while gravitational output does the reverse.
  const double dForce = m_bSI ? kKNPerTonf : 1.0;           // tonf → kN, tonf·m → kN·m
  const double dStress = m_bSI ? 1.0 : 1.0 / kMPaPerKgfCm2; // internal N/mm² → the project's unit
  const double dArea = m_bSI ? kMm2PerCm2 : 1.0;
  const char* szStress = m_bSI ? "N/mm²" : "kgf/cm²";
  const char* szMoment = m_bSI ? "kN·m" : "tonf·m";
  const char* szArea = m_bSI ? "mm²" : "cm²";

  text.AddFormatText("$h$cb$m+02$c=$m+01$me1$c$f1%.1f$m+02$cmm$m+02$ch$m+01$c=$m+01$me1$c$f1%.1f$m+02$cmm$n",
                     m_dB, m_dH);
  text.AddFormatText(
      "$h$cd$m+02$c=$m+01$me1$c$f1%.1f$m+02$c-$m+01$me1$c$f1%.1f$m+02$c=$m+01$me1$c$f1%.1f$m+02$cmm$n", m_dH,
      m_dH - m_dD, m_dD);
  text.AddFormatText("$h$cfck$m+02$c=$m+01$me1$c$f1%.1f$m+02%s$m+03$cfy$m+02$c=$m+01$me1$c$f1%.1f$m+02%s$n",
                     m_dFck * dStress, szStress, m_dFy * dStress, szStress);
  text.AddFormatText("$h$cMu$m+02$c=$m+01$me2$c$f3%.3f$m+03%s$m+02$cφ$m+02$c=$m+01$me1$c$f2%.2f$m+02$m+01$"
                     "cβ1$m+02$c=$m+01$me1$c$f3%.3f$m+02$n",
                     m_dMu * dForce, szMoment, kPhiFlexure, m_dBeta1);
  // The input data above is still printed for a rejected section; this message and the failing
  // verdict then replace the design steps.
  if (!m_bValid)
  {
    text.AddFormatText(
        "$h$r단면의 유효깊이 또는 재료강도가 올바르지 않아 검토할 수 없습니다.$m+14$r$me1$a$#03%s$m+02$n",
        kMomentJudge.GetVerdict(FALSE).GetString());
    return;
  }
  text.AddFormatText("$h$cRn$m+02$c=$m+01$me3$cMu / (φ·b·d²)$m+04$c=$m+01$me1$c$f3%.3f$m+02%s$n",
                     m_dRn * dStress, szStress);
  text.AddFormatText(
      "$h$cρ$m+02$c=$m+01$me6$c0.85·fck/fy·(1 - √(1 - 2·Rn/(0.85·fck)))$m+07$c=$m+01$me1$c$f5%.5f$m+02$n",
      m_dRho);
  text.AddFormatText("$h$cAs,req$m+02$c=$m+01$me3$cρ·b·d$m+04$c=$m+01$me2$c$f3%.3f$m+03%s$n",
                     m_dAsReq * dArea, szArea);
  text.AddFormatText(
      "$h$cAs,min$m+02$c=$m+01$me6$cmax(0.25·√fck/fy, 1.4/fy)·b·d$m+07$c=$m+01$me2$c$f3%.3f$m+03%s$n",
      m_dAsMin * dArea, szArea);
  // The second As,req line appears only under the minimum rule; otherwise the governing area
  // equals the one already printed.
  if (m_bMinRule)
    text.AddFormatText(
        "$h$cAs,req$m+02$c=$m+01$me6$cmin(As,min, 4/3·As,req)$m+07$c=$m+01$me2$c$f3%.3f$m+03%s$n",
        m_dAsGov * dArea, szArea);
  CString strBars;
  strBars.Format("D%.0f × %.3f", m_dDia, m_dBarsPerM * m_dB / kMmPerM);
  strBars = MarkupLiteral(strBars);
  text.AddFormatText("$h$cAs$m+02$c=$m+01$me3$c%s$m+04$c=$m+01$me2$c$f3%.3f$m+03%s$n", strBars.GetString(),
                     m_dAsUse * dArea, szArea);
  text.AddFormatText("$h$ca$m+02$c=$m+01$me3$cAs·fy / (0.85·fck·b)$m+04$c=$m+01$me1$c$f3%.3f$m+02$cmm$n",
                     m_dA);
  text.AddFormatText("$h$cφMn$m+02$c=$m+01$me3$cφ·As·fy·(d - a/2)$m+04$c=$m+01$me2$c$f3%.3f$m+03%s$n",
                     m_dPhiMn * dForce, szMoment);
  // One result feeds the sign, the colour and the verdict text, so the three cannot disagree on
  // the sheet.
  const BOOL bPass = IsOkMoment() ? TRUE : FALSE;
  text.AddFormatText("$h$cφMn$m+02$c=$m+01$me2$c$f3%.3f$m+03$c%s$m+01$cMu$m+01$c=$m+01$me2$c$f3%.3f$m+03%s$m+"
                     "02$r$me1$a%s%s$m+02$n",
                     m_dPhiMn * dForce, kMomentJudge.GetSign(bPass).GetString(), m_dMu * dForce, szMoment,
                     CCalcJudge::GetColour(bPass), kMomentJudge.GetVerdict(bPass).GetString());
  text.AddFormatText("$h$cS.F$m+02$c=$m+01$me2$cφMn / Mu$m+03$c=$m+01$me1$c$f3%.3f$m+02$n", m_dSafety);
}
