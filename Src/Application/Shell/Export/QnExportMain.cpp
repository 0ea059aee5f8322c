/*
 * Exports chosen sheets of a drawing set to DXF or PDF from a modeless dialog, one sheet per timer
 * tick. Run binds the tool to the active document and fills the list; OnExport copies the chosen
 * pages, creates a page sink and starts the timer. Each tick goes through StepExport, which draws
 * a page onto its own canvas and hands it to the sink, then closes the sink on a tick of its own.
 * The sink's existence is the running state, so success, failure and stopping all end in
 * FinishExport, which releases it.
 */
#include "Export/QnExportMain.h"

#include "Document/KsarDoc.h"
#include "EntryLinks/DrawingSetLink.h"
#include "Frame/PopupTemplate.h"
#include "ProjectSetup/TemplateItem.h"

#include "Dialog/DataExchange.h"
#include "Dialog/FileDialog.h"
#include "DrawStd.h"
#include "DxfPageSink.h"
#include "MessageBox.h"
#include "PaperColours.h"
#include "PdfPageSink.h"
#include "PelmoOptionStd.h"
#include "ProgramFolders.h"
#include "Resources/DialogTemplate.h"
#include "Resources/TemplateLayout.h"
#include "Window/Styles.h"

#include <filesystem>
#include <utility>

namespace
{
const CSize kSize{280, 230};
constexpr UINT kStepMs = 10;
constexpr char kNoSheets[] = "내보낼 도면이 없습니다.";
constexpr char kStopped[] = "중지되었습니다.";
constexpr char kFailed[] = "내보내기 실패: ";

// The controls of the dialog.
void PlaceControls(CTemplateLayout& layout)
{
  using D = CQnExportMain;
  const int m = kTemplateMargin;
  const int nRight = kSize.cx - m;
  const int nButtonLeft = nRight - kTemplateButtonWidth;
  const int nBottom = kSize.cy - m;
  // The lower part is laid out from the bottom edge upwards: three button heights for the folder,
  // format and button rows, the gaps between them, then the folder label. The sheet list takes the
  // height left above.
  const int nFolderTop = nBottom - 3 * kTemplateButtonHeight - 3 * kTemplateGap - kTemplateLabelHeight;
  // The style leaves out LBS_SORT, so rows stay in the order they were added. OnExport relies on
  // this when it uses a row index as an index into m_pages.
  layout.Place(TemplateItem(D::IDC_SHEETS, DialogItemKind::ListBox, "", LBS_MULTIPLESEL | LBS_NOTIFY | WS_VSCROLL),
               CRect(m, m, nButtonLeft - kTemplateGap, nFolderTop - kTemplateGap));
  layout.Place(TemplateItem(D::IDC_ALL, DialogItemKind::PushButton, "전체 선택"),
               CRect(nButtonLeft, m, nRight, m + kTemplateButtonHeight));
  layout.Place(TemplateItem(IDC_STATIC, DialogItemKind::StaticLeft, "저장 폴더"),
               CRect(m, nFolderTop, nButtonLeft, nFolderTop + kTemplateLabelHeight));
  const int nEditTop = nFolderTop + kTemplateLabelHeight + 2;
  layout.Place(TemplateItem(D::IDC_FOLDER, DialogItemKind::Edit, "", ES_AUTOHSCROLL),
               CRect(m, nEditTop, nButtonLeft - kTemplateGap, nEditTop + kTemplateRowHeight));
  layout.Place(TemplateItem(D::IDC_BROWSE, DialogItemKind::PushButton, "찾아보기..."),
               CRect(nButtonLeft, nEditTop - 1, nRight, nEditTop - 1 + kTemplateButtonHeight));
  const int nFormatTop = nEditTop + kTemplateButtonHeight + kTemplateGap;
  // WS_GROUP starts the radio group here and the next two buttons join it, so checking one clears
  // the others. They are 86 wide at steps of 90, which leaves 4 between them.
  layout.Place(TemplateItem(D::IDC_DXF, DialogItemKind::AutoRadioButton, "도면별 DXF 파일", WS_GROUP),
               CRect(m, nFormatTop, m + 86, nFormatTop + kTemplateRowHeight));
  layout.Place(TemplateItem(D::IDC_DXF_ONE, DialogItemKind::AutoRadioButton, "DXF 파일 하나"),
               CRect(m + 90, nFormatTop, m + 176, nFormatTop + kTemplateRowHeight));
  layout.Place(TemplateItem(D::IDC_PDF, DialogItemKind::AutoRadioButton, "PDF 파일 하나"),
               CRect(m + 180, nFormatTop, m + 266, nFormatTop + kTemplateRowHeight));
  const int nButtonsTop = nBottom - kTemplateButtonHeight;
  layout.Place(TemplateItem(D::IDC_STATUS, DialogItemKind::StaticLeft, ""),
               CRect(m, nButtonsTop + 3, nRight - 2 * kTemplateButtonWidth - 2 * kTemplateGap, nBottom));
  layout.Place(TemplateItem(D::IDC_EXPORT, DialogItemKind::DefPushButton, "내보내기"),
               CRect(nRight - 2 * kTemplateButtonWidth - kTemplateGap, nButtonsTop,
                     nRight - kTemplateButtonWidth - kTemplateGap, nBottom));
  layout.Place(TemplateItem(IDCANCEL, DialogItemKind::PushButton, "닫기"),
               CRect(nButtonLeft, nButtonsTop, nRight, nBottom));
}

// The project's name for the files: the project file's name, else its title, else "drawings".
CString FilePrefix(const CKsarDoc& doc)
{
  const CString strPath = doc.GetPathName();
  CString strName = strPath.IsEmpty() ? doc.GetTitle()
                                      : CString(std::filesystem::path(strPath.str()).stem().string().c_str());
  // Sanitizing can leave nothing of the name, so the test for empty comes after it and not before.
  strName = CDxfPageSink::SanitizeTitle(strName);
  return strName.IsEmpty() ? CString("drawings") : strName;
}
} // namespace

const CMessageMap* CQnExportMain::GetThisMessageMap()
{
  static const CMessageMap map = CMessageMapBuilder<CQnExportMain>(CDialog::GetThisMessageMap())
                                     .OnBnClicked(IDC_ALL, &CQnExportMain::OnAll)
                                     .OnBnClicked(IDC_BROWSE, &CQnExportMain::OnBrowse)
                                     .OnBnClicked(IDC_EXPORT, &CQnExportMain::OnExport)
                                     .OnTimer(&CQnExportMain::OnStepTimer)
                                     .Build();
  return &map;
}

CQnExportMain::CQnExportMain(std::function<CKsarDoc*()> fnActiveDocument)
    : CDialog(IDD), m_fnActiveDocument(std::move(fnActiveDocument))
{
  // The template has to be registered under IDD before Run calls Create with that number.
  RegisterPopupTemplate(IDD, "도면 내보내기", kSize, PlaceControls);
}

CQnExportMain::~CQnExportMain()
{
  if (GetSafeHwnd())
    DestroyWindow();
}

BOOL CQnExportMain::Run(CWnd* pParent)
{
  CKsarDoc* pDoc = m_fnActiveDocument ? m_fnActiveDocument() : nullptr;
  CDrawStd* pDraw = pDoc ? pDoc->GetDrawingSetLink().GetDrawStd() : nullptr;
  if (!pDraw || pDraw->GetTotalPage() <= 0)
  {
    AfxMessageBox(kNoSheets, MB_ICONINFORMATION);
    return FALSE;
  }
  // An export belonging to another document is ended before m_pDoc is replaced; otherwise
  // StepExport would go on with the old document's page numbers on the new one.
  if (IsExporting() && m_pDoc != pDoc)
    FinishExport(kStopped);
  // Set before Create, because OnInitDialog takes the default folder from m_pDoc. That happens
  // only when the window is made, so a folder entered later survives hiding and showing the tool.
  m_pDoc = pDoc;
  if (!GetSafeHwnd() && !Create(IDD, pParent))
    return FALSE;
  // While an export of the same document runs, the list keeps its selection and the progress text
  // stays; refilling would reset both.
  if (!IsExporting())
    FillSheets();
  ShowWindow(SW_SHOW);
  return TRUE;
}

BOOL CQnExportMain::IsRun() const
{
  return GetSafeHwnd() && IsWindowVisible() ? TRUE : FALSE;
}

void CQnExportMain::Stop()
{
  if (IsExporting())
    FinishExport(kStopped);
  if (GetSafeHwnd())
    ShowWindow(SW_HIDE);
}

void CQnExportMain::OnCancel()
{
  // The close button hides the window instead of ending the dialog, so the next Run finds the same
  // window with its folder and format.
  Stop();
}

void CQnExportMain::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_SHEETS, m_list);
}

BOOL CQnExportMain::OnInitDialog()
{
  CDialog::OnInitDialog();
  CheckDlgButton(IDC_DXF, m_eFormat == EFormat::DxfPerSheet ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_DXF_ONE, m_eFormat == EFormat::DxfOneFile ? BST_CHECKED : BST_UNCHECKED);
  CheckDlgButton(IDC_PDF, m_eFormat == EFormat::Pdf ? BST_CHECKED : BST_UNCHECKED);
  CString strFolder = m_pDoc ? m_pDoc->GetPathName() : CString();
  strFolder = strFolder.IsEmpty() ? GetUserDocumentsFolder()
                                  : CString(std::filesystem::path(strFolder.str()).parent_path().string().c_str());
  SetDlgItemText(IDC_FOLDER, strFolder);
  return TRUE;
}

void CQnExportMain::FillSheets()
{
  m_list.ResetContent();
  m_pages.clear();
  CDrawingSetLink& drawings = m_pDoc->GetDrawingSetLink();
  CDrawStd* pDraw = drawings.GetDrawStd();
  for (LONG nSequence = 1; pDraw && nSequence <= pDraw->GetTotalPage(); ++nSequence)
  {
    // Sequence numbers run from 1 to the total and give the sheet order; GetCnvPage turns each
    // into the page number that the drawing calls take. The row shows the sequence, such as "003 :
    // title", while m_pages keeps the page number.
    const LONG nPage = pDraw->GetCnvPage(nSequence);
    const CKsarPageInfo* pInfo = drawings.GetPageInfo(static_cast<int>(nPage));
    CString strText;
    strText.Format("%03d : %s", static_cast<int>(nSequence),
                   pInfo ? pInfo->m_strTitle.GetString() : pDraw->GetPageKey(nPage).GetString());
    m_list.AddString(strText);
    m_pages.push_back(nPage);
  }
  OnAll();
  SetStatus(CString());
}

void CQnExportMain::OnAll()
{
  // Index -1 addresses every row of a multiple-selection list box.
  m_list.SetSel(-1, TRUE);
}

void CQnExportMain::OnBrowse()
{
  CString strFolder;
  GetDlgItemText(IDC_FOLDER, strFolder);
  if (BrowseForFolder(this, "저장 폴더", strFolder))
    SetDlgItemText(IDC_FOLDER, strFolder);
}

void CQnExportMain::OnExport()
{
  // The export button doubles as the stop button while a sink exists, so a second click ends the
  // run and does not start another.
  if (IsExporting())
  {
    FinishExport(kStopped);
    return;
  }
  if (!m_pDoc)
    return;
  m_pending.clear();
  for (std::size_t i = 0; i < m_pages.size(); ++i)
    if (m_list.GetSel(static_cast<int>(i)) > 0)
      m_pending.push_back(m_pages[i]);
  if (m_pending.empty())
  {
    AfxMessageBox("내보낼 도면을 선택하십시오.", MB_ICONINFORMATION);
    return;
  }
  CString strFolder;
  GetDlgItemText(IDC_FOLDER, strFolder);
  std::error_code ec;
  // The error_code overload makes an unreadable path answer false instead of throwing out of the
  // message handler.
  if (strFolder.IsEmpty() || !std::filesystem::is_directory(strFolder.str(), ec))
  {
    AfxMessageBox("저장 폴더가 없습니다.", MB_ICONWARNING);
    return;
  }
  m_eFormat = CheckedFormat();
  const CString strPrefix = FilePrefix(*m_pDoc);
  m_written.clear();
  // Creating the sink turns IsExporting true, so from here on a failure has to go through
  // FinishExport, or the tool would stay in its running state.
  if (m_eFormat != EFormat::Pdf)
    // All in one file: written by the sink's end, so a stopped export leaves no partial file.
    m_pSink = std::make_unique<CDxfPageSink>(strFolder, strPrefix, m_eFormat == EFormat::DxfOneFile);
  else
  {
    m_strPdfPath = strFolder + "/" + strPrefix + ".pdf";
    const CPrintSettings settings =
        m_pDoc->m_pOptionStd ? m_pDoc->m_pOptionStd->GetPrintSettings() : CPrintSettings();
    m_pSink = std::make_unique<CPdfPageSink>(m_strPdfPath, MakePaperRenderOptions(settings));
  }
  CPageSetInfo setInfo;
  setInfo.strTitle = strPrefix;
  setInfo.nPageCount = static_cast<int>(m_pending.size());
  try
  {
    m_pSink->Begin(setInfo); // a folder that cannot take the file throws here
  }
  catch (const CException& e)
  {
    FinishExport(CString(kFailed) + e.GetMessageText());
    return;
  }
  m_nExported = 0;
  m_nSkipped = 0;
  SetDlgItemText(IDC_EXPORT, "중지");
  // The timer starts last, once Begin has succeeded and the counters are back at zero, so the
  // first tick finds a complete state.
  SetTimer(kStepTimer, kStepMs);
}

CQnExportMain::EFormat CQnExportMain::CheckedFormat() const
{
  if (IsDlgButtonChecked(IDC_PDF))
    return EFormat::Pdf;
  // With no button checked the answer falls back to one DXF file per sheet.
  return IsDlgButtonChecked(IDC_DXF_ONE) ? EFormat::DxfOneFile : EFormat::DxfPerSheet;
}

void CQnExportMain::OnStepTimer(UINT_PTR nIDEvent)
{
  if (nIDEvent == kStepTimer)
    StepExport();
}

BOOL CQnExportMain::StepExport()
{
  if (!IsExporting())
    return FALSE;
  // The pointer is compared with the active document before it is dereferenced, since m_pDoc may
  // no longer point to a live document once another one is active.
  CDrawStd* pDraw = m_fnActiveDocument && m_fnActiveDocument() == m_pDoc ? m_pDoc->GetDrawingSetLink().GetDrawStd()
                                                                          : nullptr;
  if (!pDraw)
  {
    // Clearing the pointer makes OnExport do nothing until Run binds the tool to a document again.
    m_pDoc = nullptr;
    FinishExport("문서가 바뀌어 중지되었습니다.");
    return TRUE;
  }
  try
  {
    // m_nExported is both the progress count and the index of the next page. Three chosen sheets
    // take four ticks: three draw and show "1 / 3" to "3 / 3", and the fourth finds no page left
    // and calls End.
    if (m_nExported < m_pending.size())
    {
      // Each sheet gets a canvas object of its own, because it is moved into the sink after
      // drawing.
      CSkedra canvas(pDraw->GetSkedra(m_pending[m_nExported])); // the view canvas's settings, as the set's export
      CDrawnPageInfo info;
      if (pDraw->DrawPageTo(m_pending[m_nExported], canvas, m_eFormat != EFormat::Pdf ? kDrawPageDxfOut : 0,
                            &info))
        m_pSink->TakePage(-1, info.strKey, info.nSequence, info.strTitle, std::move(canvas),
                          info.dPaperWidthMm, info.dPaperHeightMm, info.dSheetScale);
      else
        ++m_nSkipped;
      // Skipped sheets advance the count too; without that, a page that cannot be drawn would be
      // tried again on every tick.
      ++m_nExported;
      CString strStatus;
      strStatus.Format("%zu / %zu", m_nExported, m_pending.size());
      SetStatus(strStatus);
      return TRUE;
    }
    m_pSink->End();
  }
  catch (const CException& e)
  {
    FinishExport(CString(kFailed) + e.GetMessageText());
    return TRUE;
  }
  // The file list has to be taken before FinishExport destroys the sink. The cast holds because
  // OnExport creates a CDxfPageSink for both DXF formats, and m_eFormat cannot change while an
  // export runs.
  if (m_eFormat != EFormat::Pdf)
    m_written = static_cast<CDxfPageSink&>(*m_pSink).GetFiles();
  else
    m_written = {m_strPdfPath};
  CString strDone;
  // Only drawn sheets are reported: five chosen with one skipped gives 4.
  strDone.Format("%zu개 도면을 내보냈습니다.", m_nExported - m_nSkipped);
  if (m_nSkipped > 0)
  {
    CString strSkipped;
    strSkipped.Format(" 그릴 수 없는 도면 %zu개는 건너뛰었습니다.", m_nSkipped);
    strDone += strSkipped;
  }
  FinishExport(strDone);
  return TRUE;
}

// Common end of a run, also when Begin failed before the timer was started. Releasing the sink
// makes IsExporting false, and the status is written last so that it replaces the progress text.
void CQnExportMain::FinishExport(const CString& strStatus)
{
  if (GetSafeHwnd())
  {
    KillTimer(kStepTimer);
    SetDlgItemText(IDC_EXPORT, "내보내기");
  }
  m_pSink.reset(); // an unfinished PDF is discarded with its save object
  m_pending.clear();
  SetStatus(strStatus);
}

void CQnExportMain::SetStatus(const CString& strText)
{
  if (GetSafeHwnd())
    SetDlgItemText(IDC_STATUS, strText);
}
