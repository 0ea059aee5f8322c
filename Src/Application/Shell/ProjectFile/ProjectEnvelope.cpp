// Building and reading the bytes of a project file.
#include "ProjectFile/ProjectEnvelope.h"

#include "ProjectFile/Crc32.h"
#include "ProjectFile/LzssPacker.h"

#include "Exceptions.h"
#include "String.h"

#include <algorithm>
#include <cstring>

namespace
{

constexpr std::size_t kTagOffset = 4;
constexpr std::size_t kTagLength = sizeof(kProjectCheckTag) - 1;
constexpr std::size_t kCheckSize = kTagLength + 8; // the tag, L and the CRC

void PutDword(BYTE* p, DWORD v)
{
  for (int i = 0; i < 4; ++i)
    p[i] = static_cast<BYTE>(v >> (8 * i));
}

DWORD GetDword(const BYTE* p)
{
  return static_cast<DWORD>(p[0]) | (static_cast<DWORD>(p[1]) << 8) | (static_cast<DWORD>(p[2]) << 16) |
         (static_cast<DWORD>(p[3]) << 24);
}

template <class... A>
[[noreturn]] void ThrowReason(ksar::fmt::FormatString<std::type_identity_t<A>...> format, const A&... args)
{
  CString reason;
  reason.Format(format, args...);
  throw CArchiveException(CArchiveException::badIndex, reason);
}

// Which layout the check bytes (the tag, L and the CRC) have: TRUE for the tag of this layout,
// FALSE for the zeros of files written before the check existed. Anything else is refused: a
// damaged tag must not switch the check off, and a newer layout's tag is not read as an old one.
bool ReadCheckLayout(std::span<const BYTE> file)
{
  const BYTE* pCheck = file.data() + kTagOffset;
  if (std::memcmp(pCheck, kProjectCheckTag, kTagLength) == 0)
    return true;
  if (std::all_of(pCheck, pCheck + kCheckSize, [](BYTE b) { return b == 0; }))
    return false;
  constexpr std::size_t kFamilyLength = kTagLength - 1; // the tag without its version digit
  if (std::memcmp(pCheck, kProjectCheckTag, kFamilyLength) == 0 && pCheck[kFamilyLength] > '1' &&
      pCheck[kFamilyLength] <= '9')
    ThrowReason("이 프로그램보다 새로운 판의 파일입니다 (머리글 판 %d)", pCheck[kFamilyLength] - '0');
  ThrowReason("위치 %zu의 머리글 표시가 손상되었습니다", kTagOffset);
}

} // namespace

std::vector<BYTE> BuildProjectFileBytes(std::span<const BYTE> archive)
{
  const std::vector<BYTE> packed = CLzssPacker::PackBytes(archive, CLzssPacker::kProjectCandidateLimit);
  const std::vector<BYTE> check = CLzssPacker::UnpackBytes(packed);
  if (!std::equal(check.begin(), check.end(), archive.begin(), archive.end()))
    throw CArchiveException(CArchiveException::genericException,
                            "압축한 데이터를 다시 풀어 보니 원래 데이터와 다릅니다");
  std::vector<BYTE> file(kProjectHeaderSize, BYTE{0});
  std::memcpy(file.data() + kTagOffset, kProjectCheckTag, kTagLength);
  PutDword(file.data() + kTagOffset + kTagLength, static_cast<DWORD>(archive.size()));
  PutDword(file.data() + kTagOffset + kTagLength + 4, ComputeCrc32(archive));
  file.insert(file.end(), packed.begin(), packed.end());
  return file;
}

std::vector<BYTE> ReadProjectFileBytes(std::span<const BYTE> file)
{
  if (file.size() < kProjectMinimumSize)
    ThrowReason("파일이 %zu바이트입니다. 최소 %zu바이트가 필요합니다", file.size(), kProjectMinimumSize);
  const bool bChecked = ReadCheckLayout(file);
  const DWORD nCheckLength = GetDword(file.data() + kTagOffset + kTagLength);
  const DWORD nCheckCrc = GetDword(file.data() + kTagOffset + kTagLength + 4);
  const DWORD nLength = GetDword(file.data() + kProjectHeaderSize);
  if (bChecked && nLength != nCheckLength)
    ThrowReason("검사값이 맞지 않습니다: 위치 %zu의 길이 %u가 머리글의 길이 %u와 다릅니다",
                kProjectHeaderSize, nLength, nCheckLength);
  if (nLength > kProjectMaxArchiveSize)
    ThrowReason("위치 %zu의 압축 해제 길이 %u가 한도 %llu를 넘습니다", kProjectHeaderSize, nLength,
                kProjectMaxArchiveSize);
  std::vector<BYTE> archive;
  try
  {
    archive = CLzssPacker::UnpackBytes(file.subspan(kProjectHeaderSize), kProjectHeaderSize);
  }
  catch (const CArchiveException& e)
  {
    // A file that carries the check and no longer unpacks was changed after it was written.
    if (bChecked)
      ThrowReason("검사값이 맞지 않습니다: %s", e.GetMessageText());
    throw;
  }
  if (bChecked && ComputeCrc32(archive) != nCheckCrc)
    ThrowReason("검사값이 맞지 않습니다: 저장된 뒤 내용이 바뀌었습니다");
  return archive;
}
