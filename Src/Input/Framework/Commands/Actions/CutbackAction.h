// CCmdActOptimizeCutback (10095): fits the cut-backs of struts and rakers to the members they bear
// on. Run by a page with its entity listed, it fits the end of its argument (0 start, 1 end) at
// once, inside the page's step. Started from the 3-D view, it takes the selected struts and rakers,
// or picks of them up to Return, and fits every end of each as one undoable step.
#pragma once

#include "Command/Actions/CmdActPicks.h"

#include <vector>

class CSmartMemberEntity;

class CCmdActOptimizeCutback : public CCmdActPicks
{
public:
  void OnStart() override;
  void OnPickEntity(CVxEntityObj* pEtt) override;
  void OnFinish() override;

private:
  std::vector<CString> m_arrKey;
  BOOL m_bInteractive = FALSE;
};

// Fits the end (0 start, 1 end) of the entity to its related entities.
void FitCutback(CSmartMemberEntity& ett, int nEnd);
