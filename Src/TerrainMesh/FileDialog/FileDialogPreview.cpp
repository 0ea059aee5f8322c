// The preview picture of model files: the bitmap block after the file's own 512-byte header.
#include "FileDialog/FileDialogNewEx.h"

#include "Exceptions.h"
#include "File.h"
#include "Resources/Dib.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <vector>

namespace
{

constexpr ULONGLONG kModelHeaderBytes = 512;
constexpr UINT kFileHeaderBytes = 14;
constexpr std::size_t kInfoHeaderBytes = 40;
// The bit-field masks that may follow the header, read with it.
constexpr std::size_t kMaskBytes = 12;

BOOL ReadWhole(CFile& file, void* buffer, UINT count) { return file.Read(buffer, count) == count; }

// The last four characters decide, so "a.vxc" matches and so does the bare name ".vxc". Only a to
// z are folded, by hand, which keeps the test independent of the locale.
BOOL HasVxcExtension(const CString& path)
{
  const std::string text = path.GetString();
  if (text.size() < 4)
    return FALSE;
  std::string ext = text.substr(text.size() - 4);
  for (char& c : ext)
    if (c >= 'a' && c <= 'z')
      c = static_cast<char>(c - 'a' + 'A');
  return ext == ".VXC";
}

} // namespace

BOOL CFileDialogNewEx::BMPFileLoad(CFile& file, CBitmap* pBitmap)
{
  if (!pBitmap)
    return FALSE;
  std::array<BYTE, kFileHeaderBytes> fileHeader{};
  if (!ReadWhole(file, fileHeader.data(), kFileHeaderBytes) || fileHeader[0] != 'B' || fileHeader[1] != 'M')
    return FALSE;
  std::array<BYTE, 4> count{};
  if (!ReadWhole(file, count.data(), 4))
    return FALSE;
  // The count is put together from single bytes, lowest first, so neither the machine's byte order
  // nor alignment matters: 36 04 00 00 (hex) gives 0x436 = 1078.
  const std::uint32_t n = static_cast<std::uint32_t>(count[0]) | (static_cast<std::uint32_t>(count[1]) << 8) |
                          (static_cast<std::uint32_t>(count[2]) << 16) | (static_cast<std::uint32_t>(count[3]) << 24);
  const ULONGLONG position = file.GetPosition(), length = file.GetLength();
  // The position is compared first because length - position is unsigned and would wrap to a huge
  // value past the end.
  if (n < kInfoHeaderBytes || position > length || n > length - position)
    return FALSE;
  // The header (and masks) checked against N before the block is allocated.
  std::array<BYTE, kInfoHeaderBytes + kMaskBytes> head{};
  // N = 1078 reads 52 bytes here and leaves 1026 for the second read; N = 45 reads all 45 and
  // leaves none.
  const UINT headBytes = static_cast<UINT>(std::min<std::size_t>(head.size(), n));
  if (!ReadWhole(file, head.data(), headBytes))
    return FALSE;
  BITMAPINFOHEADER header{};
  if (!ReadDibHeader(head.data(), headBytes, n, header))
    return FALSE;
  std::vector<BYTE> dib(n);
  std::memcpy(dib.data(), head.data(), headBytes);
  if (!ReadWhole(file, dib.data() + headBytes, static_cast<UINT>(n - headBytes)))
    return FALSE;
  return pBitmap->CreateFromDib(dib.data(), dib.size());
}

BOOL CFileDialogNewEx::LoadPreviewImage(LPCTSTR lpszPath)
{
  const CString path = lpszPath ? lpszPath : "";
  if (!m_bPreView || !HasVxcExtension(path))
    return FALSE;
  const BOOL bShown = m_wndPreview.GetSafeHwnd() != nullptr;
  // The control lets go of the picture before DeleteObject, as it would otherwise still refer to a
  // destroyed bitmap.
  if (bShown)
    m_wndPreview.SetBitmap(nullptr);
  m_bmpPreview.DeleteObject();
  CFile file;
  BOOL bOpened = file.Open(path.GetString(), CFile::modeRead | CFile::shareDenyWrite | CFile::typeBinary);
  try
  {
    if (bOpened && file.GetLength() >= kModelHeaderBytes)
    {
      file.Seek(static_cast<LONGLONG>(kModelHeaderBytes), CFile::begin);
      if (!BMPFileLoad(file, &m_bmpPreview))
        m_bmpPreview.DeleteObject();
    }
  }
  catch (const CException&)
  {
    // A read error after opening costs only the picture: bOpened stays TRUE, so the caller still
    // learns that the file could be opened.
    m_bmpPreview.DeleteObject();
  }
  if (bShown)
  {
    m_wndPreview.SetBitmap(m_bmpPreview.GetSafeHandle());
    m_wndTab.Invalidate();
  }
  return bOpened;
}
