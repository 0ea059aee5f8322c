// IFrameSurface: the main frame's toolkit parts as the frame's message handlers reach them, in
// plain types. The wx frame implements it; tests use a recording one.
#pragma once

#include "String.h"
#include "Types.h"

class CCmdLineModel;
class CKsarDoc;

// Status bar panes by their ids.
inline constexpr UINT kStatusPaneMessage = 0;
inline constexpr UINT kStatusPaneVersion = 32767;
inline constexpr UINT kStatusPaneProject = 32768;
inline constexpr UINT kStatusPaneDesigner = 32769;
inline constexpr UINT kStatusPaneDirection = 32770;
inline constexpr UINT kStatusPaneUnitSystem = 32771;

class IFrameSurface
{
public:
  virtual ~IFrameSurface() = default;

  // The document of the active page, or null.
  virtual CKsarDoc* GetActiveChildDocument() = 0;
  // Whether the frame has a 2-D view.
  virtual BOOL Has2DView() = 0;
  // A status bar pane's text (ids above).
  virtual void SetStatusPaneText(UINT nPaneId, const CString& strText) = 0;
  // The message pane's text, repainted at once.
  virtual void SetMessageText(const CString& strText) = 0;
  // The unit-system box: enabled state and selection (0 CGS, 1 SI).
  virtual void EnableUnitBox(BOOL bEnable) = 0;
  virtual void SetUnitBoxSelection(int nIndex) = 0;
  // The program information dialog with its extra text (empty: none).
  virtual void ShowAboutDialog(const CString& strExtra) = 0;
  // Centres the progress box over the frame.
  virtual void CentreProgressBox() = 0;
  // The command line's model; CmdLineChanged shows its new log lines and its prompt.
  virtual CCmdLineModel& GetCmdLineModel() = 0;
  virtual void CmdLineChanged() = 0;
};
