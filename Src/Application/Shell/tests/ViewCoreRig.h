// The 2-D view's logic on the frame rig: a created canvas view of 600 x 400 pixels over a document
// with the fake drawing set (12 sheets: "일반도" 3 + 2, "상세도" none, "구조도" 4 + 3 over two sites)
// and the project ready.
#pragma once

#include "FakeDrawingSet.h"
#include "MessageRig.h"

#include "View2D/KsarViewCore.h"
#include "View2D/View2DIds.h"

#include "Root/KsarDataStd.h"
#include "Site/KsarObj.h"

#include "MessageBus.h"

#include <memory>

namespace ksar::test
{

inline std::vector<CFakeCategory> TwelveSheets()
{
  return {{"일반도", {3, 2}}, {"상세도", {0, 0}}, {"구조도", {4, 3}}};
}

struct CViewCoreRig : CMessageRig
{
  explicit CViewCoreRig(std::vector<CFakeCategory> categories = TwelveSheets(), BOOL bProjectReady = TRUE)
  {
    doc.m_pDataStd->AddTempObj()->SetName("1공구");
    doc.m_pDataStd->AddTempObj()->SetName("2공구");
    auto pSet = std::make_unique<CFakeDrawingSet>(std::move(categories));
    drawings = pSet.get();
    doc.SetDrawingSetLink(std::move(pSet));
    doc.m_bProjectReady = bProjectReady;
    m_hPreviousMain = GetMainWindow();
    SetMainWindow(m_main);
    pCore = std::make_unique<CKsarViewCore>(doc, surface);
    pCore->runProgramSettingsSheet = [this] { ++nSettingsSheets; };
    CKsarCanvasView& view = pCore->GetCanvasView();
    view.Create(CRect(0, 0, 600, 400), nullptr, 0, WS_POPUP | WS_VISIBLE);
    view.UserSized(600, 400);
    surface.TakeCalls();
  }
  ~CViewCoreRig()
  {
    pCore->GetCanvasView().DestroyWindow();
    SetMainWindow(m_hPreviousMain);
  }

  CKsarViewCore& Core() { return *pCore; }
  CKsarCanvasView& View() { return pCore->GetCanvasView(); }
  std::vector<CString> Boxes() const { return pBox->Texts(); }

  CFakeDrawingSet* drawings = nullptr;
  std::unique_ptr<CKsarViewCore> pCore;
  int nSettingsSheets = 0;

private:
  // What the view sends the main window on the program's bus reaches the rig's frame handlers.
  CBusTarget m_main{[this](const CBusMessage& m)
                    { return bus.Send(bus.GetMainWindow(), m.message, m.wParam, m.lParam, m.payload); }};
  HWND m_hPreviousMain = nullptr;
};

} // namespace ksar::test
