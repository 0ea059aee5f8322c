// The bounded ".lin" reader.
#include "LineInfoFile.h"

#include "Archive.h"
#include "Exceptions.h"
#include "File.h"
#include "FileBytes.h"

#include <vector>

namespace
{
// An alignment file is a few kilobytes; a larger file is not one.
constexpr std::size_t kMaxLineFileSize = 64u * 1024u * 1024u;
} // namespace

std::unique_ptr<CLineInfoApp> ReadLineInfoFile(const CString& strPath, CString& strError)
{
  std::string bytes;
  int nOsError = 0;
  if (!ksar::core::ReadFileBytes(strPath.str(), kMaxLineFileSize + 1, bytes, nOsError) ||
      bytes.size() > kMaxLineFileSize)
  {
    strError = "선형 파일을 읽을 수 없습니다";
    return nullptr;
  }
  auto pApp = std::make_unique<CLineInfoApp>();
  try
  {
    CMemFile file(std::vector<BYTE>(bytes.begin(), bytes.end()));
    CArchive ar(&file, CArchive::load);
    pApp->Serialize(ar);
  }
  catch (const CException& e)
  {
    strError = e.GetMessageText();
    return nullptr;
  }
  return pApp;
}
