// The one naming rule of the analysis files that an analysis run leaves beside the project file:
// "<project path without its extension>_<site name>_단면<section+1>-<side+1>[_시공단계]<.dat|.out|.tot>".
#pragma once

#include "String.h"
#include "Types.h"

#include <cstdint>

class CKsarObj;

// The three files of one analysed side.
enum class AnalysisFileKind : std::int32_t
{
  Input = 0,  // ".dat", the input deck
  Output = 1, // ".out", the result listing
  Total = 2,  // ".tot", the summary listing
};

// The file of the kind for section nSection (position among the site's design sections, from 0)
// and side nSide (within the section, from 0). Only the file name's extension is cut from the
// project path (a dot in a folder stays); blanks and path separators are left out of the site
// name; the numbers are written without thousands separators. With bUsePicked, a result file
// (.out or .tot) is strPickedFile when the site does not run the analysis itself and a file was
// picked. A null site gives an empty site part.
CString GetAnalysisFileName(const CString& strProjectPath, const CKsarObj* pSite, LONG nSection, LONG nSide,
                            AnalysisFileKind kind, BOOL bConstruction, BOOL bUsePicked = FALSE,
                            const CString& strPickedFile = CString());
