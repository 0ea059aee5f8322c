// The forwarding link of the quantity take-off.
#include "EntryLinks/QuantityLink.h"

#include "Root/KsarOutBMStd.h"

void CQuantityAdapter::MakeTmpOutBMObj()
{
  m_outBM.MakeTmpOutBMObj();
}

CKsarOutBMDlg* CQuantityAdapter::GetOutBMDlg() const
{
  return m_outBM.m_pOutBMDlg;
}
