// The ".ksa" option files: the working copy of the analysis options written to and read from a
// file chosen by the user.
#pragma once

#include "AnalysisOptions/AnalysisOptionValues.h"

class CWnd;

// Asks for a file ("ksa file Export...") and writes the values through a save object; a failure
// is shown and leaves any earlier file as it was. TRUE when written.
BOOL ExportAnalysisOptions(CAnalysisOptionValues& values, CWnd* pParent);
// Asks for a file ("ksa file import...") and reads it into the values; a file that cannot be
// opened or read, a newer version or a short file is shown ("해석옵션 파일을 읽을 수 없습니다.")
// and leaves the values as they were. TRUE when read.
BOOL ImportAnalysisOptions(CAnalysisOptionValues& values, CWnd* pParent);

// The two without the prompt; they throw CException.
void WriteAnalysisOptionFile(const CString& strPath, CAnalysisOptionValues& values);
void ReadAnalysisOptionFile(const CString& strPath, CAnalysisOptionValues& values);
