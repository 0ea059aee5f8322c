// Internal builder of the DXF reader: the checks of the structure (nesting, cycles, expansion) and the
// conversion of layers, blocks and entities into a canvas.
#pragma once

#include "DxfCanvasReader.h"
#include "DxfDocument.h"
#include "DxfRecordScan.h"

#include <map>
#include <string>

class CDxfCanvasBuilder
{
public:
  CDxfCanvasBuilder(const CDxfDocument& doc, const CDxfRecords& records, const CString& name,
                    const CString& folder, const CDxfReadOptions& options);

  CSkedra Build();

private:
  struct BlockInfo
  {
    const CDxfEntity* pRecord = nullptr;
    const std::vector<CDxfEntity>* pEntities = nullptr;
  };

  // Structure (DxfCanvasReader.cpp).
  void IndexBlocks();
  void CheckStructure();
  double CountExpanded(const std::vector<CDxfEntity>& list, int depth, std::vector<std::string>& path,
                       std::map<std::string, double>& known);
  void ReadLayers(CSkedra& canvas);
  void ReadBlocks(CSkedra& canvas);
  bool IsLayerKept(const CString& layer) const;

  // Entities (DxfEntityReader.cpp, DxfShapeReader.cpp).
  void ReadList(const std::vector<CDxfEntity>& list, CSkedraBase& target, bool filter,
                std::vector<CSkedraAttributeDef>* attributeDefs);
  void ReadEntity(const std::vector<CDxfEntity>& list, std::size_t& index, CSkedraBase& target,
                  std::vector<CSkedraAttributeDef>* attributeDefs);
  void ReadPolyline(const CDxfEntity& e, CSkedraBase& target);
  void ReadLwPolyline(const CDxfEntity& e, CSkedraBase& target);
  void ReadSpline(const CDxfEntity& e, CSkedraBase& target);
  void ReadHatch(const CDxfEntity& e, CSkedraBase& target);
  void ReadText(const CDxfEntity& e, CSkedraBase& target, bool mtext);
  void ReadInsert(const std::vector<CDxfEntity>& list, std::size_t& index, CSkedraBase& target);
  void ReadImage(const CDxfEntity& e, CSkedraBase& target);
  CSkedraAttributeDef ReadAttributeDef(const CDxfEntity& e);

  CSkedraAttr Attr(const CDxfEntity& e) const;
  // A number of the entity, bounded to +-1e12; the default when the entity does not carry it.
  double Num(const CDxfEntity& e, int code, double defaultValue = 0.0) const;
  double NumOf(const CDxfGroup& g) const;
  CDPoint Pt(const CDxfEntity& e, int code) const;
  // A text value, checked for its encoding.
  CString Text(const CDxfEntity& e, int code) const;
  CString TextOf(const CDxfGroup& g) const;
  CString FontKeyOf(const CString& style) const;
  [[noreturn]] void Fail(int line, const CString& expected, const CString& found,
                         const CString& raw = CString()) const;

  const CDxfDocument& m_doc;
  const CDxfRecords& m_records;
  CString m_strName;
  CString m_strFolder;
  const CDxfReadOptions& m_options;
  double m_dLTScale = 1.0;
  bool m_bCp949 = false;
  std::map<std::string, BlockInfo> m_blocks;   // by upper-case name
  std::map<std::string, CString> m_imageFiles; // IMAGEDEF handle -> file
  std::map<std::string, CString> m_styleFonts; // STYLE name (upper case) -> font key
};

// Upper-case ASCII form of a name for lookups.
std::string DxfKey(const CString& name);
