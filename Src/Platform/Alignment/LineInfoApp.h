// CLineInfoApp: a collection of alignments, as the ".lin" file and the project stream hold it.
#pragma once

#include "LineInfo.h"

#include "Object.h"

#include <memory>
#include <vector>

class CLineInfoApp : public CObject
{
public:
  CLineInfoApp();
  ~CLineInfoApp() override;
  // Deep copies.
  CLineInfoApp(const CLineInfoApp& other);
  CLineInfoApp& operator=(const CLineInfoApp& other);

  // Number of lines.
  LONG GetLinesu() const { return static_cast<LONG>(m_arrLine.size()); }
  // The line at an index (owned by the collection), or null outside 0 to GetLinesu() − 1.
  CLineInfo* GetLine(LONG nIndex) const;
  // Appends a new empty line and returns it (owned by the collection).
  CLineInfo* AddLineInfo();
  // Deletes the line at an index; FALSE when there is none.
  BOOL DeleteLineInfo(LONG nIndex);
  void RemoveAll() { m_arrLine.clear(); }
  // TRUE when the line belongs to this collection.
  BOOL IsOwnLine(const CLineInfo* pLine) const;

  // Builds every line's geometry (CLineInfo::SetDataIp). FALSE when any line failed; strMessage then holds
  // the reasons of all failed lines. Lines that fail hold no data; the others are usable.
  BOOL SetDataIp(CString& strMessage);

  // Loading reads into a fresh list and replaces the lines only when the whole stream was read; the
  // geometry is built again by SetDataIp.
  // 0  line count, then each line
  void Serialize(CArchive& ar) override;

private:
  std::vector<std::unique_ptr<CLineInfo>> m_arrLine;
};
