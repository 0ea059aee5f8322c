// The scene dialog: the list of saved scenes, storing, showing and deleting one.
#include "View3D/SceneDlg.h"

#include "Frame/PopupTemplate.h"
#include "ProjectSetup/TemplateItem.h"

#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Controls/Edit.h"
#include "Controls/ListBox.h"
#include "Document/KsarDoc.h"
#include "MessageBox.h"
#include "Resources/DialogTemplate.h"
#include "Resources/TemplateLayout.h"
#include "Root/KsarDataStd.h"
#include "Site/VxSceneData.h"
#include "VxEntityObj.h"
#include "VxRenderWnd.h"
#include "Window/Styles.h"

namespace
{

const CSize kSize{230, 180};
constexpr char kNoName[] = "장면 이름을 입력하십시오.";
constexpr char kReplace[] = "같은 이름의 장면이 있습니다. 바꾸시겠습니까?";
constexpr char kDelete[] = "%s 장면을 삭제하시겠습니까?";

// The controls of the dialog.
void PlaceControls(CTemplateLayout& layout)
{
  const int m = kTemplateMargin;
  const int nRight = kSize.cx - m;
  const int nButtonLeft = nRight - kTemplateButtonWidth;
  const int nBottom = kSize.cy - m;
  constexpr int nLabelWidth = 36;
  layout.Place(TemplateItem(IDC_STATIC, DialogItemKind::StaticLeft, "장면 이름"),
               CRect(m, m + 2, m + nLabelWidth, m + kTemplateRowHeight));
  layout.Place(TemplateItem(CSceneDlg::IDC_NAME, DialogItemKind::Edit, "", ES_AUTOHSCROLL),
               CRect(m + nLabelWidth, m, nButtonLeft - kTemplateGap, m + kTemplateRowHeight));
  layout.Place(TemplateItem(CSceneDlg::IDC_SCENES, DialogItemKind::ListBox, "", LBS_NOTIFY | WS_VSCROLL),
               CRect(m, m + kTemplateRowHeight + kTemplateGap, nButtonLeft - kTemplateGap, nBottom));
  int nTop = m - 1;
  for (const auto& [nID, pszCaption] : {std::pair<UINT, const char*>{CSceneDlg::IDC_STORE, "저장"},
                                        std::pair<UINT, const char*>{CSceneDlg::IDC_SHOW, "보기"},
                                        std::pair<UINT, const char*>{CSceneDlg::IDC_DELETE, "삭제"}})
  {
    layout.Place(TemplateItem(nID, DialogItemKind::PushButton, pszCaption),
                 CRect(nButtonLeft, nTop, nRight, nTop + kTemplateButtonHeight));
    nTop += kTemplateButtonHeight + kTemplateGap;
  }
  layout.Place(TemplateItem(IDCANCEL, DialogItemKind::PushButton, "닫기"),
               CRect(nButtonLeft, nBottom - kTemplateButtonHeight, nRight, nBottom));
}

CObArray& Scenes(CKsarDoc& doc)
{
  return doc.m_pDataStd->m_arrSceneData;
}

CVxSceneData* SceneAt(CKsarDoc& doc, int nIndex)
{
  CObArray& scenes = Scenes(doc);
  return nIndex >= 0 && nIndex < scenes.GetSize() ? static_cast<CVxSceneData*>(scenes.GetAt(nIndex))
                                                  : nullptr;
}

} // namespace

const CMessageMap* CSceneDlg::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CSceneDlg>(CDialog::GetThisMessageMap())
                                     .OnBnClicked(IDC_STORE, &CSceneDlg::OnStore)
                                     .OnBnClicked(IDC_SHOW, &CSceneDlg::OnShow)
                                     .OnLbnDblClk(IDC_SCENES, &CSceneDlg::OnShow)
                                     .OnBnClicked(IDC_DELETE, &CSceneDlg::OnDelete)
                                     .Build();
  return &map;
}

CSceneDlg::CSceneDlg(CKsarDoc& doc, CVxRenderWnd& wnd) : CDialog(IDD), m_doc(doc), m_wnd(wnd)
{
  RegisterPopupTemplate(IDD, "장면", kSize, PlaceControls);
}

BOOL CSceneDlg::OnInitDialog()
{
  CDialog::OnInitDialog();
  FillList();
  return TRUE;
}

void CSceneDlg::FillList()
{
  auto* pList = static_cast<CListBox*>(GetDlgItem(IDC_SCENES));
  if (!pList)
    return;
  pList->ResetContent();
  for (INT_PTR i = 0; i < Scenes(m_doc).GetSize(); ++i)
    pList->AddString(SceneAt(m_doc, static_cast<int>(i))->m_strName);
}

void CSceneDlg::OnStore()
{
  CString strName;
  GetDlgItemText(IDC_NAME, strName);
  strName.Trim();
  if (strName.IsEmpty())
  {
    AfxMessageBox(kNoName, MB_ICONINFORMATION);
    return;
  }
  int nSame = -1;
  for (INT_PTR i = 0; i < Scenes(m_doc).GetSize(); ++i)
    if (SceneAt(m_doc, static_cast<int>(i))->m_strName == strName)
      nSame = static_cast<int>(i);
  if (nSame >= 0 && AfxMessageBox(kReplace, MB_ICONQUESTION | MB_YESNO) != IDYES)
    return;
  auto* pScene = new CVxSceneData;
  pScene->m_strName = strName;
  pScene->SetData(&m_wnd);
  // The entities shown now are shown again with the scene.
  if (CVxEttManage* pManage = m_wnd.GetVxManage())
    for (const CMapStringToPtr::CPair* p = pManage->GetMapItem().PGetFirstAssoc(); p;
         p = pManage->GetMapItem().PGetNextAssoc(p))
      if (const CVxEntityObj* pEtt = static_cast<const CVxLtEntityItem*>(p->value)->GetEntity();
          pEtt && pEtt->IsShownInTree())
        pScene->Add(pEtt->GetKey());
  if (nSame >= 0)
  {
    delete SceneAt(m_doc, nSame);
    Scenes(m_doc).SetAt(nSame, pScene);
  }
  else
    Scenes(m_doc).Add(pScene);
  m_doc.SetModifiedFlag(TRUE);
  FillList();
}

void CSceneDlg::OnShow()
{
  auto* pList = static_cast<CListBox*>(GetDlgItem(IDC_SCENES));
  if (const CVxSceneData* pScene = pList ? SceneAt(m_doc, pList->GetCurSel()) : nullptr)
    pScene->Run(&m_wnd);
}

void CSceneDlg::OnDelete()
{
  auto* pList = static_cast<CListBox*>(GetDlgItem(IDC_SCENES));
  const int nIndex = pList ? pList->GetCurSel() : -1;
  CVxSceneData* pScene = SceneAt(m_doc, nIndex);
  if (!pScene)
    return;
  CString strText;
  strText.Format(kDelete, pScene->m_strName.GetString());
  if (AfxMessageBox(strText, MB_ICONQUESTION | MB_YESNO) != IDYES)
    return;
  delete pScene;
  Scenes(m_doc).RemoveAt(nIndex);
  m_doc.SetModifiedFlag(TRUE);
  FillList();
}
