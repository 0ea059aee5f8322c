// A page realised in a plain frame of its size and shown, as the pane shows it; destroyed with the
// object. The display tests of the pages share it.
#pragma once

#include "GuiTestSession.h"
#include "Screenshot.h"

#include "KsarInputBaseDlg.h"
#include "KsarInputStd.h"

#include "Hosting/WxHostWnd.h"

#include <wx/frame.h>

#include <gtest/gtest.h>

class CShownPage
{
public:
  CShownPage(CKsarInputStd& input, CKsarInputBaseDlg& page, UINT nIDD) : m_page(page)
  {
    m_pFrame = new wxFrame(nullptr, wxID_ANY, "page", wxPoint(20, 20), wxSize(400, 200));
    m_pFrame->Show();
    EXPECT_TRUE(m_host.Attach(m_pFrame));
    input.SetCurrentDialog(&page);
    m_bCreated = page.Create(nIDD, &m_host);
    EXPECT_TRUE(m_bCreated);
    page.RemoveCaptionBar();
    Fit();
    page.ShowWindow(SW_SHOW);
    m_bPainted = CGuiTestSession::Get().PumpUntilPainted(page);
    EXPECT_TRUE(m_bPainted);
    CGuiTestSession::Get().Pump(150);
  }
  ~CShownPage()
  {
    m_page.DestroyWindow();
    m_host.DestroyWindow();
    m_pFrame->Destroy();
    CGuiTestSession::Get().Pump(50);
  }
  CShownPage(const CShownPage&) = delete;
  CShownPage& operator=(const CShownPage&) = delete;

  // The frame sized to the page again (after the page changed its own size).
  void Fit()
  {
    CRect rcWindow;
    m_page.GetWindowRect(&rcWindow);
    m_pFrame->SetClientSize(rcWindow.Width(), rcWindow.Height());
    CGuiTestSession::Get().Pump(150);
  }

  // Whether the page was made and painted.
  bool IsShown() const { return m_bCreated && m_bPainted; }

  // The page's screenshot, checked to have the page's size and more than a few colours; the frame
  // is fitted to the page first (pages may grow once shown).
  CScreenshotStats Capture(const char* pszShot)
  {
    Fit();
    const CScreenshotStats shot =
        CaptureWindow(m_page, CGuiTestSession::Get().GetScreenshotFolder() + "/" + pszShot);
    CRect rcPage;
    m_page.GetClientRect(&rcPage);
    EXPECT_EQ(shot.nWidth, rcPage.Width());
    EXPECT_EQ(shot.nHeight, rcPage.Height());
    EXPECT_GE(shot.nDistinctColours, 8) << "not a uniform image";
    return shot;
  }

  CKsarInputBaseDlg& Page() { return m_page; }

private:
  CKsarInputBaseDlg& m_page;
  wxFrame* m_pFrame = nullptr;
  CWxHostWnd m_host;
  bool m_bCreated = false;
  bool m_bPainted = false;
};
