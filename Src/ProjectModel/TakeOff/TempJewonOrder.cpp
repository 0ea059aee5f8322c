// The three orders of the take-off lists and the same-piece test by which the grouped lists merge.
#include "Site/TempJewon.h"

#include <cmath>
#include <initializer_list>

namespace
{

// One sort key: the two values and whether the key runs upwards.
struct CKey
{
  // Integer fields are widened to double so that one key type serves both; 32-bit values convert
  // exactly.
  double dThis;
  double dOther;
  bool bAscending;
};

// The first key whose values differ decides (doubles compared exactly); equal records answer +1, so
// the answer is never 0.
int CompareKeys(std::initializer_list<CKey> keys)
{
  // Keys are tried in the order listed, so a later key matters only when all earlier ones tie.
  for (const CKey& k : keys)
  {
    if (k.dThis < k.dOther)
      return k.bAscending ? -1 : 1;
    if (k.dThis > k.dOther)
      return k.bAscending ? 1 : -1;
  }
  // Two equal records each answer +1 against the other. Only a test for a negative result
  // therefore gives a strict order, and the result can't be used to detect equality.
  return 1;
}

constexpr bool kUp = true;
constexpr bool kDown = false;

} // namespace

// Kinds and groups run upwards while sizes and lengths run downwards: within one wall and section,
// a 12 m piece comes before a 9 m piece, and all records of group 0 come before those of group 1
// of the same kind.
int CTempJewon::CompareForList(const CTempJewon* p) const
{
  if (!p)
    return 1;
  return CompareKeys({{double(m_nClassBig), double(p->m_nClassBig), kUp},
                      {double(m_nGroupIndex), double(p->m_nGroupIndex), kUp},
                      {double(m_nClassSmall), double(p->m_nClassSmall), kUp},
                      {double(m_nSectionType), double(p->m_nSectionType), kUp},
                      {m_dJewonH, p->m_dJewonH, kDown},
                      {m_dJewonB, p->m_dJewonB, kDown},
                      {m_dJewonT1, p->m_dJewonT1, kDown},
                      {m_dJewonT2, p->m_dJewonT2, kDown},
                      {m_dLength, p->m_dLength, kDown},
                      {m_dCount, p->m_dCount, kDown}});
}

// Section sizes lead, so pieces of one section stand together whatever their kind. Among equal
// sizes the higher kind code comes first, for example a strut (6) before a raker (3).
int CTempJewon::CompareForJewon(const CTempJewon* p) const
{
  if (!p)
    return 1;
  return CompareKeys({{m_dJewonH, p->m_dJewonH, kDown},
                      {m_dJewonB, p->m_dJewonB, kDown},
                      {m_dJewonT1, p->m_dJewonT1, kDown},
                      {m_dJewonT2, p->m_dJewonT2, kDown},
                      {double(m_nClassBig), double(p->m_nClassBig), kDown},
                      {double(m_nClassSmall), double(p->m_nClassSmall), kDown},
                      {double(m_nSectionType), double(p->m_nSectionType), kDown},
                      {m_dLength, p->m_dLength, kDown},
                      {m_dCount, p->m_dCount, kDown},
                      {m_dDiameter, p->m_dDiameter, kDown}});
}

// Kind leads here and the group index plays no part, so equal sections of one kind stand together
// across walls or levels, longest first.
int CTempJewon::CompareForLength(const CTempJewon* p) const
{
  if (!p)
    return 1;
  return CompareKeys({{double(m_nClassBig), double(p->m_nClassBig), kDown},
                      {double(m_nClassSmall), double(p->m_nClassSmall), kDown},
                      {double(m_nSectionType), double(p->m_nSectionType), kDown},
                      {m_dJewonH, p->m_dJewonH, kDown},
                      {m_dJewonB, p->m_dJewonB, kDown},
                      {m_dJewonT1, p->m_dJewonT1, kDown},
                      {m_dJewonT2, p->m_dJewonT2, kDown},
                      {m_dLength, p->m_dLength, kDown},
                      {m_dCount, p->m_dCount, kDown},
                      {m_dDiameter, p->m_dDiameter, kDown}});
}

// Group index, owner keys, count and weights are not compared, so matching pieces from different
// walls or levels can merge into one record.
BOOL CTempJewon::IsSameBuje(const CTempJewon* p) const
{
  // Lengths and spans match within 1 mm; everything else that names the piece must be equal.
  constexpr double kLengthTol = 0.001;
  if (!p)
    return FALSE;
  if (m_nClassBig != p->m_nClassBig || m_nClassSmall != p->m_nClassSmall || m_nSectionType != p->m_nSectionType)
    return FALSE;
  if (m_dJewonH != p->m_dJewonH || m_dJewonB != p->m_dJewonB || m_dJewonT1 != p->m_dJewonT1 ||
      m_dJewonT2 != p->m_dJewonT2 || m_dJewonEx1 != p->m_dJewonEx1 || m_dJewonEx2 != p->m_dJewonEx2 ||
      m_dJewonEx3 != p->m_dJewonEx3)
    return FALSE;
  // Matching within a tolerance does not chain: 10.0000 matches 10.0008 and that matches 10.0016,
  // but the first and last differ by too much. Which records merge can thus depend on the order
  // they arrive in.
  if (std::fabs(m_dLength - p->m_dLength) > kLengthTol)
    return FALSE;
  // Equal unit weight and allowance factor let the weights of merged records simply be added.
  // Pieces that differ only in buried length stay separate.
  if (m_dUnitWeight != p->m_dUnitWeight || m_dExtraFactor != p->m_dExtraFactor ||
      m_dLengthBurying != p->m_dLengthBurying || m_dPlateB != p->m_dPlateB || m_dPlateH != p->m_dPlateH ||
      m_dPlateL != p->m_dPlateL)
    return FALSE;
  return std::fabs(m_dLengthSpan - p->m_dLengthSpan) <= kLengthTol ? TRUE : FALSE;
}
