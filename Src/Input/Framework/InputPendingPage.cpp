// The pending input page and its template.
#include "InputPendingPage.h"

#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Window/Styles.h"

namespace
{
const CSize kPendingPageSize{250, 80};
} // namespace

CInputPendingPage::CInputPendingPage(UINT nIDD, const CString& strMenuText, const CString& strCaption)
    : CKsarInputBaseDlg(nIDD), m_strMenuText(strMenuText)
{
  CDialogTemplate t;
  t.nIDD = nIDD;
  t.strCaption = strCaption;
  t.size = kPendingPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CDialogItem text;
  text.nID = IDC_PENDING_TEXT;
  text.kind = DialogItemKind::StaticLeft;
  // GetPendingText reads m_strMenuText, which the initialiser list has already set at this point.
  text.strCaption = GetPendingText();
  CTemplateLayout(t).Line(text, 0, 2 * kTemplateLabelHeight).BottomBar();
  // Registered in the constructor, so that the template is known under this IDD before anyone
  // creates the window from it; every new page with the same IDD registers it again.
  CResourceTable::Get().RegisterDialogTemplate(t);
}

CString CInputPendingPage::GetPendingText() const
{
  return m_strMenuText + ": 이 단계의 입력 화면은 아직 준비되지 않았습니다.";
}
