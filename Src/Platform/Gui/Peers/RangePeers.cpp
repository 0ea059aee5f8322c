// Spin buttons, sliders and progress bars on screen: range and position from the model; an arrow
// press or a drag goes to the model, which may refuse it, and the widget then shows its position.
#include "Peers/PeerEvents.h"
#include "Peers/StandardPeers.h"
#include "Controls/ProgressCtrl.h"
#include "Controls/SliderCtrl.h"
#include "Controls/SpinButtonCtrl.h"

#include <wx/gauge.h>
#include <wx/slider.h>
#include <wx/spinbutt.h>

#include <algorithm>

namespace
{
long SpinStyle(DWORD style)
{
  return ((style & UDS_HORZ) ? wxSP_HORIZONTAL : wxSP_VERTICAL) | ((style & UDS_WRAP) ? wxSP_WRAP : 0) | wxSP_ARROW_KEYS;
}

class CSpinPeer : public CWxPeer
{
public:
  CSpinPeer(CSpinButtonCtrl& spin, wxWindow* pParent)
      : CWxPeer(spin, new wxSpinButton(pParent, wxID_ANY, wxDefaultPosition, wxDefaultSize, SpinStyle(spin.GetStyle())))
  {
    BindToPeer(GetWidget(), wxEVT_SPIN_UP, &CSpinPeer::OnUserUp);
    BindToPeer(GetWidget(), wxEVT_SPIN_DOWN, &CSpinPeer::OnUserDown);
  }

  void OnUserUp(wxSpinEvent& event) { UserDelta(event, +1); }
  void OnUserDown(wxSpinEvent& event) { UserDelta(event, -1); }

protected:
  void OnTextChanged() override {}
  void OnContentChanged() override
  {
    CPushScope push(*this);
    auto& spin = static_cast<CSpinButtonCtrl&>(GetWnd());
    int lower = 0, upper = 0;
    spin.GetRange(lower, upper);
    auto* pButton = static_cast<wxSpinButton*>(GetWidget());
    // The widget's range always runs upwards; its position is the model's.
    pButton->SetRange(std::min(lower, upper), std::max(lower, upper));
    pButton->SetValue(spin.GetPos());
  }

private:
  void UserDelta(wxSpinEvent& event, int nDelta)
  {
    // The toolkit does not move by itself: the model moves (or refuses) and the widget follows.
    event.Veto();
    if (IsPushing())
      return;
    static_cast<CSpinButtonCtrl&>(GetWnd()).UserDelta(nDelta);
    if (wxWindow* pWidget = GetWidget())
      pWidget->CallAfter([pWidget] {
        if (auto* pPeer = dynamic_cast<CSpinPeer*>(CWxPeer::FromWidget(pWidget)))
          pPeer->OnContentChanged();
      });
  }
};

class CSliderPeer : public CWxPeer
{
public:
  CSliderPeer(CSliderCtrl& slider, wxWindow* pParent)
      : CWxPeer(slider, new wxSlider(pParent, wxID_ANY, 0, 0, 100, wxDefaultPosition, wxDefaultSize,
                                     (slider.GetStyle() & TBS_VERT) ? wxSL_VERTICAL : wxSL_HORIZONTAL))
  {
    BindToPeer(GetWidget(), wxEVT_SCROLL_THUMBTRACK, &CSliderPeer::OnUserTrack);
    BindToPeer(GetWidget(), wxEVT_SCROLL_CHANGED, &CSliderPeer::OnUserRelease);
  }

  void OnUserTrack(wxScrollEvent& event) { UserSetPos(event.GetPosition(), FALSE); }
  void OnUserRelease(wxScrollEvent& event) { UserSetPos(event.GetPosition(), TRUE); }

protected:
  void OnTextChanged() override {}
  void OnContentChanged() override
  {
    CPushScope push(*this);
    auto& slider = static_cast<CSliderCtrl&>(GetWnd());
    int nMin = 0, nMax = 0;
    slider.GetRange(nMin, nMax);
    auto* pSlider = static_cast<wxSlider*>(GetWidget());
    pSlider->SetRange(nMin, std::max(nMin + 1, nMax));
    pSlider->SetValue(slider.GetPos());
  }

private:
  void UserSetPos(int nPos, BOOL bFinal)
  {
    if (IsPushing())
      return;
    static_cast<CSliderCtrl&>(GetWnd()).UserSetPos(nPos, bFinal);
    if (GetWidget() && bFinal)
      OnContentChanged();
  }
};

class CProgressPeer : public CWxPeer
{
public:
  CProgressPeer(CProgressCtrl& progress, wxWindow* pParent)
      : CWxPeer(progress, new wxGauge(pParent, wxID_ANY, 100))
  {
  }

protected:
  void OnTextChanged() override {}
  void OnContentChanged() override
  {
    auto& progress = static_cast<CProgressCtrl&>(GetWnd());
    int lower = 0, upper = 0;
    progress.GetRange(lower, upper);
    auto* pGauge = static_cast<wxGauge*>(GetWidget());
    pGauge->SetRange(std::max(1, upper - lower));
    pGauge->SetValue(std::clamp(progress.GetPos() - lower, 0, std::max(1, upper - lower)));
  }
};
} // namespace

std::unique_ptr<CWxPeer> MakeSpinPeer(CSpinButtonCtrl& spin, wxWindow* pParent)
{
  return std::make_unique<CSpinPeer>(spin, pParent);
}

std::unique_ptr<CWxPeer> MakeSliderPeer(CSliderCtrl& slider, wxWindow* pParent)
{
  return std::make_unique<CSliderPeer>(slider, pParent);
}

std::unique_ptr<CWxPeer> MakeProgressPeer(CProgressCtrl& progress, wxWindow* pParent)
{
  return std::make_unique<CProgressPeer>(progress, pParent);
}
