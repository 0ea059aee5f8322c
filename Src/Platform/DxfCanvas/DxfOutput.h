// Internal writer of DXF groups: code/value lines, locale-free shortest round-trip numbers, handles,
// and the text encoding of the target version (UTF-8, or CP949 with \U+XXXX escapes).
#pragma once

#include "String.h"
#include "Values/DPoint.h"

#include <string>

class CDxfOutput
{
public:
  explicit CDxfOutput(bool utf8) : m_bUtf8(utf8) {}

  void Group(int code, const char* value);
  void Group(int code, const CString& value) { Group(code, value.GetString()); }
  void Int(int code, LONGLONG value);
  void Real(int code, double value);
  // A text value, encoded for the version.
  void Text(int code, const CString& text);
  void Point(int code, const CDPoint& p, double z = 0.0);
  // A new handle, written with the code (5 for most records, 105 for DIMSTYLE entries).
  unsigned NewHandle(int code = 5);
  unsigned ReserveHandle() { return m_nNextHandle++; }
  void Handle(int code, unsigned handle);
  unsigned GetHandleSeed() const { return m_nNextHandle; }

  const std::string& Str() const { return m_out; }
  std::string& Buffer() { return m_out; }

  // A double as its shortest round-trip text ("-0" written "0").
  static std::string Number(double value);
  static std::string Hex(unsigned handle);

private:
  std::string EncodeText(const CString& text) const;

  bool m_bUtf8;
  std::string m_out;
  unsigned m_nNextHandle = 0x20;
};
