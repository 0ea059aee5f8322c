// The input state a run puts back when it ends without a read.
#include "AnalysisRun/AnalysisInputState.h"

#include "Model/TDM_Manager.h"

// Copies the embedment, check flag, EXCAV listing and the first value list of each support kind,
// and Restore writes the same fields back; other support lists are left alone.
CAnalysisInputState::CAnalysisInputState(const CKsarSoilElasticAnalySis& input)
    : m_dEmbed(input.m_dEmbedLength), m_nCheck(input.m_nCheckEmbed), m_strExcavResult(input.GetExcavListing())
{
  for (int k = 0; k < CKsarSoilElasticAnalySis::kSupportKinds; ++k)
    m_arrForce[k] = input.m_arrSupportValue[k][0];
}

void CAnalysisInputState::Restore(CKsarSoilElasticAnalySis& input) const
{
  input.m_dEmbedLength = m_dEmbed;
  input.m_nCheckEmbed = m_nCheck;
  input.SetExcavListing(m_strExcavResult);
  for (int k = 0; k < CKsarSoilElasticAnalySis::kSupportKinds; ++k)
    input.m_arrSupportValue[k][0] = m_arrForce[k];
}

void ForgetAnalysisResults(CTDM_Manager& model)
{
  // Output and result flag are cleared together, so the flag cannot outlive the data.
  model.ClearOutput();
  model.m_bResult = 0;
}

CString JoinAnalysisLines(const CStringArray& lines)
{
  CString text;
  // The break precedes every line but the first; no lines give an empty text.
  for (INT_PTR i = 0; i < lines.GetSize(); ++i)
    text += (i ? "\n" : "") + lines[i];
  return text;
}

BOOL HasZeroValue(const CDoubleArray& values)
{
  for (INT_PTR i = 0; i < values.GetSize(); ++i)
    if (values[i] == 0.0)
      return TRUE;
  return FALSE;
}
