// CBMDataTemp: its stream, the item test and the comparison of its texts.
#include "Site/BMDataTemp.h"

#include "Archive.h"

bool CBMDataTemp::IsSameItemExtra(const CBMData& other) const
{
  const auto* p = dynamic_cast<const CBMDataTemp*>(&other);
  return !p || p->m_strSection == m_strSection;
}

bool CBMDataTemp::operator==(const CBMDataTemp& other) const
{
  return m_strSection == other.m_strSection && m_strMemberKey == other.m_strMemberKey;
}

void CBMDataTemp::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    CBMData::Serialize(ar);
    ar << 0 << m_strSection << m_strMemberKey;
    return;
  }
  CBMDataTemp r;
  r.CBMData::Serialize(ar);
  int nIgnored = 0;
  ar >> nIgnored >> r.m_strSection >> r.m_strMemberKey;
  *this = r;
}
