// The ground-constant reference popup: its template, the sources and their tabs, and the picture of
// the chosen tab.
#include "ProjectSetup/DlgGroundConstRef.h"

#include "ProjectSetup/GroundConstSources.h"
#include "ProjectSetup/TemplateItem.h"

#include "Dialog/DataExchange.h"
#include "MessageBox.h"
#include "ProgramFolders.h"
#include "Resources/PictureFile.h"
#include "Resources/ResourceTable.h"
#include "Resources/TemplateLayout.h"
#include "Window/MessageMap.h"
#include "Window/Styles.h"

#include <algorithm>

namespace
{
// clang-format off
constexpr int kTabRight = 338;   // dialog units: the tab strip behind the picture
// The foot of the strip also fixes the dialog's height and the lower edge of the OK button.
constexpr int kTabBottom = 488;
// Starts 7 units to the right of the strip's edge at 338.
constexpr int kSideLeft = 345;   // the column of the source combo and the OK button
constexpr int kSideWidth = 150;
// clang-format on

void RegisterTemplate()
{
  // The positions given here are provisional: LayOut moves the controls and resizes the window in
  // pixels once they exist. The sizes of the label, the combo and the button are kept.
  CDialogTemplate t;
  t.nIDD = CDlgGroundConstRef::IDD;
  t.strCaption = "지반정수 참고문헌";
  t.size = {kSideLeft + kSideWidth + kTemplateMargin, kTabBottom + kTemplateMargin};
  t.strFontFace = "굴림";
  t.dwStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU;
  CTemplateLayout layout(t, TemplateBottomBar::None);
  layout.Place(
      TemplateItem(IDC_GROUND_REF_TABS, DialogItemKind::TabStrip, "Tab1", WS_CLIPSIBLINGS | WS_CLIPCHILDREN),
      CRect(kTemplateMargin, 2, kTabRight, kTabBottom));
  layout.Place(
      TemplateItem(IDC_STATIC, DialogItemKind::StaticLeft, "참고문헌"),
      CRect(kSideLeft, kTemplateMargin, kSideLeft + kSideWidth, kTemplateMargin + kTemplateRowHeight));
  const int nComboTop = kTemplateMargin + kTemplateRowHeight + kTemplateGap;
  // The 120 units are the combo's height with its list open. The closed control is much lower,
  // which LayOut allows for with its own constant.
  layout.Place(
      TemplateItem(IDC_GROUND_REF_SOURCE, DialogItemKind::ComboBox, "", CBS_DROPDOWNLIST | WS_VSCROLL),
      CRect(kSideLeft, nComboTop, kSideLeft + kSideWidth, nComboTop + 120));
  const int nButtonTop = kTabBottom - kTemplateButtonHeight;
  const int nButtonLeft = kSideLeft + kSideWidth - kTemplateButtonWidth;
  layout.Place(TemplateItem(IDOK, DialogItemKind::DefPushButton, "확인"),
               CRect(nButtonLeft, nButtonTop, nButtonLeft + kTemplateButtonWidth, kTabBottom));
  CResourceTable::Get().RegisterDialogTemplate(t);
}
} // namespace

const CMessageMap* CDlgGroundConstRef::GetThisMessageMap()
{
  // A change of source arrives as a combo notification, but a change of tab as a window message,
  // so its handler has the WPARAM, LPARAM signature.
  static const CMessageMap map =
      CMessageMapBuilder<CDlgGroundConstRef>(CDialog::GetThisMessageMap())
          .OnCbnSelChange(IDC_GROUND_REF_SOURCE, &CDlgGroundConstRef::OnSelchangeSource)
          .OnMessage(WM_XTP_TABSELCHANGE, &CDlgGroundConstRef::OnSelchangeTab)
          .Build();
  return &map;
}

CDlgGroundConstRef::CDlgGroundConstRef() : CDialog(IDD)
{
  RegisterTemplate();
}

void CDlgGroundConstRef::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_GROUND_REF_SOURCE, m_cbSource);
  DDX_Control(pDX, IDC_GROUND_REF_TABS, m_ctlTabs);
}

BOOL CDlgGroundConstRef::OnInitDialog()
{
  // The base class runs the exchange that attaches m_cbSource and m_ctlTabs, and both are used
  // right after it.
  CDialog::OnInitDialog();
  // The names are added in table order, so that a combo index can serve directly as an index into
  // kGroundConstSources.
  m_cbSource.ResetContent();
  for (const CGroundConstSource& source : kGroundConstSources)
    m_cbSource.AddString(source.pszName);
  m_cbSource.SetCurSel(m_nSource);
  // The picture is not in the template. It is created here as a child window, so it must exist
  // before LayOut and LoadPicture use it.
  m_picture.Create("", WS_CHILD | WS_VISIBLE | SS_BITMAP, CRect(kPictureRect), this, 0);
  m_nPicture = 0;
  // The tabs come before LayOut because the strip's display area depends on the tabs it holds.
  FillTabs();
  LayOut();
  // Opening shows the first picture of the first source, whichever source the combo holds.
  LoadPicture(GroundConstPictureFile(0, 0));
  return TRUE;
}

void CDlgGroundConstRef::ShowPopup()
{
  // The window is created on the first call and merely shown again on later ones. If creation
  // fails, nothing is shown.
  if (!GetSafeHwnd() && !Create(IDD, nullptr))
    return;
  ShowWindow(SW_SHOW);
}

void CDlgGroundConstRef::ShowPopup(std::unique_ptr<CDlgGroundConstRef>& pPopup)
{
  // The caller owns the popup through its pointer. It is made on first use and then reused, so the
  // chosen source and tab survive while the window exists.
  if (!pPopup)
    pPopup = std::make_unique<CDlgGroundConstRef>();
  pPopup->ShowPopup();
}

void CDlgGroundConstRef::OnSelchangeSource()
{
  // With nothing selected GetCurSel gives -1, which the clamp turns into source 0, so the table
  // index stays in range.
  m_nSource = std::clamp(m_cbSource.GetCurSel(), 0, static_cast<int>(kGroundConstSources.size()) - 1);
  // The new source may have fewer pictures than the old tab number, so the choice returns to the
  // first before the tabs are rebuilt.
  m_nPicture = 0;
  FillTabs();
  LoadPicture(GroundConstPictureFile(m_nSource, m_nPicture));
}

LRESULT CDlgGroundConstRef::OnSelchangeTab(WPARAM, LPARAM)
{
  const int nPictures = kGroundConstSources[static_cast<std::size_t>(m_nSource)].nPictures;
  // Keeps the picture index between 0 and the source's last: with 4 pictures, -1 becomes 0 and 7
  // becomes 3.
  m_nPicture = std::clamp(m_ctlTabs.GetCurSel(), 0, nPictures - 1);
  FillTabs();
  LoadPicture(GroundConstPictureFile(m_nSource, m_nPicture));
  return 0;
}

void CDlgGroundConstRef::FillTabs()
{
  m_ctlTabs.SetPadding(CSize(6, 6));
  // The old tabs are removed first, since the number of pictures differs by source. Three pictures
  // then give the tabs "1", "2" and "3".
  m_ctlTabs.DeleteAllItems();
  const int nPictures = kGroundConstSources[static_cast<std::size_t>(m_nSource)].nPictures;
  for (int i = 0; i < nPictures; ++i)
  {
    CString strCaption;
    strCaption.Format("%d", i + 1);
    m_ctlTabs.InsertItem(i, strCaption);
  }
  // The selection is set last because the tabs were deleted and inserted anew above. Callers must
  // set m_nPicture before calling.
  m_ctlTabs.SetCurSel(m_nPicture);
}

// Fits the strip around the picture, puts the source column to its right, then sizes the window to
// enclose both. All measures are in pixels.
void CDlgGroundConstRef::LayOut()
{
  constexpr int kInset = 2; // pixels between the strip's frame and the picture
  constexpr int kGap = 10;
  constexpr int kComboHeight = 24; // the closed combo's height on screen
  const CRect rcPicture(kPictureRect);
  CRect rcStrip(rcPicture.left - kInset, 0, rcPicture.right + kInset, rcPicture.bottom + kInset);
  // A first placement at the right width lets the strip report below how much room its tabs take.
  m_ctlTabs.MoveWindow(&rcStrip, FALSE);
  CRect rcDisplay(0, 0, rcStrip.Width(), rcStrip.Height());
  // With FALSE the strip's rectangle is reduced to the area inside its frame and under its tabs,
  // so rcDisplay.top becomes the height of the tab row.
  m_ctlTabs.AdjustRect(FALSE, &rcDisplay);
  // The picture keeps its own top unless the tabs reach lower. With a tab row of 30 the limit is 0
  // + 30 + 2 = 32, so a picture meant for 20 would move to 32.
  const int nTop =
      std::max(static_cast<int>(rcPicture.top), static_cast<int>(rcStrip.top + rcDisplay.top + kInset));
  // The foot is worked out again from the final top, so the frame still encloses a picture that
  // was moved down.
  rcStrip.bottom = nTop + rcPicture.Height() + kInset;
  m_ctlTabs.MoveWindow(&rcStrip, FALSE);
  m_picture.MoveWindow(rcPicture.left, nTop, rcPicture.Width(), rcPicture.Height(), FALSE);
  // The source column beside the strip, each control at its own size; OK level with the strip's foot.
  const int nLeft = rcStrip.right + kGap;
  int nRight = rcStrip.right;
  int nTopSide = rcPicture.top;
  // The order matters: the label and then the combo are stacked through nTopSide, while OK is set
  // from the foot of the strip.
  for (const int nID : {static_cast<int>(IDC_STATIC), static_cast<int>(IDC_GROUND_REF_SOURCE), IDOK})
    if (CWnd* pWnd = GetDlgItem(nID))
    {
      CRect rc;
      // The rectangle is in screen coordinates, so just its width and height are used.
      pWnd->GetWindowRect(&rc);
      const int nY = nID == IDOK ? rcStrip.bottom - rc.Height() : nTopSide;
      pWnd->MoveWindow(nLeft, nY, rc.Width(), rc.Height(), FALSE);
      // For the combo the fixed closed height is added instead of the measured one, and half the
      // gap follows each control: 24 + 5 = 29 pixels.
      nTopSide += (nID == static_cast<int>(IDC_GROUND_REF_SOURCE) ? kComboHeight : rc.Height()) + kGap / 2;
      nRight = std::max(nRight, nLeft + rc.Width());
    }
  CRect rcWindow, rcClient;
  GetWindowRect(&rcWindow);
  GetClientRect(&rcClient);
  // The difference between window and client size is the frame and caption. Adding it makes the
  // client area fit the contents: a window of 400 with a client width of 384 adds 16.
  MoveWindow(rcWindow.left, rcWindow.top, nRight + kGap + rcWindow.Width() - rcClient.Width(),
             rcStrip.bottom + kGap + rcWindow.Height() - rcClient.Height(), FALSE);
}

void CDlgGroundConstRef::LoadPicture(const CString& strFile)
{
  m_strPath = FindProgramFile(CString("Pic\\") + strFile);
  // An empty path ends the test before any file is read. A file that was found must also be of a
  // recognised picture format.
  m_bLoaded = !m_strPath.IsEmpty() && ReadPictureFileInfo(m_strPath).eFormat != PictureFormat::None;
  // On a failure the control gets an empty path and is hidden, so the previous picture does not
  // stay beside a newly chosen tab.
  m_picture.SetPictureFile(m_bLoaded ? m_strPath : CString());
  m_picture.ShowWindow(m_bLoaded ? SW_SHOW : SW_HIDE);
  if (!m_bLoaded)
    AfxMessageBox(kReadError, MB_OK);
  Invalidate();
}
