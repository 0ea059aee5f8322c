// CScaleTextGuard: sets an option object's text scale for a scope and restores the previous value
// (not 1) when the scope ends, so nested guards unwind correctly.
#pragma once

#include "PelmoOptionStd.h"

class CScaleTextGuard
{
public:
  CScaleTextGuard(CPelmoOptionStd& option, double factor) : m_pOption(&option), m_dPrevious(option.GetScaleText())
  {
    option.SetScaleText(factor);
  }
  // A null option does nothing.
  CScaleTextGuard(CPelmoOptionStd* option, double factor)
      : m_pOption(option), m_dPrevious(option ? option->GetScaleText() : 1.0)
  {
    if (option)
      option->SetScaleText(factor);
  }
  ~CScaleTextGuard()
  {
    if (m_pOption)
      m_pOption->SetScaleText(m_dPrevious);
  }
  CScaleTextGuard(const CScaleTextGuard&) = delete;
  CScaleTextGuard& operator=(const CScaleTextGuard&) = delete;

private:
  CPelmoOptionStd* m_pOption;
  double m_dPrevious;
};
