// CLzssPacker: the LZSS coder of the project file: a 4096-byte ring window, matches of 3 to 18 bytes
// found through a 1001-bucket hash chain, items gathered in groups of eight behind a flag byte.
#pragma once

#include "Types.h"

#include <cstddef>
#include <functional>
#include <span>
#include <vector>

class CFile;

class CLzssPacker
{
public:
  static constexpr int kWindowSize = 4096;
  static constexpr int kMaxMatch = 18;
  static constexpr int kMinMatch = 3;
  static constexpr int kHashSize = 1001;
  // The candidate limit the document packs with.
  static constexpr int kProjectCandidateLimit = 1024;
  // At most 8 matches of 18 bytes per group of 17 packed bytes.
  static constexpr ULONGLONG kUnpackedPerGroup = 144;
  static constexpr ULONGLONG kPackedPerGroup = 17;

  CLzssPacker();

  // Packs the source from its position to its end into the destination at its position: the 32-bit
  // length L, then the groups. Throws CArchiveException for a source of 4 GiB or more; file errors
  // pass through.
  void Pack(CFile* source, CFile* destination, int candidateLimit);
  // Unpacks the stream at the source's position (L, then groups up to the source's end) into the
  // destination in one write. A damaged stream throws CArchiveException naming the offset (counted
  // from the source's position) and nothing is written.
  void Unpack(CFile* source, CFile* destination);
  // TRUE: every completed group goes straight to the destination; FALSE: the groups are collected
  // and written at the end. The bytes are the same.
  void SetDirectWrite(BOOL bDirect) { m_bDirectWrite = bDirect; }

  // The packed form (L, then the groups) of data.
  static std::vector<BYTE> PackBytes(std::span<const BYTE> data, int candidateLimit);
  // The data of a packed form (L first). baseOffset is added to the offsets the errors name (the
  // packed form's place in its file). Bytes after the L-th unpacked byte are ignored. Throws
  // CArchiveException for L beyond what the packed bytes can hold, a stream that ends before L bytes,
  // a match missing its second byte, a match past L and a match to a window index not yet written.
  static std::vector<BYTE> UnpackBytes(std::span<const BYTE> packed, ULONGLONG baseOffset = 0);
  // The largest unpacked length that nPackedGroupBytes bytes of groups can produce.
  static ULONGLONG GetUnpackedBound(ULONGLONG nPackedGroupBytes);

private:
  using ReadChunk = std::function<UINT(BYTE* buffer, UINT count)>;
  using WriteBytes = std::function<void(const BYTE* data, std::size_t count)>;

  void PackStream(DWORD nLength, const ReadChunk& read, const WriteBytes& write, int candidateLimit);
  // Fills the read buffer from the source, zeroing what the source did not fill; the bytes read.
  UINT Refill(const ReadChunk& read);
  int Hash(int p) const;
  void FindMatch(int pos, int candidateLimit);
  void EmitItem(const BYTE* bytes, int count, bool bLiteral, const WriteBytes& write);
  void WriteGroup(const WriteBytes& write);

  BYTE m_window[kWindowSize + kMaxMatch];
  BYTE m_readBuffer[kWindowSize];
  short m_hashHead[kHashSize];
  short m_hashCount[kHashSize];
  short m_chainLink[kWindowSize];
  short m_nMatchPos = 0;
  short m_nMatchLen = 0;
  BYTE m_byFlag = 0;
  BYTE m_byMask = 0x80;
  BYTE m_group[2 * 8];
  int m_nGroupLen = 0;
  ULONGLONG m_nWritten = 0;
  DWORD m_nLength = 0;
  BOOL m_bDirectWrite = FALSE;
};
