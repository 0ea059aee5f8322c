// CAnalysisInputState: what a run may change in an analysis input (embedment, pass flag, support
// force lists, EXCAV result path), taken before the run and put back when it ends without a read.
#pragma once

#include "Arrays.h"
#include "String.h"
#include "Types.h"

#include "Section/KsarSoilElasticAnalySis.h"

class CTDM_Manager;

class CAnalysisInputState
{
public:
  explicit CAnalysisInputState(const CKsarSoilElasticAnalySis& input);
  void Restore(CKsarSoilElasticAnalySis& input) const;

private:
  double m_dEmbed;
  LONG m_nCheck;
  CString m_strExcavResult;
  CDoubleArray m_arrForce[CKsarSoilElasticAnalySis::kSupportKinds];
};

// The model's results dropped, so nothing of a failed read is shown.
void ForgetAnalysisResults(CTDM_Manager& model);
// The lines joined with "\n".
CString JoinAnalysisLines(const CStringArray& lines);
// TRUE when a value of the list is 0 (a subgrade modulus the user left out).
BOOL HasZeroValue(const CDoubleArray& values);
