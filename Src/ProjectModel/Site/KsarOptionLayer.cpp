// The named selections of support levels and profiles.
#include "Site/KsarOptionLayer.h"

#include "Member/ArchiveIo.h"

#include <utility>
#include <vector>

namespace
{
// Keeps a name beside a list of doubles used as on/off marks, resizes that list, turns it into a
// text of entry numbers and streams both. MakeLayer clears everything and leaves the filling with
// zeros to SetLayer. Loading moves the two members over last, so an exception on the way leaves
// the selection as it was.
constexpr LONG kOptionSelectionVersion = 0;
} // namespace

CKsarOptionSelection& CKsarOptionSelection::operator=(const CKsarOptionSelection& src)
{
  if (&src != this)
  {
    m_strName = src.m_strName;
    m_arrLayer = src.m_arrLayer;
  }
  return *this;
}

void CKsarOptionSelection::MakeLayer(LONG n)
{
  m_strName.Empty();
  m_arrLayer.RemoveAll();
  SetLayer(n);
}

void CKsarOptionSelection::SetLayer(LONG n)
{
  // MakeLayer has emptied the list before it gets here, so MakeLayer(-1) ends with no values,
  // while SetLayer(-1) keeps the present ones.
  if (n < 0)
    return;
  if (m_arrLayer.GetSize() > n)
    m_arrLayer.RemoveAt(n, m_arrLayer.GetSize() - n);
  while (m_arrLayer.GetSize() < n)
    m_arrLayer.Add(0.0);
}

CString CKsarOptionSelection::GetLayerString() const
{
  std::vector<int> selected;
  // The cast cuts toward zero: 0.9 counts as not selected, 1.0 and -1.0 as selected. Values 1, 0,
  // 1, 1 collect the indexes 0, 2, 3.
  for (INT_PTR i = 0; i < m_arrLayer.GetSize(); ++i)
    if (static_cast<LONG>(m_arrLayer.GetAt(i)) != 0)
      selected.push_back(static_cast<int>(i));
  CString strText;
  for (std::size_t k = 0; k < selected.size(); ++k)
  {
    if (k + 1 < selected.size())
      strText.AppendFormat("%d,", selected[k] + 1);
    else
      strText.AppendFormat("%d단", selected[k] + 1);
  }
  return strText;
}

void CKsarOptionSelection::Serialize(CArchive& ar)
{
  int nVersion = kOptionSelectionVersion;
  Io(ar, nVersion);
  if (ar.IsLoading())
    CheckStoredVersion(ar, nVersion, kOptionSelectionVersion, "CKsarOptionLayer");
  CKsarOptionSelection loaded;
  CKsarOptionSelection& t = ar.IsStoring() ? *this : loaded;
  Io(ar, t.m_strName);
  t.m_arrLayer.Serialize(ar);
  if (ar.IsLoading())
  {
    m_strName = std::move(loaded.m_strName);
    m_arrLayer = std::move(loaded.m_arrLayer);
  }
}
