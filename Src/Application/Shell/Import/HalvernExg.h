// CHalvernExg: the reader of ground exchange files (".hvx"): project texts, an alignment, the natural
// and the excavation ground (an elevation and a surface each), the site outlines and the borings.
// The file is read whole into staging records before anything of it is used.
#pragma once

#include "Arrays/VectorArray.h"
#include "BoringData.h"
#include "LineInfoApp.h"
#include "String.h"
#include "Types.h"
#include "VxEttFace.h"

#include <string>
#include <vector>

// Layout (little-endian archive):
//   CString "Halvern", int32 version 0,
//   five CStrings (job-site name, project name, client, contractor, designer),
//   the alignment (CLineInfoApp), then for the natural and the excavation ground in turn:
//     double elevation, the surface points (CVectorArray), int32 triangle count, three int32 indexes each,
//   int32 outline count, a CVectorArray each, int32 boring count, a CBoringDataEx each.
struct CHvxSurface
{
  CVectorArray points;
  std::vector<CVxThreeNode> triangles;
};

class CHalvernExg
{
public:
  static constexpr const char* kTag = "Halvern";
  static constexpr int kVersion = 0;
  static constexpr int kTexts = 5;

  // Reads the file; FALSE with GetError() when it cannot be read or does not read whole, the records
  // then left as they were.
  BOOL LoadFile(const CString& strPath);
  // The same over the file's bytes.
  BOOL LoadBytes(const std::string& bytes);
  const CString& GetError() const { return m_strError; }

  CString m_strText[kTexts];
  CLineInfoApp m_alignment;
  double m_dElevNatural = 0.0;
  CHvxSurface m_natural;
  double m_dElevExcavation = 0.0;
  CHvxSurface m_excavation;
  std::vector<CVectorArray> m_outlines;
  std::vector<CBoringDataEx> m_borings;

private:
  CString m_strError;
};
