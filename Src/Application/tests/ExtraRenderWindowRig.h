// A test frame whose panel hosts the extra render window of a document's 3-D view logic: the logic
// over a recording frame surface, its first extra render window ("뷰 1") opened in the panel. The
// window, the host and the frame are destroyed with the rig.
#pragma once

#include "GuiTestSession.h"

#include "RecordingFrameSurface.h"

#include "View3D/KsarRenderWnd.h"
#include "View3D/KsarView3DCore.h"

#include "Command/CmdManage.h"
#include "Command/OrbentStd.h"
#include "Document/KsarDoc.h"
#include "Hosting/WxHostWnd.h"
#include "View/CmdRenderWnd.h"

#include <wx/frame.h>
#include <wx/panel.h>

#include <memory>

namespace ksar::test
{

struct CExtraRenderWindowRig
{
  // The frame at the screen point and size; IsReady() says whether the panel was taken over.
  CExtraRenderWindowRig(CKsarDoc& doc, const char* pszTitle, wxPoint at, wxSize size)
      : pFrame(new wxFrame(nullptr, wxID_ANY, pszTitle, at, size))
  {
    auto* pPanel = new wxPanel(pFrame);
    pFrame->Show();
    CGuiTestSession::Get().Pump(200);
    bHosted = host.Attach(pPanel) != FALSE;
    surface.m_pDoc = &doc;
    renderWnd.SetVxManage(doc.m_pOrbentStd->GetCmdManage());
    pView3D = std::make_unique<CKsarView3DCore>(doc, surface, renderWnd);
    pView3D->SetExtraRenderWndParent(&host);
    pView3D->OpenRenderWnd(0, "뷰 1");
  }
  ~CExtraRenderWindowRig()
  {
    Extra().DestroyWindow();
    host.DestroyWindow();
    pFrame->Destroy();
    CGuiTestSession::Get().Pump(50);
  }
  CExtraRenderWindowRig(const CExtraRenderWindowRig&) = delete;
  CExtraRenderWindowRig& operator=(const CExtraRenderWindowRig&) = delete;

  bool IsReady() const { return bHosted; }
  CKsarView3DCore& View3D() { return *pView3D; }
  CKsarRenderWnd& Extra() { return pView3D->GetExtraRenderWnd(0); }

  wxFrame* pFrame;
  CWxHostWnd host;
  bool bHosted = false;
  CRecordingSurface surface;
  CCmdRenderWnd renderWnd;
  std::unique_ptr<CKsarView3DCore> pView3D;
};

} // namespace ksar::test
