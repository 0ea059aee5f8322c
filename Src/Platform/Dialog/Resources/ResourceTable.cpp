// The resource table's registration with the duplicate-id rule, and the string loads.
#include "Resources/ResourceTable.h"

#include <stdexcept>

CResourceTable& CResourceTable::Get()
{
  static CResourceTable table;
  return table;
}

CResourceTable::CResourceTable()
{
  RegisterString(AFX_IDS_OPENFILE, "열기");
  RegisterString(AFX_IDS_ALLFILTER, "모든 파일 (*.*)");
}

void CResourceTable::RegisterDialogTemplate(const CDialogTemplate& dialogTemplate)
{
  const auto [it, added] = m_templates.emplace(dialogTemplate.nIDD, dialogTemplate);
  if (!added && !(it->second == dialogTemplate))
  {
    CString message;
    message.Format("dialog template %u is registered twice with different content", dialogTemplate.nIDD);
    throw std::logic_error(message.str());
  }
}

void CResourceTable::RegisterString(UINT nID, const CString& text)
{
  const auto [it, added] = m_strings.emplace(nID, text);
  if (!added && it->second != text)
  {
    CString message;
    message.Format("string %u is registered twice with different texts (\"%s\", \"%s\")", nID,
                   it->second.GetString(), text.GetString());
    throw std::logic_error(message.str());
  }
}

const CDialogTemplate* CResourceTable::FindDialogTemplate(UINT nIDD) const
{
  const auto it = m_templates.find(nIDD);
  return it == m_templates.end() ? nullptr : &it->second;
}

const CString* CResourceTable::FindString(UINT nID) const
{
  const auto it = m_strings.find(nID);
  return it == m_strings.end() ? nullptr : &it->second;
}

BOOL AfxLoadString(UINT nID, CString& rString)
{
  const CString* pText = CResourceTable::Get().FindString(nID);
  rString = pText ? *pText : CString();
  return pText != nullptr;
}

// Declared with CString in the platform core; strings live in this table.
BOOL CString::LoadString(UINT nID) { return AfxLoadString(nID, *this); }
