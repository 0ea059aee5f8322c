// CTextViewers: the program's own read-only viewer of analysis text files, one modeless popup per
// file in a monospaced font with "닫기"; opening a file that is already shown refreshes its popup.
#pragma once

#include "Dialog/Dialog.h"

#include "String.h"
#include "Types.h"

#include <map>
#include <memory>

class CDlgTextViewer : public CDialog
{
public:
  // The program's own dialog, outside the ranges of the other dialogs.
  static constexpr UINT IDD = 19001;
  static constexpr UINT IDC_TEXT = 1000;

  CDlgTextViewer() = default;
  // Creates the popup as a child of pParent with the file's name as its caption.
  BOOL CreateViewer(const CString& strPath, CWnd* pParent);
  void SetText(const CString& strText);
  const CString& GetText() const { return m_strText; }

private:
  CString m_strText;
};

class CTextViewers
{
public:
  CTextViewers() = default;
  // The popups are destroyed before they are deleted.
  ~CTextViewers();
  CTextViewers(const CTextViewers&) = delete;
  CTextViewers& operator=(const CTextViewers&) = delete;

  // Shows the text of the file in its popup (made on the first call for the path).
  void Show(const CString& strPath, const CString& strText, CWnd* pParent);
  // The popup of a path, or null.
  CDlgTextViewer* Find(const CString& strPath) const;
  INT_PTR GetCount() const { return static_cast<INT_PTR>(m_viewers.size()); }

private:
  std::map<CString, std::unique_ptr<CDlgTextViewer>> m_viewers;
};
