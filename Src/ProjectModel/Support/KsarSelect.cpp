// The pick record and the support-level plane: streams and the plane's copy.
#include "Support/KsarSelect.h"

#include "Support/KsarSppStep.h"
#include "Support/MemberStream.h"

#include <algorithm>

namespace
{
constexpr int kSelectVersion = 0;
constexpr int kSupportingStepPlaneVersion = 0;
} // namespace

// Values travel through local copies, and the members are assigned after the last read. An archive
// exception halfway through a load therefore leaves the record as it was.
void CKsarSelect::Serialize(CArchive& ar)
{
  int nVersion = kSelectVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kSelectVersion, "CKsarSelect");
  double dValue[4];
  std::copy(std::begin(m_dValue), std::end(m_dValue), dValue);
  int nKind = m_nKind;
  int nValue[4];
  std::copy(std::begin(m_nValue), std::end(m_nValue), nValue);
  CVector v1 = m_vPoint1;
  CVector v2 = m_vPoint2;
  for (double& d : dValue)
    Io(ar, d);
  Io(ar, nKind);
  for (int& n : nValue)
    Io(ar, n);
  IoAll(ar, v1, v2);
  // Storing ends here; the copies below are needed after a load alone.
  if (ar.IsStoring())
    return;
  std::copy(std::begin(dValue), std::end(dValue), m_dValue);
  m_nKind = nKind;
  std::copy(std::begin(nValue), std::end(nValue), m_nValue);
  m_vPoint1 = v1;
  m_vPoint2 = v2;
}

CKsarSupportingStepPlane& CKsarSupportingStepPlane::operator=(const CKsarSupportingStepPlane& src)
{
  if (&src == this)
    return *this;
  m_dElev = src.m_dElev;
  m_dOffset = src.m_dOffset;
  // The link itself is never redirected: the contents of the other level are assigned into this
  // plane's level, so every holder of that level sees the change. Planes sharing one level skip
  // this step.
  if (m_pSppStep && src.m_pSppStep && m_pSppStep != src.m_pSppStep)
    *m_pSppStep = *src.m_pSppStep;
  return *this;
}

void CKsarSupportingStepPlane::Serialize(CArchive& ar)
{
  int nVersion = kSupportingStepPlaneVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kSupportingStepPlaneVersion, "CKsarSupportingStepPlane");
  double dElev = m_dElev;
  double dOffset = m_dOffset;
  IoAll(ar, dElev, dOffset);
  // When storing, these lines write back the values just sent; when loading, they commit both
  // after the reads have succeeded.
  m_dElev = dElev;
  m_dOffset = dOffset;
}
