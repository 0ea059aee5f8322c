// Severity order of read statuses and the bookkeeping of a read report.
#include "Results/ReadReport.h"

namespace
{

// Ranks read statuses and keeps the worst one for each of the two files, which GetStatus merges on
// demand. The rank is separate from the enum's numbers: MissingFile (1) outranks SupportMismatch
// (4).
int Severity(TDMReadStatus status)
{
  switch (status)
  {
  case TDMReadStatus::AnalysisFailed:
    return 5;
  case TDMReadStatus::MissingFile:
    return 4;
  case TDMReadStatus::Malformed:
    return 3;
  case TDMReadStatus::StageMismatch:
    return 2;
  case TDMReadStatus::SupportMismatch:
    return 1;
  case TDMReadStatus::Read:
  default:
    return 0;
  }
}

} // namespace

TDMReadStatus WorseReadStatus(TDMReadStatus a, TDMReadStatus b)
{
  return Severity(b) > Severity(a) ? b : a;
}

void CTDM_ReadReport::Reset(const CString& listingPath, const CString& summaryPath)
{
  // Both start at the lowest rank because Note can only raise severity; a leftover MissingFile
  // would hide a good read.
  m_nListing = TDMReadStatus::Read;
  m_nSummary = TDMReadStatus::Read;
  m_strListingPath = listingPath;
  m_strSummaryPath = summaryPath;
  m_nStageListing = 0;
  m_nStageModel = 0;
  m_bNoSupportForce = FALSE;
  m_arrMessage.RemoveAll();
}

TDMReadStatus CTDM_ReadReport::GetStatus() const
{
  return WorseReadStatus(m_nListing, m_nSummary);
}

void CTDM_ReadReport::Note(BOOL bSummary, TDMReadStatus status, const CString& message)
{
  TDMReadStatus& target = bSummary ? m_nSummary : m_nListing;
  target = WorseReadStatus(target, status);
  // An empty message still changes the status, which NoteEngineExit uses to mark the summary
  // without a second line.
  if (!message.IsEmpty())
    m_arrMessage.Add(message);
}
