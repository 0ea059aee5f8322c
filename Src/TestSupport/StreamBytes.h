// Stream test helpers: the expected byte image of a record's stream built field by field in the
// order of its format, stores and loads of records, reloads into fresh objects, truncation checks.
#pragma once

#include "ArchiveBytes.h"

#include "Archive.h"
#include "Arrays.h"
#include "String.h"
#include "Types.h"

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <memory>

namespace ksar::test {

class StreamBytes
{
public:
  StreamBytes& Int(LONG v) { return Add(Int32Bytes(v)); }
  StreamBytes& Ints(std::initializer_list<LONG> values)
  {
    for (LONG v : values)
      Int(v);
    return *this;
  }
  StreamBytes& Dbl(double v) { return Add(DoubleBytes(v)); }
  StreamBytes& Dbls(std::initializer_list<double> values) { return Add(DoublesBytes(values)); }
  StreamBytes& Str(const CString& text)
  {
    return Add(StoreBytes([&](CArchive& ar) { ar << text; }));
  }
  StreamBytes& Add(const Bytes& more)
  {
    m_bytes.insert(m_bytes.end(), more.begin(), more.end());
    return *this;
  }
  // The stored form of any record with a Serialize member.
  template <class T>
  StreamBytes& Record(T& record)
  {
    return Add(StoreBytes([&](CArchive& ar) { record.Serialize(ar); }));
  }
  // A list of records: its 32-bit count, then each record's stream.
  StreamBytes& List(const CObArray& records)
  {
    Int(static_cast<LONG>(records.GetSize()));
    for (INT_PTR i = 0; i < records.GetSize(); ++i)
      Add(StoreBytes([&](CArchive& ar) { records[i]->Serialize(ar); }));
    return *this;
  }
  const Bytes& bytes() const { return m_bytes; }
  operator const Bytes&() const { return m_bytes; }

private:
  Bytes m_bytes;
};

template <class T>
Bytes Stored(T& record)
{
  return StoreBytes([&](CArchive& ar) { record.Serialize(ar); });
}

template <class T>
void LoadInto(T& record, const Bytes& bytes)
{
  LoadBytes(bytes, [&](CArchive& ar) { record.Serialize(ar); });
}

// Stores the record, loads the bytes into a fresh T and stores that again: the two byte images must
// be equal. Returns the fresh object so the caller can compare its accessors with what was set.
template <class T>
std::unique_ptr<T> ReloadedCopy(T& record)
{
  const Bytes first = Stored(record);
  auto fresh = std::make_unique<T>();
  LoadInto(*fresh, first);
  EXPECT_EQ(Stored(*fresh), first) << "the reloaded object stores other bytes";
  return fresh;
}

// Which proper prefixes ExpectTruncationsRejected loads: every one, or for streams over 400 bytes a
// spread of about 97 cut points.
enum class TruncationCuts
{
  Sampled,
  Every,
};

// The distance between the cut points of a stream of the given size.
inline std::size_t TruncationStep(std::size_t size, TruncationCuts cuts)
{
  return cuts == TruncationCuts::Sampled && size > 400 ? size / 97 + 1 : 1;
}

// Every proper prefix of a record's stored form must throw CArchiveException and leave the target
// record (a fresh T prepared by make for each cut) storing exactly what it stored before.
template <class T, class Make>
void ExpectTruncationsRejected(const Bytes& stored, Make make, TruncationCuts cuts = TruncationCuts::Sampled)
{
  const std::size_t step = TruncationStep(stored.size(), cuts);
  for (std::size_t cut = 0; cut < stored.size(); cut += step)
  {
    T target;
    make(target);
    const Bytes before = Stored(target);
    const Bytes prefix(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_THROW(LoadInto(target, prefix), CArchiveException) << "cut at byte " << cut;
    EXPECT_EQ(Stored(target), before) << "cut at byte " << cut;
  }
}

// The same with one target that every cut is loaded into, for a record that lives inside a project
// or is known through a base class: after each rejected cut it still stores what it stored before.
template <class T>
void ExpectTruncationsRejectedInto(T& target, const Bytes& stored,
                                   TruncationCuts cuts = TruncationCuts::Sampled)
{
  const Bytes before = Stored(target);
  const std::size_t step = TruncationStep(stored.size(), cuts);
  for (std::size_t cut = 0; cut < stored.size(); cut += step)
  {
    const Bytes prefix(stored.begin(), stored.begin() + static_cast<std::ptrdiff_t>(cut));
    EXPECT_THROW(LoadInto(target, prefix), CArchiveException) << "cut at byte " << cut;
    EXPECT_EQ(Stored(target), before) << "cut at byte " << cut;
  }
}

} // namespace ksar::test
