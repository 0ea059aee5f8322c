// The outcome of reading analysis result files: a status per file and the findings behind it, so
// callers can tell results that were read from missing, damaged or mismatching ones.
#pragma once

#include "Arrays.h"
#include "String.h"
#include "Types.h"

#include <cstdint>

// Status of one result file, or of a whole read (the most severe of its files).
enum class TDMReadStatus : std::int32_t
{
  Read = 0,            // read and consistent with the model
  MissingFile = 1,     // no path, or the file cannot be opened
  Malformed = 2,       // opened, but unreadable, too large, truncated or inconsistent in itself
  StageMismatch = 3,   // read, but its stages differ from the model's stages
  SupportMismatch = 4, // read, but its support forces do not fit the model's supports
  AnalysisFailed = 5,  // the analysis program ended without results (the report holds its message)
};

// The more severe of two statuses: a failed analysis, missing, then malformed, then the
// mismatches, then read.
TDMReadStatus WorseReadStatus(TDMReadStatus a, TDMReadStatus b);

// Findings of the last ReadOutput.
struct CTDM_ReadReport
{
  TDMReadStatus m_nListing = TDMReadStatus::MissingFile; // the listing (DAVOR ".out" or EXCAV listing)
  TDMReadStatus m_nSummary = TDMReadStatus::Read;        // the DAVOR ".tot" summary; Read for EXCAV
  CString m_strListingPath;
  CString m_strSummaryPath;
  LONG m_nStageListing = 0;       // stages found in the listing
  LONG m_nStageModel = 0;         // stage records of the model (0: the model holds none, nothing compared)
  BOOL m_bNoSupportForce = FALSE; // support forces cannot be given: the model holds no supports
  CStringArray m_arrMessage;      // one readable line per finding, in reading order

  // Empties the report for a new read of the given files.
  void Reset(const CString& listingPath, const CString& summaryPath);
  // The status of the whole read.
  TDMReadStatus GetStatus() const;
  // Lowers the listing's (bSummary FALSE) or the summary's status to status when that is worse,
  // and records the finding.
  void Note(BOOL bSummary, TDMReadStatus status, const CString& message);
};
