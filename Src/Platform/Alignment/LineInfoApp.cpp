// The alignment collection: its lines, their geometry and its stream.
#include "LineInfoApp.h"

#include "Archive.h"

namespace
{
// Holds alignments in one owning list and passes the work on each of them to CLineInfo. The lines
// live behind unique_ptr, so a pointer from GetLine or AddLineInfo survives additions and the
// deletion of other lines, but ends with its own deletion, an assignment to the collection or a
// successful load. A load brings back inputs, and SetDataIp has to follow before positions or
// stations are asked for.
constexpr LONG kLineInfoAppVersion = 0;
// A line's stream: its version, the profile's version and counts, the name, five doubles and points.
constexpr std::size_t kMinLineBytes = 4 + 16 + 1 + 16 + 32 + 4;
} // namespace

CLineInfoApp::CLineInfoApp() = default;

CLineInfoApp::~CLineInfoApp() = default;

CLineInfoApp::CLineInfoApp(const CLineInfoApp& other) : CObject(other)
{
  *this = other;
}

CLineInfoApp& CLineInfoApp::operator=(const CLineInfoApp& other)
{
  if (&other == this)
    return *this;
  // The copies gather in a local list, so an exception while copying leaves the old lines in
  // place.
  std::vector<std::unique_ptr<CLineInfo>> lines;
  for (const auto& line : other.m_arrLine)
    lines.push_back(std::make_unique<CLineInfo>(*line));
  m_arrLine = std::move(lines);
  return *this;
}

CLineInfo* CLineInfoApp::GetLine(LONG nIndex) const
{
  if (nIndex < 0 || nIndex >= GetLinesu())
    return nullptr;
  return m_arrLine[static_cast<std::size_t>(nIndex)].get();
}

CLineInfo* CLineInfoApp::AddLineInfo()
{
  m_arrLine.push_back(std::make_unique<CLineInfo>());
  return m_arrLine.back().get();
}

BOOL CLineInfoApp::DeleteLineInfo(LONG nIndex)
{
  if (nIndex < 0 || nIndex >= GetLinesu())
    return FALSE;
  // Later lines move down by one: after deleting index 0 of three, the former index 1 answers to
  // 0.
  m_arrLine.erase(m_arrLine.begin() + nIndex);
  return TRUE;
}

BOOL CLineInfoApp::IsOwnLine(const CLineInfo* pLine) const
{
  for (const auto& line : m_arrLine)
    if (line.get() == pLine)
      return TRUE;
  return FALSE;
}

BOOL CLineInfoApp::SetDataIp(CString& strMessage)
{
  BOOL ok = TRUE;
  for (const auto& line : m_arrLine)
    if (!line->SetDataIp(strMessage))
      ok = FALSE;
  return ok;
}

void CLineInfoApp::Serialize(CArchive& ar)
{
  if (ar.IsStoring())
  {
    ar << kLineInfoAppVersion << GetLinesu();
    for (const auto& line : m_arrLine)
      line->Serialize(ar);
    return;
  }
  LONG version = 0;
  ar >> version;
  CheckStoredVersion(ar, version, kLineInfoAppVersion, "CLineInfoApp");
  // The minimum size per line lets the reader weigh the count against the bytes left before lines
  // are created.
  const LONG count = ar.ReadObjectCount(kMinLineBytes);
  std::vector<std::unique_ptr<CLineInfo>> lines;
  for (LONG i = 0; i < count; ++i)
  {
    auto line = std::make_unique<CLineInfo>();
    line->Serialize(ar);
    lines.push_back(std::move(line));
  }
  m_arrLine = std::move(lines);
}
