// CRebar members: the length of one bar and the record's stream.
#include "Rebar.h"

#include "Archive.h"

namespace
{

// Works out the length of one bar from its shape code and streams and compares the record.
constexpr LONG kRebarVersion = 1;

} // namespace

double CRebar::GetLengthOneBar() const
{
  double length = m_dLengthA;
  switch (m_nTypeRebar)
  {
  // With A = 1000 and B = 150 the bar is 1300 long.
  case 3:
    length = m_dLengthA + 2.0 * m_dLengthB;
    break;
  // With A = 500 and B = 300 the bar is 1600 long.
  case 17:
    length = 2.0 * (m_dLengthA + m_dLengthB);
    break;
  default:
    break;
  }
  return m_bLengthAdd ? length + m_dLengthAdd : length;
}

// Lengths are compared exactly, so a recalculated value that differs in its last bit makes two
// bars unequal.
bool CRebar::operator==(const CRebar& o) const
{
  return m_sMark == o.m_sMark && m_nTypeRebar == o.m_nTypeRebar && m_dDia == o.m_dDia && m_dEa == o.m_dEa &&
         m_dLengthA == o.m_dLengthA && m_dLengthB == o.m_dLengthB && m_dLengthAdd == o.m_dLengthAdd &&
         m_bLengthAdd == o.m_bLengthAdd;
}

void CRebar::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kRebarVersion;
    ar << m_sMark << m_nTypeRebar << m_dDia << m_dEa << m_dLengthA << m_dLengthB << m_dLengthAdd
       << m_bLengthAdd;
    return;
  }
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kRebarVersion, "CRebar");
  CRebar loaded;
  // A version 0 record holds no fields, so loading it resets the bar to its defaults.
  if (version >= 1)
    ar >> loaded.m_sMark >> loaded.m_nTypeRebar >> loaded.m_dDia >> loaded.m_dEa >> loaded.m_dLengthA >>
        loaded.m_dLengthB >> loaded.m_dLengthAdd >> loaded.m_bLengthAdd;
  *this = loaded;
}
