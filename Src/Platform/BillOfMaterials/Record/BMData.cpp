// CBMData: the quantity of a record from its shape, formula or multiplier, the shown formula of a
// merged record, and the record's stream.
#include "BMData.h"

#include "BMFormula.h"

#include "Archive.h"

#include <cmath>
#include <string>

namespace
{

constexpr LONG kBMDataVersion = 1;
// A merged shown formula is cut after the last whole term that fits.
constexpr int kMaxShownFormula = 1000;

} // namespace

double CBMData::GetShapeArea() const
{
  const double* d = m_dShapeDim;
  switch (m_nShapeKind)
  {
  case kShapeRectangle:
    return d[0] * d[1];
  case kShapeTrapezoid:
    return d[0] * (d[1] + d[2]) / 2.0;
  case kShapeTriangle:
    return d[0] * d[1] / 2.0;
  default:
    return 0.0;
  }
}

void CBMData::CalculateResult()
{
  m_strFormulaError.Empty();
  if (m_nCalcKind == kCalcAreaShape)
  {
    const double dArea = GetShapeArea();
    m_dResult = std::isfinite(dArea) ? dArea : 0.0;
    return;
  }
  m_dResult = m_dMultiplier;
  if (m_strCalcFormula.IsEmpty())
    return;
  double dValue = 0.0;
  if (CBMFormula::Evaluate(m_strCalcFormula, dValue, m_strFormulaError))
    m_dResult = dValue;
}

void CBMData::AppendFormulaTerms(const CBMData& other)
{
  if (m_terms.empty())
    m_terms.emplace_back(m_strShowFormula, 1);
  std::vector<FormulaTerm> more = other.m_terms;
  if (more.empty())
    more.emplace_back(other.m_strShowFormula, 1);
  for (const FormulaTerm& t : more)
  {
    if (m_terms.back().first == t.first)
      m_terms.back().second += t.second;
    else
      m_terms.push_back(t);
  }
  RebuildShowFormula();
}

void CBMData::RebuildShowFormula()
{
  std::string out;
  for (std::size_t i = 0; i < m_terms.size(); ++i)
  {
    CString strTerm = m_terms[i].first;
    if (m_terms[i].second > 1)
      strTerm.AppendFormat(" x %d", m_terms[i].second);
    const std::string term = strTerm.GetString();
    if (i > 0 && out.size() + 3 + term.size() > static_cast<std::size_t>(kMaxShownFormula))
    {
      out += " + ...";
      break;
    }
    if (i > 0)
      out += " + ";
    out += term;
  }
  m_strShowFormula = out.c_str();
}

// clang-format off
// 1  the user's mark
// 0  level total, head index, merge level, code, classes, member kind, item index, work item, four
//    size lines, unit code and unit, part names, formulas, remarks, formula flag,
//    multiplier, result type, quantity, area shape (number, kind, two elevations, eight
//    dimensions), calculation kind
// clang-format on
void CBMData::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << static_cast<int>(kBMDataVersion);
    ar << m_nLevelTotal << m_nIdxHead << m_nLevelMerge << m_nCode << m_nIdxMidClass << m_strMidClass
       << m_nIdxSmallClass << m_nKindMember << m_nIdxItem << m_strBigClass;
    for (const CString& s : m_strSize)
      ar << s;
    ar << m_nUnitCode << m_strUnit << m_strPartName << m_strPartName2 << m_strCalcFormula << m_strShowFormula
       << m_strRemark << m_strRemarkEx << m_nFormulaFlag << m_dMultiplier << m_nResultType << m_dResult;
    ar << m_nShapeNo << m_nShapeKind << m_dElevLeftTop << m_dElevLeftBottom;
    for (double d : m_dShapeDim)
      ar << d;
    ar << m_nCalcKind << m_bUser;
    return;
  }
  int nVersion = 0;
  ar >> nVersion;
  CheckStoredVersion(ar, nVersion, kBMDataVersion, "CBMData");
  CBMData r;
  ar >> r.m_nLevelTotal >> r.m_nIdxHead >> r.m_nLevelMerge >> r.m_nCode >> r.m_nIdxMidClass >>
      r.m_strMidClass >> r.m_nIdxSmallClass >> r.m_nKindMember >> r.m_nIdxItem >> r.m_strBigClass;
  for (CString& s : r.m_strSize)
    ar >> s;
  ar >> r.m_nUnitCode >> r.m_strUnit >> r.m_strPartName >> r.m_strPartName2 >> r.m_strCalcFormula >>
      r.m_strShowFormula >> r.m_strRemark >> r.m_strRemarkEx >> r.m_nFormulaFlag >> r.m_dMultiplier >>
      r.m_nResultType >> r.m_dResult;
  ar >> r.m_nShapeNo >> r.m_nShapeKind >> r.m_dElevLeftTop >> r.m_dElevLeftBottom;
  for (double& d : r.m_dShapeDim)
    ar >> d;
  ar >> r.m_nCalcKind;
  if (nVersion >= 1)
    ar >> r.m_bUser;
  CBMData::operator=(r);
}
