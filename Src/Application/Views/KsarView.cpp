// The 2-D view: its logic's canvas view hosted in the view, zoomed to all at every size; the toolkit's
// printing draws the same sheets as the PDF path.
#include "Views/KsarView.h"

#include "App/KsarApp.h"

#include "Frame/MainFrame.h"
#include "Frame/ViewHostWnd.h"
#include "Views/SheetPrintout.h"

#include "OptionSheets/PrgOptSheet.h"
#include "Startup/ShellFolders.h"
#include "View2D/KsarViewCore.h"

#include "DialogGate.h"
#include "EnvRegist.h"
#include "KsarMessages.h"
#include "Resources/Menu.h"
#include "SkedraGLView.h"

#include <wx/print.h>
#include <wx/utils.h>

namespace
{
constexpr UINT kCanvasViewId = 1000;

// The preview whose Print button opens the toolkit's print dialog as File › 인쇄 does: in a modal-run
// scope, so a session end does not close the frame under the dialog's own loop.
class CSheetPreview : public wxPrintPreview
{
public:
  using wxPrintPreview::wxPrintPreview;
  bool Print(bool bInteractive) override
  {
    const CModalRunScope run("dialog:인쇄", {});
    return wxPrintPreview::Print(bInteractive);
  }
};
} // namespace

CKsarView::CKsarView(wxWindow* pParent, CKsarDoc& doc, CMainFrame& frame)
    : CKsarViewBase(pParent, doc, "Ksar2D View"), m_frame(frame), m_pHost(std::make_unique<CViewHostWnd>()),
      m_pCore(std::make_unique<CKsarViewCore>(doc, frame))
{
  m_pHost->Attach(this);
  CRect client;
  m_pHost->GetClientRect(client);
  CSkedraGLView& canvas = m_pCore->GetCanvasView();
  canvas.Create(client, m_pHost.get(), kCanvasViewId);
  m_pHost->SetFillChild(&canvas);
  m_pCore->runProgramSettingsSheet = []
  {
    // Setting 0 says the folders were prepared; the sheet shows it set, so the first start's sheet
    // does not come back at the next start whether it is closed with OK or Cancel.
    if (CEnvRegist env; env.LoadEnvInt(0, 0) == 0)
    {
      PrepareProgramFolders();
      env.SaveEnvInt(0, 1);
    }
    CPrgOptSheet sheet(nullptr);
    sheet.DoModal();
  };
  // A print run from the command line waits for nobody.
  m_pCore->m_bAskSettingsFirst = wxGetApp().IsPrintRun() ? FALSE : TRUE;
  m_pCore->runToolkitPrint = [this](BOOL bPreview) { RunToolkitPrint(bPreview != FALSE); };
  // The context menu is tracked over the view by the dialog layer's front end.
  m_pCore->trackMenu = [this](CMenu& menu, CPoint pt) -> UINT
  { return static_cast<UINT>(menu.TrackPopupMenu(TPM_RETURNCMD, pt.x, pt.y, m_pHost.get())); };
  Bind(wxEVT_SIZE,
       [this](wxSizeEvent& event)
       {
         event.Skip();
         // After the host has moved the canvas view to the new size.
         CallAfter([this] { m_pCore->OnViewSized(); });
       });
  Bind(wxEVT_CONTEXT_MENU, &CKsarView::OnContextMenu, this);
  Bind(wxEVT_SHOW,
       [this](wxShowEvent& event)
       {
         event.Skip();
         m_pCore->OnViewShown(event.IsShown() ? TRUE : FALSE);
       });
}

CKsarView::~CKsarView()
{
  m_frame.OnViewDestroyed(this);
  m_pHost->SetFillChild(nullptr);
  m_pCore->GetCanvasView().DestroyWindow();
  m_pHost->DestroyWindow();
}

CSkedraGLView& CKsarView::GetCanvasView() const
{
  return m_pCore->GetCanvasView();
}

void CKsarView::OnInitialUpdate()
{
  m_frame.SetView2D(this);
  m_pCore->OnViewShown(IsShown() ? TRUE : FALSE);
  m_pCore->OnInitialUpdate(GetClientSize().x);
  m_pCore->GetCanvasView().ZoomAll();
}

void CKsarView::OnActivateView()
{
  SendMessage(GetMainWindow(), WM_KSAR_SET_STATUS_MESSAGE, 0, 0, CString());
}

void CKsarView::RunToolkitPrint(bool bPreview)
{
  m_pCore->SetPrinting(TRUE);
  // On a page of its own paper a sheet keeps its scale; on another paper the printout fits it
  // whole, and the status pane says at which scale. The sheet's own paper is offered until the user
  // chooses another one.
  wxPrintDialogData data(wxGetApp().GetPrintData());
  const CPrintPlanPage sheet = m_pCore->GetCurrentSheetPaper();
  const bool bOffered =
      !wxGetApp().IsPaperChosen() && sheet.dPaperWidthMm > 0.0 && sheet.dPaperHeightMm > 0.0;
  if (bOffered)
    OfferSheetPaper(data.GetPrintData(), sheet);
  if (bPreview)
  {
    auto* pShown = new CSheetPrintout(*m_pCore);
    auto* pPreview = new CSheetPreview(pShown, new CSheetPrintout(*m_pCore), &data);
    if (!pPreview->IsOk())
    {
      delete pPreview;
      m_pCore->SetPrinting(FALSE);
      return;
    }
    auto* pFrame = new wxPreviewFrame(pPreview, &m_frame, wxString::FromUTF8("인쇄 미리보기"),
                                      wxDefaultPosition, wxSize(1000, 760));
    pFrame->Bind(wxEVT_CLOSE_WINDOW,
                 [this](wxCloseEvent& event)
                 {
                   m_pCore->SetPrinting(FALSE);
                   event.Skip();
                 });
    pFrame->Centre();
    pFrame->Initialize();
    pFrame->Show();
    ShowPrintFits(pShown->GetFits());
    return;
  }
  wxPrinter printer(&data);
  CSheetPrintout printout(*m_pCore);
  // The toolkit's print dialog runs a loop of its own, outside the program's modal runs: marked as
  // one, a session end waits for it instead of closing the frame (and this view) under it.
  const CModalRunScope run("dialog:인쇄", {});
  if (printer.Print(this, &printout, true))
  {
    wxGetApp().GetPrintData() = printer.GetPrintDialogData().GetPrintData();
    if (bOffered && !IsSheetPaperOf(wxGetApp().GetPrintData(), sheet))
      wxGetApp().SetPaperChosen();
    ShowPrintFits(printout.GetFits());
  }
  m_pCore->SetPrinting(FALSE);
}

void CKsarView::ShowPrintFits(const std::vector<CPrintFit>& fits)
{
  const CString strText = DescribePrintFits(fits);
  if (!strText.IsEmpty())
    SendMessage(GetMainWindow(), WM_KSAR_SET_STATUS_MESSAGE, 0, 0, strText);
}

void CKsarView::OnContextMenu(wxContextMenuEvent& event)
{
  const wxPoint at = event.GetPosition() == wxDefaultPosition ? wxGetMousePosition() : event.GetPosition();
  m_pCore->ShowContextMenu(CPoint(at.x, at.y));
}
