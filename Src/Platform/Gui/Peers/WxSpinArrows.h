// CWxSpinArrows: the two arrows of an up-down control, drawn by us at any size (the toolkit's spin
// button needs more room than the program's templates give it). A press on an arrow is reported,
// never acted on: the model moves the position.
#pragma once

#include <wx/window.h>

#include <functional>

class CWxSpinArrows : public wxWindow
{
public:
  // onPress gets +1 for the up (or right) arrow, -1 for the down (or left) arrow.
  CWxSpinArrows(wxWindow* pParent, bool bHorizontal, std::function<void(int)> onPress);

  void SetPressHandler(std::function<void(int)> onPress) { m_onPress = std::move(onPress); }
  // The arrow at a point of the control: +1, -1, or 0 outside.
  int HitTest(const wxPoint& point) const;

private:
  void OnPaint(wxPaintEvent& event);
  void OnLeftDown(wxMouseEvent& event);

  bool m_bHorizontal;
  std::function<void(int)> m_onPress;
};
