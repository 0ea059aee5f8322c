// Internal state of the DXF writer: the collected tables (layers, line types, styles, blocks,
// pictures) and the writing of each section and entity.
#pragma once

#include "DxfOutput.h"
#include "DxfWriter.h"
#include "Model/BlockDef.h"
#include "Skedra/SkedraBase.h"

#include <map>
#include <vector>

class CDxfCanvasWriter
{
public:
  CDxfCanvasWriter(const CSkedraBase& canvas, const CDxfWriteOptions& options, const CString& baseName);

  std::string Write();
  std::vector<CDxfSidecar>& GetSidecars() { return m_sidecars; }

private:
  struct StyleKey
  {
    CString strFont;
    double dWidthFactor;
    CString strName;
  };
  struct Picture
  {
    const std::vector<BYTE>* pBytes = nullptr;
    unsigned nDefHandle = 0;
    CString strFile;
    int nWidth = 0, nHeight = 0;
    std::vector<std::pair<unsigned, unsigned>> reactors; // (reactor, image) handles
  };

  // Collection pass: what the tables must hold.
  void Collect(const std::vector<CSkedraEntity>& entities);
  std::vector<CSkedraEntity> Primitives(const std::vector<CSkedraEntity>& entities) const;
  CString LayerName(const CString& name) const;
  CString BlockName(const CString& name) const;
  const StyleKey& StyleOf(const CString& font, double widthFactor);
  // The collected style of the font and factor (or of the font, or "Standard").
  CString FindStyle(const CString& font, double widthFactor) const;

  // Sections (DxfWriter.cpp).
  void WriteHeader(CDxfOutput& out) const;
  void WriteClasses(bool pictures);
  void WriteTables();
  void WriteBlocks();
  void WriteEntitiesSection();
  void WriteObjects();
  void TableStart(const char* name, unsigned handle, int count, const char* subclass = nullptr);
  void RecordStart(const char* type, unsigned owner, const char* subclass, int handleCode = 5);

  // Entities (DxfWriterEntities.cpp).
  void WriteEntity(const CSkedraEntity& e, unsigned owner);
  void EntityStart(const char* type, const CSkedraEntity& e, unsigned owner);
  // A TEXT; with a definition an ATTDEF, or an ATTRIB of that definition when attribute is set.
  void WriteText(const CSkedraEntity& e, const CSkText& t, unsigned owner, const char* type = "TEXT",
                 const CSkedraAttributeDef* def = nullptr, bool attribute = false);
  void WriteMText(const CSkedraEntity& e, const CSkText& t, unsigned owner);
  void WriteHatch(const CSkedraEntity& e, const CSkHatch& h, unsigned owner);
  void WriteInsert(const CSkedraEntity& e, const CSkInsert& i, unsigned owner);
  void WritePicture(const CSkedraEntity& e, const CSkPicture& p, unsigned owner);

  const CSkedraBase& m_canvas;
  CDxfWriteOptions m_options;
  CString m_strBaseName;
  bool m_bUtf8;
  CDxfOutput m_out;
  CSkedraHatchPatternTable m_defaultPatterns;

  std::vector<CSkedraEntity> m_model; // primitives of the model space
  std::vector<std::vector<CSkedraEntity>> m_blockEntities;
  std::vector<CString> m_layers; // names written, in order of first use
  std::vector<StyleKey> m_styles;
  std::vector<Picture> m_pictures;
  std::vector<CDxfSidecar> m_sidecars;

  unsigned m_hModelRecord = 0, m_hPaperRecord = 0, m_hBlockRecordTable = 0;
  unsigned m_hModelLayout = 0, m_hPaperLayout = 0, m_hLayoutDict = 0, m_hGroupDict = 0, m_hRoot = 0;
  unsigned m_hImageDict = 0;
  std::vector<unsigned> m_hBlockRecords;
  std::size_t m_nNextPicture = 0;
};
