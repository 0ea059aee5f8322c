// The section detail-type record: copy and stream.
#include "Section/TypeDanmyeonDetail.h"

#include "Member/ArchiveIo.h"

#include "Sections/DBMatBeam.h"

CTypeDanmyeonDetail::CTypeDanmyeonDetail() : m_pMatBeam(std::make_unique<CDBMatBeam>()) {}

// The section is allocated before the assignment, because operator= copies into the existing
// object instead of replacing the pointer.
CTypeDanmyeonDetail::CTypeDanmyeonDetail(const CTypeDanmyeonDetail& src)
    : CObject(), m_pMatBeam(std::make_unique<CDBMatBeam>())
{
  *this = src;
}

// Defined here, where CDBMatBeam is complete; the header only forward-declares it, and unique_ptr
// needs the full type to delete it.
CTypeDanmyeonDetail::~CTypeDanmyeonDetail() = default;

CTypeDanmyeonDetail& CTypeDanmyeonDetail::operator=(const CTypeDanmyeonDetail& src)
{
  if (&src == this)
    return *this;
  m_dValue1 = src.m_dValue1;
  m_dValue2 = src.m_dValue2;
  m_dValue3 = src.m_dValue3;
  m_dValue4 = src.m_dValue4;
  m_nValue1 = src.m_nValue1;
  m_nValue2 = src.m_nValue2;
  m_nValue3 = src.m_nValue3;
  m_dValue5 = src.m_dValue5;
  m_nValue4 = src.m_nValue4;
  m_nValue5 = src.m_nValue5;
  m_nValue6 = src.m_nValue6;
  *m_pMatBeam = *src.m_pMatBeam;
  return *this;
}

void CTypeDanmyeonDetail::Serialize(CArchive& ar)
{
  IoDiscardInt(ar); // a version word 0 when storing, read and ignored when loading
  CTypeDanmyeonDetail loaded;
  // One reference serves both directions, so storing and loading share the same field order. An
  // exception during loading leaves this record unchanged, since only loaded has been written.
  CTypeDanmyeonDetail& t = ar.IsStoring() ? *this : loaded;
  IoAll(ar, t.m_dValue1, t.m_dValue2, t.m_dValue3, t.m_dValue4, t.m_nValue1, t.m_nValue2, t.m_nValue3, t.m_dValue5,
        t.m_nValue4, t.m_nValue5, t.m_nValue6);
  t.m_pMatBeam->Serialize(ar);
  if (ar.IsLoading())
    *this = loaded;
}
