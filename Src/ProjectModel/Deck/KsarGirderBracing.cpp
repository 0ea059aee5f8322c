// The girder bracing and girder stiffener: copies, streams and their catalogue types.
#include "Deck/KsarGirderBracing.h"

#include "Support/MemberCatalogue.h"
#include "Support/MemberCopy.h"
#include "Support/MemberStream.h"

#include "Catalogue/KsarDBDefault.h"
#include "Units/LengthUnits.h"

// Holds two kinds of member record, each with its data in a single struct, m_d, so that assignment
// and loading can replace it as a unit. Serialize describes the field order once; its second
// lambda installs the base part and the loaded struct together. Section names and stiffener sizes
// are not stored: the getters look them up on each call, from the temp object to the catalogue and
// on to the entry at the stored index. A null at any step ends the chain with null, an empty text
// or 0.
CKsarGirderBracing& CKsarGirderBracing::operator=(const CKsarGirderBracing& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  m_d = src.m_d;
  return *this;
}

void CKsarGirderBracing::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarGirderBracing::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarGirderBracing>(pSrc);
}

void CKsarGirderBracing::Serialize(CArchive& ar)
{
  SerializeMember(
      ar, *this, m_d, 2, "CKsarGirderBracing",
      [](CArchive& a, CData& f, int v)
      {
        Io(a, f.m_strKeyLinning);
        // No field stands behind this text, but it keeps its place in the record; without the call
        // both points after it would be read from the wrong position.
        IoDiscardText(a);
        IoAll(a, f.m_vStt, f.m_vEnd);
        // Fields are added at the end, each behind its own version, and the 2 passed above has to
        // rise with them. A version 1 record supplies the index but no buried length.
        if (v > 0)
          Io(a, f.m_nIdxDB);
        if (v > 1)
          Io(a, f.m_dValue6);
      },
      [this](const CKsarSmartData& base, CData&& loaded)
      {
        TakeStoredBase(base);
        m_d = std::move(loaded);
      });
}

CKsarDBBracing* CKsarGirderBracing::GetDBData() const
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  return pDB ? pDB->GetBokBracing(m_d.m_nIdxDB) : nullptr;
}

CDBMatBeam* CKsarGirderBracing::GetBeam() const
{
  const CKsarDBBracing* p = GetDBData();
  return p ? p->m_pSection5.get() : nullptr;
}

CString CKsarGirderBracing::GetStrBeamType() const
{
  const CDBMatBeam* p = GetBeam();
  return p ? p->m_strName : CString();
}

CKsarGirderStiffner& CKsarGirderStiffner::operator=(const CKsarGirderStiffner& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  m_d = src.m_d;
  return *this;
}

void CKsarGirderStiffner::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarGirderStiffner::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarGirderStiffner>(pSrc);
}

void CKsarGirderStiffner::Serialize(CArchive& ar)
{
  SerializeMember(
      ar, *this, m_d, 1, "CKsarGirderStiffner",
      [](CArchive& a, CData& f, int v)
      {
        Io(a, f.m_strKeyLinning);
        IoDiscardText(a);
        IoAll(a, f.m_vStt, f.m_vEnd);
        // The two directions and the index came in together, so one test covers all three; a
        // version 0 record ends after the end point.
        if (v > 0)
          IoAll(a, f.m_vDirT, f.m_vDirB, f.m_nIdxDBMainGirder);
      },
      [this](const CKsarSmartData& base, CData&& loaded)
      {
        TakeStoredBase(base);
        m_d = std::move(loaded);
      });
}

CKsarDBMainGirder* CKsarGirderStiffner::GetDBMainGirder() const
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  return pDB ? pDB->GetJuhyeung(m_d.m_nIdxDBMainGirder) : nullptr;
}

double CKsarGirderStiffner::GetThick() const
{
  const CKsarDBMainGirder* p = GetDBMainGirder();
  return p ? p->m_dStiffThick * kMPerMm : 0.0;
}

double CKsarGirderStiffner::GetBreadth() const
{
  const CKsarDBMainGirder* p = GetDBMainGirder();
  const CDBMatBeam* pBeam = p ? p->m_pBeam.get() : nullptr;
  // Outstand of one flange half beyond t2, converted from mm: B = 300 and t2 = 15 give 150 - 15 =
  // 135, so 0.135 m.
  return pBeam ? (pBeam->m_dB * 0.5 - pBeam->m_dT2) * kMPerMm : 0.0;
}
