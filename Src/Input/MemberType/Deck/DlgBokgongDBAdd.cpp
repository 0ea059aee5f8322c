// The deck plate table popup: template, the rows of the table, add and delete.
#include "MemberType/Deck/DlgBokgongDBAdd.h"

#include "MemberType/Deck/BokgongTable.h"
#include "MemberType/Frame/PageItems.h"

#include "DBControl.h"
#include "MessageBox.h"

#include "Dialog/DataExchange.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

namespace
{
const char* const kLabels[] = {
    "형상타입:",     "Type :",        "가 로 :",    "세 로 :",         "높 이 :",
    "복 개 면 적 :", "개 량 중 량 :", "단 면 적 :", "단면2차모멘트 :", "단 면 계 수 :"};

void RegisterTemplate()
{
  CDialogTemplate t;
  t.nIDD = CDlgBokgongDBAdd::IDD;
  t.strCaption = "복공판 DB 추가";
  t.size = {521, 401};
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  t.items.push_back(BokgongPicture());
  // The edit boxes in two columns of five beside the picture.
  for (int i = 0; i < 10; ++i)
  {
    const int x = 256 + (i / 5) * 132;
    const int y = 10 + (i % 5) * 18;
    t.items.push_back(
        PageItem(IDC_STATIC, DialogItemKind::StaticRight, kLabels[i], CRect(x, y + 2, x + 58, y + 12)));
    t.items.push_back(
        PageItem(CDlgBokgongDBAdd::kEdits[i], DialogItemKind::Edit, "", CRect(x + 62, y, x + 128, y + 14)));
  }
  t.items.push_back(PageItem(CDlgBokgongDBAdd::IDC_ADD, DialogItemKind::PushButton, "데이터 베이스 추가",
                             CRect(256, 106, 380, 122)));
  t.items.push_back(PageItem(CDlgBokgongDBAdd::IDC_DELETE, DialogItemKind::PushButton,
                             "선택한 데이터베이스를 삭제", CRect(388, 106, 514, 122)));
  t.items.push_back(PageItem(CDlgBokgongDBAdd::IDC_GRID, DialogItemKind::Grid, "", CRect(7, 133, 514, 375)));
  t.items.push_back(PageItem(IDOK, DialogItemKind::DefPushButton, "확인", CRect(409, 380, 459, 394)));
  t.items.push_back(PageItem(IDCANCEL, DialogItemKind::PushButton, "취소", CRect(464, 380, 514, 394)));
  CResourceTable::Get().RegisterDialogTemplate(t);
}

// A number as the table stores it: up to six significant digits.
CString FieldText(double dValue)
{
  CString s;
  s.Format("%g", dValue);
  return s;
}

// The write's reason when the database refused it.
void ShowRefusal(const CDBControl& db)
{
  AfxMessageBox(db.GetErrorText(), MB_OK | MB_ICONWARNING);
}
} // namespace

const CMessageMap* CDlgBokgongDBAdd::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CDlgBokgongDBAdd>(CDialog::GetThisMessageMap())
                                     .OnBnClicked(IDC_ADD, &CDlgBokgongDBAdd::OnButtonAdd)
                                     .OnBnClicked(IDC_DELETE, &CDlgBokgongDBAdd::OnButtonDelete)
                                     .Build();
  return &map;
}

CDlgBokgongDBAdd::CDlgBokgongDBAdd(CWnd* pParent) : CDialog(IDD, pParent)
{
  RegisterTemplate();
  m_ticks.SetFreeTick(TRUE);
}

void CDlgBokgongDBAdd::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDOK, m_btnOK);
  DDX_Control(pDX, IDCANCEL, m_btnCancel);
  DDX_Control(pDX, IDC_ADD, m_btnAdd);
  DDX_Control(pDX, IDC_DELETE, m_btnDelete);
  DDX_GridControl(pDX, IDC_GRID, m_Grid);
  DDX_Text(pDX, static_cast<int>(kEdits[0]), m_strShapeType);
  DDX_Text(pDX, static_cast<int>(kEdits[1]), m_strType);
  for (int i = 0; i < 8; ++i)
    DDX_Text(pDX, static_cast<int>(kEdits[i + 2]), m_dValues[i]);
}

BOOL CDlgBokgongDBAdd::OnInitDialog()
{
  CDialog::OnInitDialog();
  FillGrid();
  return TRUE;
}

void CDlgBokgongDBAdd::FillGrid()
{
  CDBControl* pDB = BokgongDatabase(m_pStd);
  m_ticks.Fill(BokgongColumns(TRUE), CString(), pDB && pDB->IsOpenDB() ? pDB : nullptr, kBokgongTable, {},
               FALSE);
}

void CDlgBokgongDBAdd::OnButtonAdd()
{
  // A box that holds no number has shown its message: nothing is added.
  if (!UpdateData(TRUE))
    return;
  CDBControl* pDB = BokgongDatabase(m_pStd);
  if (!pDB || AfxMessageBox(kBokgongAddQuestion, MB_YESNO | MB_ICONINFORMATION) != IDYES)
    return;
  CStringArray fields;
  fields.Add(NextBokgongIndex(*pDB));
  fields.Add(m_strShapeType);
  fields.Add(m_strType);
  for (double dValue : m_dValues)
    fields.Add(FieldText(dValue));
  if (!pDB->InsertDBData(kBokgongTable, fields))
    ShowRefusal(*pDB);
  FillGrid();
}

void CDlgBokgongDBAdd::OnButtonDelete()
{
  CDBControl* pDB = BokgongDatabase(m_pStd);
  if (pDB && AfxMessageBox(kBokgongDeleteQuestion, MB_YESNO | MB_ICONINFORMATION) == IDYES)
  {
    std::vector<CString> ids;
    for (int r = kTickFirstRow; r < m_Grid.GetRowCount(); ++r)
      if (m_Grid.GetCheck(r, 0))
      {
        CString s;
        s.Format("%d", m_ticks.GetRowId(r));
        ids.push_back(s);
      }
    for (const CString& strId : ids)
      if (!pDB->DeleteDBData(kBokgongTable, "Field1", strId))
      {
        ShowRefusal(*pDB);
        break;
      }
  }
  FillGrid();
}
