// The user-defined deck area and the deck excavation record: copy and streams.
#include "Deck/KsarUserDefLinning.h"

#include "Support/MemberCopy.h"
#include "Support/MemberStream.h"

#include "VxEntityObj.h"

#include <utility>

CKsarUserDefLinning& CKsarUserDefLinning::operator=(const CKsarUserDefLinning& src)
{
  if (&src == this)
    return *this;
  CKsarSmartData::operator=(src);
  m_d = src.m_d;
  return *this;
}

void CKsarUserDefLinning::CopyForModify(CKsarSmartData* pSrc)
{
  CopyForModifyAs(*this, pSrc);
}

CKsarSmartData* CKsarUserDefLinning::CreateSmartData(CKsarSmartData* pSrc)
{
  return CreateSmartDataAs<CKsarUserDefLinning>(pSrc);
}

void CKsarUserDefLinning::Serialize(CArchive& ar)
{
  // The lambda ignores the version, so records of either version are read with this same layout.
  SerializeMember(
      ar, *this, m_d, 1, "CKsarUserDefLinning",
      [](CArchive& a, CData& f, int /*v*/)
      {
        IoAll(a, f.m_strKeyLinning, f.m_nValue2, f.m_vTop, f.m_vBase);
        for (double& d : f.m_dValue5)
          Io(a, d);
        IoAll(a, f.m_dThick, f.m_nIndex);
        // The polygon comes last in the stream, after the index, although CData declares it before
        // the index.
        f.m_arrPolygon.Serialize(a);
      },
      [this](const CKsarSmartData& base, CData&& loaded)
      {
        TakeStoredBase(base);
        m_d = std::move(loaded);
      });
}

// This key lasts until a record is loaded, which replaces it with the stored one.
CBokgongExcavation::CBokgongExcavation() : m_strMemberKey(CVxEntityObj::CreateGUID()) {}

void CBokgongExcavation::Serialize(CArchive& ar)
{
  // A temporary member stands in for the base record: when storing it carries the kept key out,
  // when loading it receives the key from the file.
  CKsarSmartData member;
  member.SetKey(m_strMemberKey);
  member.Serialize(ar);
  if (ar.IsStoring())
  {
    IoDiscardInt(ar);
    IoAll(ar, m_strName, m_nValue);
    m_arrOutline.Serialize(ar);
    return;
  }
  IoDiscardInt(ar);
  // Everything is read into locals first; the fields are assigned only after the last read, so an
  // exception on the way leaves the record unchanged.
  CString strName;
  int nValue = 0;
  CVectorArray arrOutline;
  IoAll(ar, strName, nValue);
  arrOutline.Serialize(ar);
  // The key also waits until here, so that it changes together with the name, value and outline.
  m_strMemberKey = member.GetKey();
  m_strName = std::move(strName);
  m_nValue = nValue;
  m_arrOutline = std::move(arrOutline);
}
