// CKsarStatusBar: the frame's status bar: the message pane, the unit-system box, the project name,
// the designer, the direction and the version, each pane with its tooltip; a right click lists the
// panes by their captions and shows or hides the one chosen.
#pragma once

#include "Types.h"

#include <wx/statusbr.h>

class wxChoice;

class CKsarStatusBar : public wxStatusBar
{
public:
  static constexpr int kUnitBoxId = 144;

  explicit CKsarStatusBar(wxWindow* pParent);

  // The field of a pane id (FrameSurface.h), or -1.
  static int FieldOfPane(UINT nPaneId);
  wxChoice* GetUnitBox() const { return m_pUnitBox; }
  // The screen point at the middle of a field.
  wxPoint GetFieldCentre(int nField) const;

private:
  void OnSize(wxSizeEvent& event);
  void OnMotion(wxMouseEvent& event);
  void OnRightUp(wxMouseEvent& event);
  void PlaceUnitBox();
  void ApplyWidths();
  // The field under a point of the bar, or -1.
  int FieldAt(const wxPoint& point) const;

  wxChoice* m_pUnitBox = nullptr;
  int m_nTipField = -2; // the field whose tooltip is set
  bool m_bShown[6] = {true, true, true, true, true, true};
};
