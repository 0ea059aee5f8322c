// The existing-state page: its template and the two import commands.
#include "ProjectSetup/InputBaseStatus.h"

#include "KsarInputStd.h"

#include "Command/CmdManage.h"
#include "Commands/InputCommands.h"
#include "Dialog/DataExchange.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "VxRenderWnd.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

namespace
{
// About the 200 pixels the page is given with its detail hidden, so the button keeps its place.
const CSize kPageSize{250, 107};

// dwStyle carries extra window styles and dwStyleOff the ones to take away, which is how an item
// can stay in the template without being visible.
CDialogItem Item(UINT nID, DialogItemKind kind, const char* caption, DWORD dwStyle = 0, DWORD dwStyleOff = 0)
{
  CDialogItem item;
  item.nID = nID;
  item.kind = kind;
  item.strCaption = caption;
  item.dwStyle = dwStyle;
  item.dwStyleOff = dwStyleOff;
  return item;
}

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CInputBaseStatus::IDD;
  t.strCaption = "현황 입력";
  t.size = kPageSize;
  t.strFontFace = "굴림";
  t.dwStyle = WS_CHILD | WS_CAPTION;
  CTemplateLayout layout(t);
  layout.Line(Item(IDC_STATUS_DXFIN, DialogItemKind::PushButton, "현황 불러오기(Dxf In)"), 100,
              kTemplateButtonHeight);
  // The hidden text and its label keep their place in the template; nothing shows them.
  layout.Row("현황 불러오기", Item(IDC_STATUS_TEXT, DialogItemKind::Edit, "", WS_DISABLED, WS_VISIBLE));
  // The label is found by its id after Row has added it. The loop runs before BottomBar, so it
  // touches only what Line and Row put in.
  for (CDialogItem& item : t.items)
    if (item.nID == IDC_STATIC)
      item.dwStyleOff |= WS_VISIBLE;
  layout.BottomBar();
  // The default button comes from BottomBar, so it can be hidden only after that call.
  for (CDialogItem& item : t.items)
    if (item.nID == IDC_BUTTON_DEFAULT)
      item.dwStyleOff |= WS_VISIBLE;
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

const CMessageMap* CInputBaseStatus::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CInputBaseStatus>(CKsarInputBaseDlg::GetThisMessageMap())
                                     .OnBnClicked(IDC_STATUS_DXFIN, &CInputBaseStatus::ExecuteActionAA)
                                     .Build();
  return &map;
}

CInputBaseStatus::CInputBaseStatus() : CKsarInputBaseDlg(IDD)
{
  RegisterTemplate();
}

void CInputBaseStatus::DoDataExchange(CDataExchange* pDX)
{
  CKsarInputBaseDlg::DoDataExchange(pDX);
  DDX_TextAny(pDX, IDC_STATUS_TEXT, m_strText);
}

void CInputBaseStatus::OnPreInitDialog()
{
  SetResize(IDC_STATUS_DXFIN, SZ_BOTTOM_LEFT, SZ_BOTTOM_LEFT);
  ResizeDlg();
}

// Looked up anew for each command instead of being kept, so a changed render window is followed.
// The dynamic_cast yields null when the window's manager is of another type, and both commands
// then do nothing.
CCmdManage* CInputBaseStatus::GetRenderManage() const
{
  CVxRenderWnd* pRender = m_pStd ? m_pStd->GetRenderWnd() : nullptr;
  return pRender ? dynamic_cast<CCmdManage*>(pRender->GetVxManage()) : nullptr;
}

// The message map binds the DXF button to this same method, so button and command take one path.
void CInputBaseStatus::ExecuteActionAA()
{
  if (CCmdManage* pManage = GetRenderManage())
    pManage->StartAction(kCmdActionImportDrawing, "DXFIN", 0);
}

// Starts the same action as the DXF import; the text and the last argument, 1 instead of 0, tell
// the two apart.
void CInputBaseStatus::ExecuteActionBB()
{
  if (CCmdManage* pManage = GetRenderManage())
    pManage->StartAction(kCmdActionImportDrawing, "DWGIN", 1);
}
