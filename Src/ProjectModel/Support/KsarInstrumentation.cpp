// The instrument: stream, copy, type name and the support level by elevation.
#include "Support/KsarInstrumentation.h"

#include "Support/KsarSppStep.h"
#include "Support/MemberCopy.h"
#include "Support/MemberStream.h"

#include "Site/KsarObj.h"

namespace
{
constexpr int kInstrumentationVersion = 0;
constexpr double kElevationTolerance = 1e-5; // m

bool IsAbove(double a, double b)
{
  return a - b > kElevationTolerance;
}
} // namespace

void CKsarInstrumentation::IoData(CArchive& ar, CData& d, int /*nVersion*/)
{
  IoAll(ar, d.m_nType, d.m_dValue3, d.m_dValue4, d.m_vPosition);
}

void CKsarInstrumentation::Serialize(CArchive& ar)
{
  SerializeMember(ar, *this, m_d, kInstrumentationVersion, "CKsarInstrumentation", &IoData,
                  [this](const CKsarSmartData& base, CData&& d)
                  {
                    TakeStoredBase(base);
                    m_d = std::move(d);
                  });
}

CKsarInstrumentation& CKsarInstrumentation::operator=(const CKsarInstrumentation& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  m_d = src.m_d;
  return *this;
}

void CKsarInstrumentation::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarInstrumentation::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarInstrumentation>(pSrc);
}

CString CKsarInstrumentation::GetTypeName() const
{
  const CKsarObj* pTemp = GetTempObj();
  if (!pTemp || m_d.m_nType < 0 || m_d.m_nType >= pTemp->m_arrInstrumentName.GetSize())
    return CString();
  return pTemp->m_arrInstrumentName[m_d.m_nType];
}

CString CKsarInstrumentation::GetKeyDataSppStep() const
{
  const CKsarObj* pTemp = GetTempObj();
  if (!pTemp)
    return CString();
  const LONG n = static_cast<LONG>(pTemp->m_mapSppStep.GetCount());
  if (n < 2)
    return CString();
  const double z = m_d.m_vPosition.z;
  for (LONG i = 0; i < n; ++i)
  {
    const CKsarSppStep* pStep = pTemp->GetDataSppStep(i);
    if (!pStep)
      return CString();
    const CKsarSppStep* pNext = i + 1 < n ? pTemp->GetDataSppStep(i + 1) : nullptr;
    if (i + 1 < n && !pNext)
      return CString();
    // Level i holds everything above the next level (level 0 also what lies above itself); the
    // last level everything at or below it.
    if (!pNext || IsAbove(z, pNext->GetElevation()))
      return pStep->GetKey();
  }
  return CString();
}
