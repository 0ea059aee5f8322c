// The site's selection options: adding, removing and resizing the support-level options (one value
// per support level) and the profile options (one value per wall, in wall-name order).
#include "Site/KsarObj.h"

#include "Site/KsarOptionLayer.h"

#include <memory>

namespace
{
template <class T> T* AddOption(CObArray& arr, LONG nPos, const CString& strName, LONG nValues)
{
  auto p = std::make_unique<T>();
  p->MakeLayer(nValues);
  p->m_strName = strName;
  if (nPos < 0 || nPos >= arr.GetSize())
    arr.Add(p.get());
  else
    arr.InsertAt(nPos, p.get());
  return p.release();
}

void RemoveOption(CObArray& arr, INT_PTR i)
{
  if (i < 0 || i >= arr.GetSize())
    return;
  delete arr[i];
  arr.RemoveAt(i);
}

void ResizeOptions(const CObArray& arr, LONG nValues)
{
  for (INT_PTR i = 0; i < arr.GetSize(); ++i)
    if (auto* p = static_cast<CKsarOptionSelection*>(arr[i]))
      p->SetLayer(nValues);
}

// The profile values follow the walls in name order, so their number is the number of walls.
LONG ProfileValueCount(const CKsarObj& site)
{
  CStringArray names;
  CStringArray keys;
  site.GetSoilGroup_Sort(0, &names, &keys);
  return static_cast<LONG>(keys.GetSize());
}
} // namespace

CKsarOptionLayer* CKsarObj::AddOptLayer(LONG nPos, const CString& strName)
{
  return AddOption<CKsarOptionLayer>(m_arrOptLayer, nPos, strName,
                                     static_cast<LONG>(m_mapSppStep.GetCount()));
}

CKsarOptionProfile* CKsarObj::AddOptProfile(LONG nPos, const CString& strName)
{
  return AddOption<CKsarOptionProfile>(m_arrOptProfile, nPos, strName, ProfileValueCount(*this));
}

void CKsarObj::RemoveOptLayer(LONG i)
{
  RemoveOption(m_arrOptLayer, i);
}
void CKsarObj::RemoveOptLayer(const CString& strName)
{
  RemoveOption(m_arrOptLayer, GetIdxOptLayer(strName));
}
void CKsarObj::RemoveOptProfile(LONG i)
{
  RemoveOption(m_arrOptProfile, i);
}
void CKsarObj::RemoveOptProfile(const CString& strName)
{
  RemoveOption(m_arrOptProfile, GetIdxOptProfile(strName));
}

void CKsarObj::SetOptLayer()
{
  ResizeOptions(m_arrOptLayer, static_cast<LONG>(m_mapSppStep.GetCount()));
}
void CKsarObj::SetOptProfile()
{
  ResizeOptions(m_arrOptProfile, ProfileValueCount(*this));
}
