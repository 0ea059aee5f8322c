// The index-and-two-points member record: stream and copy.
#include "Support/KsarPointPairMember.h"

#include "Support/MemberStream.h"

namespace
{
constexpr int kPointPairVersion = 0;
} // namespace

void CKsarPointPairMember::IoData(CArchive& ar, CData& d, int /*nVersion*/)
{
  IoAll(ar, d.m_nIdxDB, d.m_vPosStt, d.m_vPosEnd);
}

void CKsarPointPairMember::Serialize(CArchive& ar)
{
  SerializeMember(ar, *this, m_d, kPointPairVersion, "CKsarPointPairMember", &IoData,
                  [this](const CKsarSmartData& base, CData&& d)
                  {
                    TakeStoredBase(base);
                    m_d = std::move(d);
                  });
}

void CKsarPointPairMember::AssignPointPair(const CKsarPointPairMember& src)
{
  if (&src == this)
    return;
  CKsarSmartData::operator=(src);
  m_d = src.m_d;
}
