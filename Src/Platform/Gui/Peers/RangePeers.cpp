// Spin arrows, sliders and progress bars on screen: range and position from the model; an arrow
// press or a drag goes to the model, which may refuse it, and the widget then shows its position.
#include "Peers/PeerEvents.h"
#include "Peers/StandardPeers.h"
#include "Peers/WxSpinArrows.h"
#include "Controls/ProgressCtrl.h"
#include "Controls/SliderCtrl.h"
#include "Controls/SpinButtonCtrl.h"

#include <wx/gauge.h>
#include <wx/slider.h>

#include <algorithm>

namespace
{
// Three peers tie numeric controls to their widgets. Spin presses travel to the model as deltas
// and slider moves as positions, while the progress bar only displays. The slider and the progress
// bar fetch range and position from the model in OnContentChanged, adjusting ranges the toolkit
// cannot show.
class CSpinPeer : public CWxPeer
{
public:
  CSpinPeer(CSpinButtonCtrl& spin, wxWindow* pParent)
      : CWxPeer(spin, new CWxSpinArrows(pParent, (spin.GetStyle() & UDS_HORZ) != 0, {}))
  {
    CWxSpinArrows* pArrows = static_cast<CWxSpinArrows*>(GetWidget());
    // The handler holds the widget and not the peer, so a press that comes after the peer is gone
    // finds nothing and is dropped.
    pArrows->SetPressHandler([pArrows](int nDelta) {
      if (auto* pPeer = dynamic_cast<CSpinPeer*>(CWxPeer::FromWidget(pArrows)))
        pPeer->UserDelta(nDelta);
    });
  }

protected:
  void OnTextChanged() override {}

private:
  // The model moves (or refuses); the arrows show no position of their own.
  void UserDelta(int nDelta)
  {
    if (!IsPushing())
      static_cast<CSpinButtonCtrl&>(GetWnd()).UserDelta(nDelta);
  }
};

class CSliderPeer : public CWxPeer
{
public:
  CSliderPeer(CSliderCtrl& slider, wxWindow* pParent)
      : CWxPeer(slider, new wxSlider(pParent, wxID_ANY, 0, 0, 100, wxDefaultPosition, wxDefaultSize,
                                     (slider.GetStyle() & TBS_VERT) ? wxSL_VERTICAL : wxSL_HORIZONTAL))
  {
    // Tracking reports each position during a drag as provisional; the change event reports the
    // final one.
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
    // Keeps the maximum above the minimum: a model range of 5 to 5 becomes 5 to 6. The range goes
    // in before the value, which must lie within it.
    pSlider->SetRange(nMin, std::max(nMin + 1, nMax));
    pSlider->SetValue(slider.GetPos());
  }

private:
  void UserSetPos(int nPos, BOOL bFinal)
  {
    if (IsPushing())
      return;
    // The model hears of every position, but the thumb is set back only after the final one, so it
    // is not pulled away in mid-drag.
    if (StillShownAfter([&] { static_cast<CSliderCtrl&>(GetWnd()).UserSetPos(nPos, bFinal); }) && bFinal)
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
    // A gauge counts from zero, so the range is shifted: 20 to 120 at position 50 gives range 100
    // and value 30. An empty or reversed range becomes 1, and the position is clamped to fit.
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
