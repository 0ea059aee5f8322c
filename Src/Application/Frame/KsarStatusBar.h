// CKsarStatusBar: the frame's status bar: the message pane, the unit-system box, the project name,
// the designer, the direction and the version.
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

private:
  void OnSize(wxSizeEvent& event);
  void PlaceUnitBox();

  wxChoice* m_pUnitBox = nullptr;
};
