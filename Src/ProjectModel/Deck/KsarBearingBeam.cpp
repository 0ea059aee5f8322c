// The bearing beam: copy, stream and its catalogue type.
#include "Deck/KsarBearingBeam.h"

#include "Deck/DeckStream.h"
#include "Deck/KsarPeaceBracket.h"
#include "Support/LegacyCollections.h"
#include "Support/MemberCatalogue.h"
#include "Support/MemberCopy.h"
#include "Support/MemberStream.h"

#include "Catalogue/KsarDBDefault.h"

// Copies and streams a bearing beam and looks up its catalogue section. The stored state sits in
// one struct, m_d, so assignment and loading replace it as a whole; the texts beside it are copied
// here but not streamed. The section getters start from m_nIdxDB and search the site's catalogue
// on each call, so a changed index takes effect at once.
CKsarBearingBeam& CKsarBearingBeam::operator=(const CKsarBearingBeam& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  m_d = src.m_d;
  m_strSelect = src.m_strSelect;
  m_strSttMember = src.m_strSttMember;
  m_strSttKind = src.m_strSttKind;
  m_strOK = src.m_strOK;
  m_strNG = src.m_strNG;
  m_strValue27 = src.m_strValue27;
  return *this;
}

void CKsarBearingBeam::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarBearingBeam::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarBearingBeam>(pSrc);
}

void CKsarBearingBeam::SetDistSttPart(const CDPoint& pt)
{
  m_d.m_dSttPart[0] = pt.x;
  m_d.m_dSttPart[1] = pt.y;
}

void CKsarBearingBeam::SetDistEndPart(const CDPoint& pt)
{
  m_d.m_dEndPart[0] = pt.x;
  m_d.m_dEndPart[1] = pt.y;
}

void CKsarBearingBeam::SetLine1(const CVector& vStt, const CVector& vEnd)
{
  m_d.m_vLine1Stt = vStt;
  m_d.m_vLine1End = vEnd;
}

void CKsarBearingBeam::SetLine2(const CVector& vStt, const CVector& vEnd)
{
  m_d.m_vLine2Stt = vStt;
  m_d.m_vLine2End = vEnd;
}

void CKsarBearingBeam::SetRef(const CVector& vStt, const CVector& vEnd)
{
  m_d.m_vRefStt = vStt;
  m_d.m_vRefEnd = vEnd;
}

void CKsarBearingBeam::Serialize(CArchive& ar)
{
  // The first lambda serves both directions and fixes the field order; the second takes over what
  // was loaded.
  SerializeMember(
      ar, *this, m_d, 0, "CKsarBearingBeam",
      [](CArchive& a, CData& f, int /*v*/)
      {
        // The order here is the stored format and differs from the declaration order in CData.
        // Moving, adding or retyping a field shifts everything after it in existing files.
        IoAll(a, f.m_strKeyLinning, f.m_nIdxDB);
        IoXy(a, f.m_ptStt);
        IoXy(a, f.m_ptEnd);
        IoAll(a, f.m_bWallBeam, f.m_nValue3, f.m_nIdxBracket, f.m_bSelect, f.m_nWallNo, f.m_bOnWall);
        IoAll(a, f.m_nValue14[0], f.m_nValue14[1], f.m_dSttPart[0], f.m_dSttPart[1]);
        IoAll(a, f.m_nValue16[0], f.m_nValue16[1], f.m_dEndPart[0], f.m_dEndPart[1]);
        IoAll(a, f.m_nValue18, f.m_strKeyLMidPile, f.m_nValue14[2], f.m_nValue16[2], f.m_dValue23, f.m_dValue20);
        IoAll(a, f.m_nValue24, f.m_nValue25[0], f.m_nValue25[1]);
        IoXy(a, f.m_ptValue26[0]);
        IoXy(a, f.m_ptValue26[1]);
        IoAll(a, f.m_nValue14[3], f.m_nValue14[4], f.m_nValue14[5], f.m_nValue16[3], f.m_nValue16[4],
              f.m_nValue16[5]);
        // Element 1 of m_nValue31 goes before element 0; putting them in index order would swap
        // the two values of stored beams.
        IoAll(a, f.m_dValue30, f.m_nValue31[1], f.m_nValue31[0], f.m_dValue32);
        IoAll(a, f.m_vLine1Stt, f.m_vLine1End, f.m_vLine2Stt, f.m_vLine2End);
        IoAll(a, f.m_nValue39, f.m_nPart, f.m_dValue44, f.m_nIndex, f.m_vRefStt, f.m_vRefEnd);
        IoXy(a, f.m_ptDirExcave);
        IoAll(a, f.m_bDouble, f.m_strKeyRetWall, f.m_strValue49, f.m_nValue50);
        f.m_arrValue28.Serialize(a);
        f.m_arrValue29.Serialize(a);
        f.m_arrValue42.Serialize(a);
        f.m_arrValue43.Serialize(a);
        f.m_MatBeam.Serialize(a);
        // A text list and a bracket map of older builds: written empty, read and dropped.
        CStringArray arrDropped;
        // Both placeholders must stay, in this order, or whatever follows the beam in the archive
        // would be read from the wrong position.
        arrDropped.Serialize(a);
        SerializeDroppedMap<CKsarPeaceBracket_BearingBeam>(a);
      },
      [this](const CKsarSmartData& base, CData&& loaded)
      {
        // Fields were read into a separate struct, so m_d keeps its old values until this point.
        TakeStoredBase(base);
        m_d = std::move(loaded);
      });
}

CKsarDBBearingBeam* CKsarBearingBeam::GetDBBearing() const
{
  const CKsarDBDefault* pDB = GetDBDefaultOfTemp(GetTempObj());
  return pDB ? pDB->GetBearing(m_d.m_nIdxDB) : nullptr;
}

CDBMatBeam* CKsarBearingBeam::GetBeam() const
{
  // The pointer stays owned by the catalogue type; the beam's own m_MatBeam is not consulted.
  const CKsarDBBearingBeam* p = GetDBBearing();
  return p ? p->m_pBeam.get() : nullptr;
}

CString CKsarBearingBeam::GetStrBeamType() const
{
  const CDBMatBeam* p = GetBeam();
  CString s;
  // Order is height, width, then the two thicknesses. %g drops trailing zeros: 300, 300, 10, 15
  // gives H-300x300x10x15, and 6.5 stays 6.5.
  if (p)
    s.Format("H-%gx%gx%gx%g", p->m_dH, p->m_dB, p->m_dT1, p->m_dT2);
  return s;
}
