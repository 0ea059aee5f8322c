// Growable arrays of owned numbers: one heap cell per value, as the project's lists of lengths,
// indexes and flags keep them. Stored form: int32 count, then each value.
#pragma once

#include "Arrays/OwnedPtrArray.h"

// Doubles, stored as 8-byte values.
class CDoubleArray : public COwnedPtrArray<double, 8>
{
public:
  CDoubleArray() = default;
  CDoubleArray(const CDoubleArray& src) = default;
  CDoubleArray& operator=(const CDoubleArray& src) = default;
  CDoubleArray(CDoubleArray&& src) noexcept = default;
  CDoubleArray& operator=(CDoubleArray&& src) noexcept = default;
  ~CDoubleArray() override = default;
};

// 32-bit integers, stored as int32.
class CLongArray : public COwnedPtrArray<LONG, 4>
{
public:
  CLongArray() = default;
  CLongArray(const CLongArray& src) = default;
  CLongArray& operator=(const CLongArray& src) = default;
  CLongArray(CLongArray&& src) noexcept = default;
  CLongArray& operator=(CLongArray&& src) noexcept = default;
  ~CLongArray() override = default;
};

// Flags (int), stored as int32.
class CBOOLArray : public COwnedPtrArray<BOOL, 4>
{
public:
  CBOOLArray() = default;
  CBOOLArray(const CBOOLArray& src) = default;
  CBOOLArray& operator=(const CBOOLArray& src) = default;
  CBOOLArray(CBOOLArray&& src) noexcept = default;
  CBOOLArray& operator=(CBOOLArray&& src) noexcept = default;
  ~CBOOLArray() override = default;
};
