// CInputGroundChild: the base of the ground-information page's tool bars and grid pages. The host
// drives them through the page protocol; they reach back to it for the current column, the sorted
// column keys and refreshes.
#pragma once

#include "KsarInputBaseDlg.h"

#include "Resources/DialogTemplate.h"

#include <functional>

class CInputLayoutGroundInfo;
class CTemplateLayout;

class CInputGroundChild : public CKsarInputBaseDlg
{
public:
  explicit CInputGroundChild(UINT nIDD) : CKsarInputBaseDlg(nIDD) {}

  void SetHost(CInputLayoutGroundInfo* pHost) { m_pHost = pHost; }
  CInputLayoutGroundInfo* GetHost() const { return m_pHost; }
  // Children default only when the host forwards a default to them; their own creation runs none.
  BOOL IsDefaultForwarded() const;
  // The host's save of the child: its SetDataSave when it was loaded; FALSE when it refused.
  BOOL SaveFromHost() { return SaveIfLoaded(); }

protected:
  // The host's SetGridData and SetDataInit.
  void RefreshHost() const;
  // Redraws every render window of the manager.
  void RedrawAll() const;

  CInputLayoutGroundInfo* m_pHost = nullptr;
};

// Registers a child template of the size (dialog units): a child window without caption or bottom
// bar, its items placed by the callback.
void RegisterGroundChildTemplate(UINT nIDD, const CSize& size,
                                 const std::function<void(CTemplateLayout&)>& place);
