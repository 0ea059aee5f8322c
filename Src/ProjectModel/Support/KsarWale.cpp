// The wale: defaults, stream, copy, its section text and the PS-II wale data of the catalogue.
#include "Support/KsarWale.h"

#include "Support/MemberCatalogue.h"
#include "Support/MemberCopy.h"
#include "Support/MemberStream.h"

#include "Catalogue/KsarDBDefault.h"
#include "Records/Anchor/KsarDBPS2Wale.h"

namespace
{
// Raise this together with a new version test in IoData, which must come after the existing
// fields.
constexpr int kWaleVersion = 2;
} // namespace

CKsarWale::CKsarWale()
{
  m_d.m_section.m_dH = 300.0;
  m_d.m_section.m_dB = 300.0;
  m_d.m_section.m_dT1 = 10.0;
  m_d.m_section.m_dT2 = 15.0;
}

void CKsarWale::IoData(CArchive& ar, CData& d, int nVersion)
{
  IoAll(ar, d.m_nBeamCount, d.m_dLength, d.m_dBeamSpace, d.m_dValue, d.m_dTakeOff, d.m_vDistStt);
  IoDiscardText(ar);
  // A version 0 record has no end offset, so it is derived from the length and start offset read
  // just above: a start of (0.5, 0.2, 0) with length 6 gives (6.5, 0.2, 0).
  if (nVersion > 0)
    Io(ar, d.m_vDistEnd);
  else
    d.m_vDistEnd = CVector(d.m_vDistStt.x + d.m_dLength, d.m_vDistStt.y, d.m_vDistStt.z);
  d.m_section.Serialize(ar);
  // For versions 0 and 1 the flag keeps the value d came in with.
  if (nVersion > 1)
    Io(ar, d.m_bUse);
}

void CKsarWale::Serialize(CArchive& ar)
{
  SerializeMember(ar, *this, m_d, kWaleVersion, "CKsarWale", &IoData,
                  [this](const CKsarSmartData& base, CData&& d)
                  {
                    TakeStoredBase(base);
                    m_d = std::move(d);
                  });
}

CKsarWale& CKsarWale::operator=(const CKsarWale& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  // The section is held by value, so the two wales share nothing afterwards, and a pointer taken
  // earlier from GetDBMatBeam stays valid but shows the new values.
  m_d = src.m_d;
  return *this;
}

void CKsarWale::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarWale::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarWale>(pSrc);
}

double CKsarWale::GetLength() const
{
  CVector vStt;
  CVector vEnd;
  // Both ends must be found; while they are, a value given to SetLength is stored but does not
  // show in this result.
  if (GetBeamPosStt(vStt) && GetBeamPosEnd(vEnd))
    return (vEnd - vStt).GetLength();
  return m_d.m_dLength;
}

CString CKsarWale::GetStrWaleType() const
{
  CString s;
  // %g drops trailing zeros, so the default section reads H-300x300x10x15, and a thickness of 9.5
  // would stay 9.5.
  s.Format("H-%gx%gx%gx%g", m_d.m_section.m_dH, m_d.m_section.m_dB, m_d.m_section.m_dT1, m_d.m_section.m_dT2);
  return s;
}

void CKsarWale::SetPS2DataFrDB()
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  const CKsarDBPS2Wale* pPS2 = pDB ? pDB->GetPS2Wale() : nullptr;
  if (!pPS2)
    return;
  // Only the stored length changes; the end offset is left as it was.
  m_d.m_dLength = pPS2->GetLength();
  // Copied by value into the wale's own section; without a lower beam the length is still taken
  // and the present section stays.
  if (const CDBMatBeam* pLower = pPS2->GetBeamLower())
    m_d.m_section = *pLower;
}
