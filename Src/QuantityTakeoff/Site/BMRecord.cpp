// The record helpers of the builders.
#include "Site/BMRecord.h"

#include "Catalogue/KsarDBDefault.h"

#include "Support/KsarSppStep.h"

#include "Sections/DBMatBeam.h"

#include <cmath>
#include <memory>

namespace bm
{

CBMDataTemp NewRecord(LONG nCode)
{
  CBMDataTemp r;
  r.m_nCode = static_cast<int>(nCode);
  r.m_strBigClass = CKsarOutBMObj::GetStringBigClass(nCode);
  r.m_nIdxHead = 0;
  r.m_nFormulaFlag = 1;
  return r;
}

namespace
{

void Append(CBMDataTempList& list, const CBMDataTemp& r, bool bDoubled)
{
  if (!std::isfinite(r.GetResult()))
    return;
  for (int i = 0; i < (bDoubled ? 2 : 1); ++i)
  {
    auto p = std::make_unique<CBMDataTemp>();
    *p = r;
    list.Add(p.get());
    p.release();
  }
}

} // namespace

void AddMeasured(CBMDataTempList& list, const CBMDataTemp& tmpl, const CString& strShown, double dQuantity,
                 bool bDoubled)
{
  CBMDataTemp r = tmpl;
  r.m_strShowFormula = strShown;
  r.m_strCalcFormula = strShown;
  r.m_nFormulaFlag = 1;
  r.SetResult(dQuantity);
  Append(list, r, bDoubled);
}

void AddCounted(CBMDataTempList& list, const CBMDataTemp& tmpl, int nCount, bool bDoubled)
{
  CBMDataTemp r = tmpl;
  r.m_strShowFormula.Format("%d", nCount);
  r.m_strCalcFormula = r.m_strShowFormula;
  r.m_nFormulaFlag = 1;
  r.m_dMultiplier = nCount;
  r.CalculateResult();
  Append(list, r, bDoubled);
}

CString GetSectionText(const CDBMatBeam& beam)
{
  CString s;
  s.Format("%s-%gx%gx%gx%g", beam.GetStringBeamType().GetString(), beam.m_dH, beam.m_dB, beam.m_dT1,
           beam.m_dT2);
  return s;
}

CString LevelText(const CKsarSppStep& step)
{
  CString s;
  s.Format("%d단", step.GetStep() + 1);
  return s;
}

CString LengthText(double dLength)
{
  CString s;
  s.Format("%.3f", dLength);
  return s;
}

const CKsarDBMainGirder* MainGirderType(const CKsarDBDefault& catalogue, LONG nIndex)
{
  return nIndex >= 0 && nIndex < catalogue.GetJuhyeungSize() ? catalogue.GetJuhyeung(nIndex) : nullptr;
}

} // namespace bm
