// Tab strips on screen: the model's tabs at the rectangles it computed (so a click hits the tab
// the model would), a click on a header is the model's UserSelect.
#include "FrontEnd/WxText.h"
#include "Peers/StandardPeers.h"
#include "Peers/WxTabStrip.h"
#include "Controls/TabCtrl.h"

#include <wx/control.h>

namespace
{
class CTabStripPeer : public CWxPeer
{
public:
  CTabStripPeer(CTabCtrl& strip, wxWindow* pParent) : CWxPeer(strip, MakeWidget(pParent)) {}

protected:
  void OnTextChanged() override {}
  void OnContentChanged() override
  {
    auto& strip = static_cast<CTabCtrl&>(GetWnd());
    std::vector<CWxTabStrip::CTab> tabs;
    for (int i = 0; i < strip.GetItemCount(); ++i)
    {
      CRect r;
      strip.GetItemRect(i, r);
      // "&&" shows one "&"; a single "&" marks a key letter, which the strip does not underline.
      tabs.push_back({ToWx(r), wxControl::RemoveMnemonics(ToWx(strip.GetItemText(i)))});
    }
    static_cast<CWxTabStrip*>(GetWidget())->SetTabs(std::move(tabs), strip.GetCurSel());
  }
  // The headers are measured in the realised font: a new font moves them.
  void ApplyFont() override
  {
    CWxPeer::ApplyFont();
    OnContentChanged();
  }

private:
  static wxWindow* MakeWidget(wxWindow* pParent)
  {
    auto* pStrip = new CWxTabStrip(pParent, {});
    pStrip->SetTabs({}, -1);
    return pStrip;
  }
  void OnUserClick(int nTab)
  {
    if (StillShownAfter([&] { static_cast<CTabCtrl&>(GetWnd()).UserSelect(nTab); }))
      OnContentChanged();
  }

public:
  // The click handler is set once the peer exists (it finds the peer through the widget).
  static void Connect(CWxTabStrip& strip);
};

void CTabStripPeer::Connect(CWxTabStrip& strip)
{
  CWxTabStrip* pStrip = &strip;
  strip.SetClickHandler([pStrip](int nTab) {
    if (auto* pPeer = dynamic_cast<CTabStripPeer*>(CWxPeer::FromWidget(pStrip)))
      pPeer->OnUserClick(nTab);
  });
}
} // namespace

std::unique_ptr<CWxPeer> MakeTabStripPeer(CTabCtrl& strip, wxWindow* pParent)
{
  auto pPeer = std::make_unique<CTabStripPeer>(strip, pParent);
  CTabStripPeer::Connect(*static_cast<CWxTabStrip*>(pPeer->GetWidget()));
  return pPeer;
}
