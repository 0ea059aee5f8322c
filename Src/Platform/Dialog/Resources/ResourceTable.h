// The program's resource table: dialog templates and strings by id, registered by each library
// through one explicit function of its entry object. A second registration of an id with other
// content throws std::logic_error, so a clash shows in the first test run.
#pragma once

#include "Resources/DialogTemplate.h"
#include "String.h"
#include "Types.h"

#include <map>

// String ids the table holds from the start.
inline constexpr UINT AFX_IDS_OPENFILE = 61440; // "열기"
inline constexpr UINT AFX_IDS_ALLFILTER = 61442; // "모든 파일 (*.*)"

class CResourceTable
{
public:
  // The program's table (UI thread).
  static CResourceTable& Get();

  // Registering the same content again is accepted; other content under a used id throws.
  void RegisterDialogTemplate(const CDialogTemplate& dialogTemplate);
  void RegisterString(UINT nID, const CString& text);

  // nullptr when the id is not registered.
  const CDialogTemplate* FindDialogTemplate(UINT nIDD) const;
  const CString* FindString(UINT nID) const;

private:
  CResourceTable();
  std::map<UINT, CDialogTemplate> m_templates;
  std::map<UINT, CString> m_strings;
};

// The string of an id into rString; FALSE (and rString empty) when the id is not registered.
BOOL AfxLoadString(UINT nID, CString& rString);
