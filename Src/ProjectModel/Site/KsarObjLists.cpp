// The site's record collections: input-page default states, detail types, selection options and
// polygons.
#include "Site/KsarObj.h"

#include "Site/KsarOptionLayer.h"
#include "Site/SiteRecords.h"
#include "Site/SkedraDetailType.h"

#include "ObjectContainers.h"

#include <memory>

namespace
{
// The cast is unchecked, so T must be the type the array really holds. An index outside the array,
// including the -1 of a failed search, gives null, which lets the lookups by name chain straight
// into this one.
template <class T>
T* ElementAt(const CObArray& arr, LONG nIndex)
{
  return nIndex >= 0 && nIndex < arr.GetSize() ? static_cast<T*>(arr[nIndex]) : nullptr;
}

// Returns the first exact match or -1. Entries are dereferenced without a test, so the array must
// not hold null pointers.
template <class T>
LONG IndexOfName(const CObArray& arr, const CString& strName)
{
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    if (static_cast<const T*>(arr[i])->m_strName == strName)
      return static_cast<LONG>(i);
  return -1;
}

// Compares addresses, not contents: an equal copy of a record is not found, and a null p gives -1.
LONG IndexOfObject(const CObArray& arr, const CObject* p)
{
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    if (p && arr[i] == p)
      return static_cast<LONG>(i);
  return -1;
}
} // namespace

// Finds the record of a page type or creates it on first request, so the result is never null and
// the three state methods below use it without a test.
CInputDlgRecommend* CKsarObj::GetTypeDefault(LONG nType)
{
  for (INT_PTR i = 0; i < m_arrInputDefault.GetSize(); ++i)
  {
    auto* p = static_cast<CInputDlgRecommend*>(m_arrInputDefault[i]);
    if (p->m_nType == nType)
      return p;
  }
  auto p = std::make_unique<CInputDlgRecommend>();
  p->m_nType = nType;
  // The array gets the pointer while the unique_ptr still owns the record, so a throwing Add does
  // not leak it.
  m_arrInputDefault.Add(p.get());
  return p.release();
}

// Tests and sets in one call: returns those of the asked bits that were set before, then sets them
// all. With state 1 and dwBits 3 it returns 1 and leaves state 3; the same call again returns 3.
DWORD CKsarObj::IsDefaulted(LONG nType, DWORD dwBits)
{
  CInputDlgRecommend* p = GetTypeDefault(nType);
  const DWORD dwWas = p->m_dwState & dwBits;
  p->m_dwState |= dwBits;
  return dwWas;
}

// Sets no bits, so it has to be asked before IsDefaulted marks the page.
BOOL CKsarObj::IsFirstDefault(LONG nType)
{
  return GetTypeDefault(nType)->m_dwState == 0 ? TRUE : FALSE;
}

// Replaces the whole state instead of adding bits; passing 0 makes IsFirstDefault return TRUE
// again.
void CKsarObj::SetDefaultedState(LONG nType, DWORD dwBits)
{
  GetTypeDefault(nType)->m_dwState = dwBits;
}

void CKsarObj::MakeDetail(LONG n)
{
  if (n >= 0)
    ResizeObArray<CSkedraDetailType>(m_arrDetail, n);
}

CSkedraDetailType* CKsarObj::AddDetail(LONG nPos)
{
  return InsertDetailType(m_arrDetail, nPos);
}

CSkedraDetailType* CKsarObj::AddDetail2(LONG nPos)
{
  return InsertDetailType(m_arrDetail2, nPos);
}

void CKsarObj::RemoveDetail(LONG nIndex)
{
  CSkedraDetailType* p = GetDetail(nIndex);
  if (!p)
    return;
  // CObArray::RemoveAt only drops the pointer, so the record is deleted separately. Later details
  // move down one index.
  m_arrDetail.RemoveAt(nIndex);
  delete p;
}

CSkedraDetailType* CKsarObj::GetDetail(LONG nIndex) const
{
  return GetDetailTypeAt(m_arrDetail, nIndex);
}

CSkedraDetailType* CKsarObj::GetDetail2(LONG nIndex) const
{
  return GetDetailTypeAt(m_arrDetail2, nIndex);
}

// clang-format off
CKsarOptionLayer* CKsarObj::GetOptLayer(LONG nIndex) const { return ElementAt<CKsarOptionLayer>(m_arrOptLayer, nIndex); }
CKsarOptionLayer* CKsarObj::GetOptLayer(const CString& strName) const { return GetOptLayer(GetIdxOptLayer(strName)); }
LONG CKsarObj::GetIdxOptLayer(const CString& strName) const { return IndexOfName<CKsarOptionLayer>(m_arrOptLayer, strName); }
LONG CKsarObj::GetIdxOptLayer(const CKsarOptionLayer* pOpt) const { return IndexOfObject(m_arrOptLayer, pOpt); }
CKsarOptionProfile* CKsarObj::GetOptProfile(LONG nIndex) const { return ElementAt<CKsarOptionProfile>(m_arrOptProfile, nIndex); }
CKsarOptionProfile* CKsarObj::GetOptProfile(const CString& strName) const { return GetOptProfile(GetIdxOptProfile(strName)); }
LONG CKsarObj::GetIdxOptProfile(const CString& strName) const { return IndexOfName<CKsarOptionProfile>(m_arrOptProfile, strName); }
LONG CKsarObj::GetIdxOptProfile(const CKsarOptionProfile* pOpt) const { return IndexOfObject(m_arrOptProfile, pOpt); }
// clang-format on

CPolygon* CKsarObj::AddPolygon(LONG /*nUnused*/, LONG nKind)
{
  auto p = std::make_unique<CPolygon>();
  if (nKind == 0)
    m_arrPolygon.Add(p.get());
  else if (nKind == 1)
    m_arrPolygon2.Add(p.get());
  return p.release();
}

// Kind 0 reads the first list and every other value the second; an index out of range gives null.
CPolygon* CKsarObj::GetPolygon(LONG nIndex, LONG nKind) const
{
  return ElementAt<CPolygon>(nKind != 0 ? m_arrPolygon2 : m_arrPolygon, nIndex);
}
