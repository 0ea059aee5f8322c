// CInputPendingPage: the page of an input step whose page is not built yet. It has the step's final
// IDD, caption and menu text, follows the base protocol with the standard buttons and says in one
// line which step it stands for.
#pragma once

#include "KsarInputBaseDlg.h"

// The static text of a pending page.
inline constexpr UINT IDC_PENDING_TEXT = 14790;

class CInputPendingPage : public CKsarInputBaseDlg
{
public:
  // Registers the page's template (IDD, caption, the text naming the step and the bottom bar).
  CInputPendingPage(UINT nIDD, const CString& strMenuText, const CString& strCaption);

  const CString& GetMenuText() const { return m_strMenuText; }
  // "<menu text>: 이 단계의 입력 화면은 아직 준비되지 않았습니다."
  CString GetPendingText() const;

private:
  CString m_strMenuText;
};
