// A frame rig for the shell's tests: a private message bus with the main window's handlers, a
// recording surface, a real document whose input manager is a recording fake with a few pages
// (their templates registered), and objects a message's record can point at.
#pragma once

#include "Frame/MainFrameMessages.h"

#include "DialogTemplates.h"
#include "FakeInputLink.h"
#include "RecordingFrameSurface.h"

#include "Command/OrbentStd.h"
#include "Document/KsarDoc.h"
#include "KsarMessages.h"
#include "MessageBox.h"
#include "Resources/Menu.h"
#include "Tree/ZnTreeListCtrl.h"
#include "Window/Styles.h"

#include <memory>

namespace ksar::test
{

// The pages of the fake input manager: menu id and dialog template. Their templates lie in
// 39000-39999, apart from the real pages' (which the document's own input manager registers), but
// for the steel tally's and the analysis section's, the ones the page re-check knows: those keep
// the real page's template when it is registered.
struct CPageDef
{
  UINT nMenuId;
  UINT nTemplateId;
};
// clang-format off
inline const CPageDef kPages[] = {{12001, 39001}, {12010, 39010}, {12042, 14851}, {12050, 13029}, {12060, 39060}, {12061, 39061}};
// clang-format on
inline constexpr int kPageHeightDlu = 80; // 120 pixels at the headless base units

inline void RegisterPageTemplates()
{
  for (const CPageDef& page : kPages)
    if (!CResourceTable::Get().FindDialogTemplate(page.nTemplateId))
      dialog_test::RegisterTemplate(page.nTemplateId, {100, kPageHeightDlu}, {}, WS_CHILD);
}

// One fresh frame, document and input manager per case; the input manager's calls go into the
// surface's call log, so both come in one order.
struct CMessageRig
{
  CMessageRig()
  {
    RegisterPageTemplates();
    auto pInput = std::make_unique<CFakeInputStd>(&surface.m_log.m_calls);
    input = pInput.get();
    for (const CPageDef& page : kPages)
      input->AddPage(page.nMenuId, TRUE).m_nTemplateId = page.nTemplateId;
    doc.SetInputLink(std::move(pInput));
    doc.m_pOrbentStd->CreateFixedLt();
    surface.m_pDoc = &doc;
  }
  // Shows a page as the input manager's current one, then forgets the calls it made.
  void ShowPage(UINT nMenuId)
  {
    bus.Send(bus.GetMainWindow(), WM_KSAR_OPEN_INPUT_PAGE, nMenuId);
    surface.TakeCalls();
  }
  CVxLtEntityItem* LineLayer() const { return doc.m_pOrbentStd->GetLtLineItem(); }

  CRecordingMessageBox* pBox = new CRecordingMessageBox;
  CScopedMessageBoxService box{std::unique_ptr<CRecordingMessageBox>(pBox)};
  CMessageBus bus;
  CRecordingSurface surface;
  CMainFrameMessages messages{surface, bus};
  CKsarDoc doc;
  CFakeInputStd* input = nullptr;
  CZnTreeListCtrl tree;
  CMenu menu;
  CPoint point{10, 20};
};

} // namespace ksar::test
