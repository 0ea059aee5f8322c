// The DXF writer: the collection of tables, the HEADER, CLASSES, TABLES, BLOCKS and OBJECTS
// sections, and the file output through save objects. Entities are written in DxfWriterEntities.cpp.
#include "DxfWriter.h"

#include "DxfWriterImpl.h"
#include "Geometry/Explode.h"
#include "Model/LineTypes.h"
#include "SaveFile.h"

#include <algorithm>
#include <cmath>

namespace
{

// Matches the key without regard to case; a key not listed here, the empty one included, falls to
// the Gothic file, so a STYLE record always has a font file to name.
const char* FontFileOf(const CString& key)
{
  if (key.CompareNoCase("myeongjo") == 0)
    return "NanumMyeongjo.ttf";
  if (key.CompareNoCase("technical") == 0)
    return "DejaVuSans.ttf";
  return "NanumGothic.ttf";
}

// Names may not hold the characters DXF reserves.
CString CleanName(const CString& name, const char* fallback)
{
  // Works byte by byte: "Wall/A:1" becomes "Wall_A_1". In UTF-8 text the bytes of a multi-byte
  // character are all 0x80 or above, so none of them can match a reserved ASCII character. The
  // fallback is used just for a name that is empty, since replacing characters never shortens one.
  std::string s = name.str();
  for (char& c : s)
    if (std::string_view("<>/\\\":;?*|=`").find(c) != std::string_view::npos || c == '\r' || c == '\n')
      c = '_';
  return s.empty() ? CString(fallback) : CString(s);
}

} // namespace

// Only AC1015, compared without case, turns UTF-8 off; every other version string gives UTF-8
// output, and WriteHeader then names AC1021. The same flag also decides whether WriteClasses adds
// the instance count. The base name goes into the picture file names built by WritePicture.
CDxfCanvasWriter::CDxfCanvasWriter(const CSkedraBase& canvas, const CDxfWriteOptions& options,
                                   const CString& baseName)
    : m_canvas(canvas), m_options(options), m_strBaseName(baseName),
      m_bUtf8(options.strVersion.CompareNoCase("AC1015") != 0), m_out(m_bUtf8)
{
}

// Every layer reference must pass through here, in the entities as in the LAYER table, or an
// entity would name a layer that the table spells differently. An empty name becomes "0", the
// layer WriteTables puts in first.
CString CDxfCanvasWriter::LayerName(const CString& name) const
{
  return CleanName(name, "0");
}

// The block record, the BLOCK and the INSERT all take the name from here, so that they agree. The
// fixed names "*Model_Space" and "*Paper_Space" must not pass through it, as their asterisk would
// turn into an underscore.
CString CDxfCanvasWriter::BlockName(const CString& name) const
{
  return CleanName(name, "BLOCK");
}

// Brings entities into the form WriteEntity can write, keeping their order. Collect has to run on
// this result and not on the canvas entities, because the layers and fonts that count are those of
// the exploded pieces.
std::vector<CSkedraEntity> CDxfCanvasWriter::Primitives(const std::vector<CSkedraEntity>& entities) const
{
  std::vector<CSkedraEntity> exploded;
  for (const CSkedraEntity& e : entities)
    ExplodeEntity(e, exploded);
  std::vector<CSkedraEntity> out;
  out.reserve(exploded.size());
  for (CSkedraEntity& e : exploded)
  {
    // A NaN or infinite coordinate has no valid form as a DXF number, so the whole entity is left
    // out.
    if (!IsEntityFinite(e))
      continue;
    if (const CSkText* t = e.As<CSkText>(); t && (t->dHeight == 0.0 || t->strText.IsEmpty()))
      continue; // a height-0 text would print at the style's height
    // WriteEntity has no branch for terminators; each becomes the plain shapes that draw it, and
    // every shape takes the terminator's own attributes, so layer and colour carry over.
    if (const CSkTerminator* t = e.As<CSkTerminator>())
    {
      std::vector<CSkGeometry> shape;
      GetTerminatorShape(*t, shape);
      for (CSkGeometry& g : shape)
      {
        CSkedraEntity s(e.attr, std::move(g));
        out.push_back(std::move(s));
      }
      continue;
    }
    out.push_back(std::move(e));
  }
  return out;
}

// Finds or registers the style for a font and width factor. Fonts compare without case, factors
// exactly. The returned reference points into m_styles and holds only until the next call that
// adds a style. Styles have to be registered before WriteTables, which writes the table from this
// list.
const CDxfCanvasWriter::StyleKey& CDxfCanvasWriter::StyleOf(const CString& font, double widthFactor)
{
  for (const StyleKey& s : m_styles)
    if (s.strFont.CompareNoCase(font) == 0 && s.dWidthFactor == widthFactor)
      return s;
  // The name is the upper-cased font plus the factor in percent unless that is 1: "technical" at
  // 0.8 gives "TECHNICAL_W80". An empty font is named GOTHIC, but stays a separate key from the
  // font "gothic"; with both in use the later one becomes "GOTHIC_2".
  CString name = font;
  name.MakeUpper();
  if (name.IsEmpty())
    name = "GOTHIC";
  if (widthFactor != 1.0)
    name.AppendFormat("_W%d", static_cast<int>(std::lround(widthFactor * 100.0)));
  // Two factors rounding to one name get a running number.
  CString unique = name;
  // Factors 0.801 and 0.804 both round to 80, so the second style of a font gets the suffix "_2".
  // The search restarts from 2 for each new style and ends at the first free number.
  for (int n = 2;
       std::any_of(m_styles.begin(), m_styles.end(), [&](const StyleKey& s) { return s.strName == unique; });
       ++n)
    unique.Format("%s_%d", name.GetString(), n);
  m_styles.push_back({font, widthFactor, unique});
  return m_styles.back();
}

// The read-only counterpart of StyleOf, used while entities are written, when the STYLE table is
// already out and can take no more names. It tries the exact pair, then any style of the same
// font, and last "Standard", which WriteTables writes unconditionally, so the result always names
// an existing style.
CString CDxfCanvasWriter::FindStyle(const CString& font, double widthFactor) const
{
  for (const StyleKey& s : m_styles)
    if (s.strFont.CompareNoCase(font) == 0 && s.dWidthFactor == widthFactor)
      return s.strName;
  for (const StyleKey& s : m_styles)
    if (s.strFont.CompareNoCase(font) == 0)
      return s.strName;
  return "Standard";
}

// Gathers the layer names and text styles in use, and has to finish for the model and all blocks
// before WriteTables runs. Layers are compared without case, so "Walls" and "WALLS" share the
// spelling met first.
void CDxfCanvasWriter::Collect(const std::vector<CSkedraEntity>& entities)
{
  for (const CSkedraEntity& e : entities)
  {
    const CString layer = LayerName(e.attr.strLayer);
    if (std::none_of(m_layers.begin(), m_layers.end(),
                     [&](const CString& l) { return l.CompareNoCase(layer) == 0; }))
      m_layers.push_back(layer);
    // A text with a line break is written as MTEXT, which carries its width factor in the mark-up
    // and looks up its style at factor 1. The style is registered at 1 here to match.
    if (const CSkText* t = e.As<CSkText>())
      StyleOf(t->strFont, t->strText.Find('\n') >= 0 ? 1.0 : t->dWidthFactor);
  }
}

// Opens a symbol table; the caller writes the records and the closing ENDTAB. The count is given
// in advance, so it must be kept in step with the number of records that follow.
void CDxfCanvasWriter::TableStart(const char* name, unsigned handle, int count, const char* subclass)
{
  m_out.Group(0, "TABLE");
  m_out.Group(2, name);
  m_out.Handle(5, handle);
  m_out.Group(330, "0");
  m_out.Group(100, "AcDbSymbolTable");
  m_out.Int(70, count);
  if (subclass)
    m_out.Group(100, subclass);
}

// Starts a table record under a newly taken handle, owned by the table. It cannot serve for
// records whose handle was reserved earlier and is already referred to, such as the block records.
void CDxfCanvasWriter::RecordStart(const char* type, unsigned owner, const char* subclass, int handleCode)
{
  m_out.Group(0, type);
  m_out.NewHandle(handleCode);
  m_out.Handle(330, owner);
  m_out.Group(100, "AcDbSymbolTableRecord");
  m_out.Group(100, subclass);
}

// Writes to an output of its own, because the header comes first in the file but needs the handle
// seed of m_out, which is known only after everything else is written. Calling it earlier would
// announce a seed that later objects then use.
void CDxfCanvasWriter::WriteHeader(CDxfOutput& out) const
{
  out.Group(0, "SECTION");
  out.Group(2, "HEADER");
  out.Group(9, "$ACADVER");
  out.Group(1, m_bUtf8 ? "AC1021" : "AC1015");
  out.Group(9, "$DWGCODEPAGE");
  out.Group(3, "ANSI_949");
  out.Group(9, "$INSBASE");
  out.Point(10, CDPoint());
  const CSkedraExtent& e = m_canvas.GetExtent();
  out.Group(9, "$EXTMIN");
  // An empty extent holds no usable limits, so the origin stands in for both corners.
  out.Point(10, e.bEmpty ? CDPoint() : CDPoint(e.dMinX, e.dMinY));
  out.Group(9, "$EXTMAX");
  out.Point(10, e.bEmpty ? CDPoint() : CDPoint(e.dMaxX, e.dMaxY));
  out.Group(9, "$LTSCALE");
  out.Real(40, 1.0);
  out.Group(9, "$MEASUREMENT");
  out.Int(70, 1);
  out.Group(9, "$INSUNITS");
  out.Int(70, 4);
  out.Group(9, "$HANDSEED");
  out.Handle(5, m_out.GetHandleSeed());
  out.Group(0, "ENDSEC");
}

void CDxfCanvasWriter::WriteClasses(bool pictures)
{
  m_out.Group(0, "SECTION");
  m_out.Group(2, "CLASSES");
  // The image types are not built into DXF and need a class entry each. The flag goes by entity
  // kind, so the classes are declared even if WritePicture later skips every picture for lack of
  // pixels.
  if (pictures)
  {
    struct ClassDef
    {
      const char* name;
      const char* cpp;
      int proxy;
      int entity;
    };
    for (const ClassDef& c :
         {ClassDef{"IMAGE", "AcDbRasterImage", 127, 1}, ClassDef{"IMAGEDEF", "AcDbRasterImageDef", 0, 0},
          ClassDef{"IMAGEDEF_REACTOR", "AcDbRasterImageDefReactor", 1, 0}})
    {
      m_out.Group(0, "CLASS");
      m_out.Group(1, c.name);
      m_out.Group(2, c.cpp);
      m_out.Group(3, "ISM");
      m_out.Int(90, c.proxy);
      // The instance count of a class is written only for AC1021; AC1015 files go without it.
      if (m_bUtf8)
        m_out.Int(91, 0);
      m_out.Int(280, 0);
      m_out.Int(281, c.entity);
    }
  }
  m_out.Group(0, "ENDSEC");
}

void CDxfCanvasWriter::WriteTables()
{
  m_out.Group(0, "SECTION");
  m_out.Group(2, "TABLES");

  // VPORT: the active viewport looking at the extent.
  const unsigned hVport = m_out.ReserveHandle();
  TableStart("VPORT", hVport, 1);
  RecordStart("VPORT", hVport, "AcDbViewportTableRecord");
  m_out.Group(2, "*Active");
  m_out.Int(70, 0);
  const CSkedraExtent& e = m_canvas.GetExtent();
  const CDPoint centre = e.bEmpty ? CDPoint() : CDPoint((e.dMinX + e.dMaxX) / 2.0, (e.dMinY + e.dMaxY) / 2.0);
  // The view is 1.5 times as wide as high, so the height must cover the extent's height and its
  // width divided by 1.5, plus a tenth as margin. An extent of 300 by 100 gives max(100, 200, 1) *
  // 1.1 = 220, which shows a width of 330. The 1 keeps a single point from giving a view of height
  // 0.
  const double height = e.bEmpty ? 100.0 : std::max({e.GetHeight(), e.GetWidth() / 1.5, 1.0}) * 1.1;
  m_out.Real(10, 0.0);
  m_out.Real(20, 0.0);
  m_out.Real(11, 1.0);
  m_out.Real(21, 1.0);
  m_out.Real(12, centre.x);
  m_out.Real(22, centre.y);
  m_out.Real(40, height);
  m_out.Real(41, 1.5);
  m_out.Group(0, "ENDTAB");

  // LTYPE: by block, by layer and the numbered table.
  const unsigned hLtype = m_out.ReserveHandle();
  TableStart("LTYPE", hLtype, 2 + kSkedraLineTypeCount);
  for (const char* special : {"ByBlock", "ByLayer"})
  {
    RecordStart("LTYPE", hLtype, "AcDbLinetypeTableRecord");
    m_out.Group(2, special);
    m_out.Int(70, 0);
    m_out.Group(3, "");
    m_out.Int(72, 65);
    m_out.Int(73, 0);
    m_out.Real(40, 0.0);
  }
  for (int i = 0; i < kSkedraLineTypeCount; ++i)
  {
    const CSkedraLineType& type = GetSkedraLineType(i);
    RecordStart("LTYPE", hLtype, "AcDbLinetypeTableRecord");
    // Entry 0 is always written as "Continuous", whatever its name in the table; the layers below
    // and EntityStart use the same literal for type 0, and all three have to stay alike.
    m_out.Group(2, i == 0 ? "Continuous" : type.pszName);
    m_out.Int(70, 0);
    m_out.Group(3, type.pszDescription);
    m_out.Int(72, 65);
    m_out.Int(73, static_cast<int>(type.dashes.size()));
    m_out.Real(40, GetSkedraLineTypeLength(type));
    for (double d : type.dashes)
    {
      m_out.Real(49, d);
      m_out.Int(74, 0);
    }
  }
  m_out.Group(0, "ENDTAB");

  // LAYER: the canvas table first, then every other name in use.
  std::vector<CSkedraLayerDef> layers;
  // The first definition of a name wins. With "0" added first, the canvas layers next and the bare
  // names from Collect last, a canvas layer keeps its colour and line type, and only names without
  // a definition get the defaults. A canvas layer called "0" does not replace the one added at the
  // start.
  const auto add = [&layers](const CSkedraLayerDef& def)
  {
    if (std::none_of(layers.begin(), layers.end(),
                     [&](const CSkedraLayerDef& l) { return l.strName.CompareNoCase(def.strName) == 0; }))
      layers.push_back(def);
  };
  CSkedraLayerDef zero;
  zero.strName = "0";
  add(zero);
  for (const CSkedraLayerDef& def : m_canvas.GetLayers())
  {
    CSkedraLayerDef clean = def;
    clean.strName = LayerName(def.strName);
    add(clean);
  }
  for (const CString& name : m_layers)
  {
    CSkedraLayerDef def;
    def.strName = name;
    add(def);
  }
  const unsigned hLayer = m_out.ReserveHandle();
  TableStart("LAYER", hLayer, static_cast<int>(layers.size()));
  for (const CSkedraLayerDef& def : layers)
  {
    RecordStart("LAYER", hLayer, "AcDbLayerTableRecord");
    m_out.Text(2, def.strName);
    m_out.Int(70, 0);
    // A colour outside 1 to 255 falls back to 7, and below, a line type outside the table falls
    // back to continuous, so a layer cannot refer to a line type the LTYPE table lacks.
    m_out.Int(62, def.nColour >= 1 && def.nColour <= 255 ? def.nColour : 7);
    const int type = def.nLineType >= 0 && def.nLineType < kSkedraLineTypeCount ? def.nLineType : 0;
    m_out.Group(6, type == 0 ? "Continuous" : GetSkedraLineType(type).pszName);
    m_out.Int(370, def.dLineWeight > 0.0 ? static_cast<int>(std::lround(def.dLineWeight * 100.0)) : -3);
  }
  m_out.Group(0, "ENDTAB");

  // STYLE: Standard and one per font key and width factor.
  const unsigned hStyle = m_out.ReserveHandle();
  TableStart("STYLE", hStyle, 1 + static_cast<int>(m_styles.size()));
  const auto style = [this, hStyle](const CString& name, const char* file, double factor)
  {
    RecordStart("STYLE", hStyle, "AcDbTextStyleTableRecord");
    m_out.Group(2, name);
    m_out.Int(70, 0);
    m_out.Real(40, 0.0);
    m_out.Real(41, factor);
    m_out.Real(50, 0.0);
    m_out.Int(71, 0);
    m_out.Real(42, 2.5);
    m_out.Group(3, file);
    m_out.Group(4, "");
  };
  style("Standard", "NanumGothic.ttf", 1.0);
  for (const StyleKey& s : m_styles)
    style(s.strName, FontFileOf(s.strFont), s.dWidthFactor);
  m_out.Group(0, "ENDTAB");

  TableStart("VIEW", m_out.ReserveHandle(), 0);
  m_out.Group(0, "ENDTAB");
  TableStart("UCS", m_out.ReserveHandle(), 0);
  m_out.Group(0, "ENDTAB");

  const unsigned hAppid = m_out.ReserveHandle();
  TableStart("APPID", hAppid, 1);
  RecordStart("APPID", hAppid, "AcDbRegAppTableRecord");
  m_out.Group(2, "ACAD");
  m_out.Int(70, 0);
  m_out.Group(0, "ENDTAB");

  const unsigned hDimstyle = m_out.ReserveHandle();
  TableStart("DIMSTYLE", hDimstyle, 1, "AcDbDimStyleTable");
  // DXF takes the handle of a dimension style under code 105 instead of 5.
  RecordStart("DIMSTYLE", hDimstyle, "AcDbDimStyleTableRecord", 105);
  m_out.Group(2, "Standard");
  m_out.Int(70, 0);
  m_out.Group(0, "ENDTAB");

  // BLOCK_RECORD: the two layouts and every block.
  TableStart("BLOCK_RECORD", m_hBlockRecordTable, 2 + m_canvas.GetBlocks().GetCount());
  // Written out by hand instead of through RecordStart, since these handles were reserved in Write
  // and the layouts and block contents point to them. An ordinary block has no layout and passes
  // 0.
  const auto record = [this](unsigned handle, const CString& name, unsigned layout)
  {
    m_out.Group(0, "BLOCK_RECORD");
    m_out.Handle(5, handle);
    m_out.Handle(330, m_hBlockRecordTable);
    m_out.Group(100, "AcDbSymbolTableRecord");
    m_out.Group(100, "AcDbBlockTableRecord");
    m_out.Text(2, name);
    m_out.Handle(340, layout);
  };
  record(m_hModelRecord, "*Model_Space", m_hModelLayout);
  record(m_hPaperRecord, "*Paper_Space", m_hPaperLayout);
  // The handles were reserved in block table order, so index i has to mean the same block here, in
  // WriteBlocks and in m_blockEntities.
  for (int i = 0; i < m_canvas.GetBlocks().GetCount(); ++i)
    record(m_hBlockRecords[static_cast<std::size_t>(i)], BlockName(m_canvas.GetBlocks().GetAt(i).strName), 0);
  m_out.Group(0, "ENDTAB");
  m_out.Group(0, "ENDSEC");
}

void CDxfCanvasWriter::WriteBlocks()
{
  m_out.Group(0, "SECTION");
  m_out.Group(2, "BLOCKS");
  const auto begin =
      [this](unsigned record, const CString& name, int flags, const CDPoint& base, const CString& xref)
  {
    m_out.Group(0, "BLOCK");
    m_out.NewHandle();
    m_out.Handle(330, record);
    m_out.Group(100, "AcDbEntity");
    m_out.Group(8, "0");
    m_out.Group(100, "AcDbBlockBegin");
    m_out.Text(2, name);
    m_out.Int(70, flags);
    m_out.Point(10, base);
    m_out.Text(3, name);
    m_out.Text(1, xref);
  };
  const auto end = [this](unsigned record)
  {
    m_out.Group(0, "ENDBLK");
    m_out.NewHandle();
    m_out.Handle(330, record);
    m_out.Group(100, "AcDbEntity");
    m_out.Group(8, "0");
    m_out.Group(100, "AcDbBlockEnd");
  };
  // The two layout blocks are written without contents: the model's entities go to the ENTITIES
  // section, with the model record as their owner.
  begin(m_hModelRecord, "*Model_Space", 0, CDPoint(), CString());
  end(m_hModelRecord);
  begin(m_hPaperRecord, "*Paper_Space", 0, CDPoint(), CString());
  end(m_hPaperRecord);
  for (int i = 0; i < m_canvas.GetBlocks().GetCount(); ++i)
  {
    const CSkedraBlockDef& def = m_canvas.GetBlocks().GetAt(i);
    const unsigned record = m_hBlockRecords[static_cast<std::size_t>(i)];
    // 4 marks an external reference and 2 a block with attribute definitions. The reference takes
    // precedence, as its contents, attributes included, are not written and live in the file it
    // names.
    const int flags = def.IsXref() ? 4 : (def.attributes.empty() ? 0 : 2);
    begin(record, BlockName(def.strName), flags, def.base, def.strXrefPath);
    if (!def.IsXref())
    {
      for (const CSkedraEntity& e : m_blockEntities[static_cast<std::size_t>(i)])
        WriteEntity(e, record);
      for (const CSkedraAttributeDef& a : def.attributes)
      {
        // The definition shows its default value; passing the definition along makes WriteText add
        // prompt and tag and keeps it from switching to MTEXT.
        const CSkText t = MakeAttributeText(a, a.strDefault);
        WriteText(CSkedraEntity(a.attr, t), t, record, "ATTDEF", &a);
      }
    }
    end(record);
  }
  m_out.Group(0, "ENDSEC");
}

void CDxfCanvasWriter::WriteEntitiesSection()
{
  m_out.Group(0, "SECTION");
  m_out.Group(2, "ENTITIES");
  for (const CSkedraEntity& e : m_model)
    WriteEntity(e, m_hModelRecord);
  m_out.Group(0, "ENDSEC");
}

// Must run after the blocks and entities, because WritePicture fills m_pictures and the reactor
// pairs as it meets each image.
void CDxfCanvasWriter::WriteObjects()
{
  m_out.Group(0, "SECTION");
  m_out.Group(2, "OBJECTS");
  const auto dictionary =
      [this](unsigned handle, unsigned owner, const std::vector<std::pair<CString, unsigned>>& entries)
  {
    m_out.Group(0, "DICTIONARY");
    m_out.Handle(5, handle);
    m_out.Handle(330, owner);
    m_out.Group(100, "AcDbDictionary");
    m_out.Int(281, 1);
    for (const auto& [name, target] : entries)
    {
      m_out.Text(3, name);
      m_out.Handle(350, target);
    }
  };
  std::vector<std::pair<CString, unsigned>> root = {{"ACAD_GROUP", m_hGroupDict},
                                                    {"ACAD_LAYOUT", m_hLayoutDict}};
  // A picture in the list implies that Write reserved the dictionary handle, since it reserves one
  // whenever an entity of that kind exists. The reverse does not hold: if all pictures were
  // skipped, the handle stays unused and no dictionary is written.
  if (!m_pictures.empty())
    root.emplace_back("ACAD_IMAGE_DICT", m_hImageDict);
  // The root dictionary has to be the first object in the section, and its owner is 0.
  m_out.Group(0, "DICTIONARY");
  m_out.Handle(5, m_hRoot);
  m_out.Group(330, "0");
  m_out.Group(100, "AcDbDictionary");
  m_out.Int(281, 1);
  for (const auto& [name, target] : root)
  {
    m_out.Group(3, name);
    m_out.Handle(350, target);
  }
  dictionary(m_hGroupDict, m_hRoot, {});
  dictionary(m_hLayoutDict, m_hRoot, {{"Model", m_hModelLayout}, {"Layout1", m_hPaperLayout}});
  const auto layout = [this](unsigned handle, const char* name, int order, unsigned record)
  {
    m_out.Group(0, "LAYOUT");
    m_out.Handle(5, handle);
    m_out.Handle(330, m_hLayoutDict);
    m_out.Group(100, "AcDbPlotSettings");
    m_out.Group(1, "");
    m_out.Group(2, "none_device");
    m_out.Group(4, "");
    m_out.Group(6, "");
    for (int code = 40; code <= 49; ++code)
      m_out.Real(code, 0.0);
    m_out.Real(140, 0.0);
    m_out.Real(141, 0.0);
    m_out.Real(142, 1.0);
    m_out.Real(143, 1.0);
    m_out.Int(70, 688);
    m_out.Int(72, 1);
    m_out.Int(73, 0);
    m_out.Int(74, 5);
    m_out.Group(7, "");
    m_out.Int(75, 16);
    m_out.Real(147, 1.0);
    m_out.Real(148, 0.0);
    m_out.Real(149, 0.0);
    m_out.Group(100, "AcDbLayout");
    m_out.Group(1, name);
    m_out.Int(70, 1);
    m_out.Int(71, order);
    m_out.Real(10, 0.0);
    m_out.Real(20, 0.0);
    m_out.Real(11, 420.0);
    m_out.Real(21, 297.0);
    m_out.Point(12, CDPoint());
    m_out.Point(14, CDPoint());
    m_out.Point(15, CDPoint());
    m_out.Real(146, 0.0);
    m_out.Point(13, CDPoint());
    m_out.Real(16, 1.0);
    m_out.Real(26, 0.0);
    m_out.Real(36, 0.0);
    m_out.Real(17, 0.0);
    m_out.Real(27, 1.0);
    m_out.Real(37, 0.0);
    m_out.Int(76, 0);
    // The second 330 of the object is no second owner: after the AcDbLayout marker the code names
    // the block record the layout shows. That record points back through its code 340.
    m_out.Handle(330, record);
  };
  layout(m_hModelLayout, "Model", 0, m_hModelRecord);
  layout(m_hPaperLayout, "Layout1", 1, m_hPaperRecord);
  if (!m_pictures.empty())
  {
    std::vector<std::pair<CString, unsigned>> images;
    for (const Picture& p : m_pictures)
      images.emplace_back(p.strFile, p.nDefHandle);
    dictionary(m_hImageDict, m_hRoot, images);
    for (const Picture& p : m_pictures)
    {
      m_out.Group(0, "IMAGEDEF");
      m_out.Handle(5, p.nDefHandle);
      m_out.Group(102, "{ACAD_REACTORS");
      m_out.Handle(330, m_hImageDict);
      // Every image entity showing this picture has a reactor of its own, listed here and written
      // as an object below, each pointing back to its image. The handles on both sides come from
      // the same pair.
      for (const auto& [reactor, image] : p.reactors)
        m_out.Handle(330, reactor);
      m_out.Group(102, "}");
      m_out.Handle(330, m_hImageDict);
      m_out.Group(100, "AcDbRasterImageDef");
      m_out.Int(90, 0);
      m_out.Text(1, p.strFile);
      m_out.Real(10, p.nWidth);
      m_out.Real(20, p.nHeight);
      m_out.Real(11, 1.0);
      m_out.Real(21, 1.0);
      m_out.Int(280, 1);
      m_out.Int(281, 0);
      for (const auto& [reactor, image] : p.reactors)
      {
        m_out.Group(0, "IMAGEDEF_REACTOR");
        m_out.Handle(5, reactor);
        m_out.Handle(330, image);
        m_out.Group(100, "AcDbRasterImageDefReactor");
        m_out.Int(90, 2);
        m_out.Handle(330, image);
      }
    }
  }
  m_out.Group(0, "ENDSEC");
}

// Runs the whole export in a fixed order: collect, reserve handles, write the body, then the
// header. Use a writer for one call only, since the block lists and handles are appended to and a
// second run would add to those of the first.
std::string CDxfCanvasWriter::Write()
{
  m_model = Primitives(m_canvas.GetEntities());
  Collect(m_model);
  const CSkedraBlockTable& blocks = m_canvas.GetBlocks();
  for (int i = 0; i < blocks.GetCount(); ++i)
  {
    m_blockEntities.push_back(Primitives(blocks.GetAt(i).entities));
    Collect(m_blockEntities.back());
    for (const CSkedraAttributeDef& a : blocks.GetAt(i).attributes)
      StyleOf(a.strFont, a.dWidthFactor);
  }
  bool anyPicture = false;
  for (const CSkedraEntity& e : m_model)
    anyPicture = anyPicture || e.GetKind() == ESkedraKind::Picture;
  for (const auto& list : m_blockEntities)
    for (const CSkedraEntity& e : list)
      anyPicture = anyPicture || e.GetKind() == ESkedraKind::Picture;

  // These handles are reserved before any output because the objects refer to each other in both
  // directions: block records name layouts that come sections later, and those layouts name the
  // records.
  m_hRoot = m_out.ReserveHandle();
  m_hGroupDict = m_out.ReserveHandle();
  m_hLayoutDict = m_out.ReserveHandle();
  m_hModelLayout = m_out.ReserveHandle();
  m_hPaperLayout = m_out.ReserveHandle();
  m_hBlockRecordTable = m_out.ReserveHandle();
  m_hModelRecord = m_out.ReserveHandle();
  m_hPaperRecord = m_out.ReserveHandle();
  for (int i = 0; i < blocks.GetCount(); ++i)
    m_hBlockRecords.push_back(m_out.ReserveHandle());
  if (anyPicture)
    m_hImageDict = m_out.ReserveHandle();

  WriteClasses(anyPicture);
  WriteTables();
  WriteBlocks();
  WriteEntitiesSection();
  WriteObjects();

  // The body is complete here, so the handle seed is final. The header is built apart and put in
  // front of it.
  CDxfOutput header(m_bUtf8);
  WriteHeader(header);
  std::string result = header.Str();
  result += m_out.Str();
  result += "  0\r\nEOF\r\n";
  return result;
}

std::string DxfWriteToString(const CSkedraBase& canvas, const CDxfWriteOptions& options,
                             const CString& baseName, std::vector<CDxfSidecar>* sidecars)
{
  // The pictures become known only while the text is written, so the sidecars are fetched after
  // Write. A caller that passes null still gets a text naming the picture files.
  CDxfCanvasWriter writer(canvas, options, baseName);
  std::string text = writer.Write();
  if (sidecars)
    *sidecars = std::move(writer.GetSidecars());
  return text;
}

void DxfWrite(const CSkedraBase& canvas, const CString& path, const CDxfWriteOptions& options)
{
  // Both kinds of slash are accepted: "C:\out\plan.dxf" gives the folder "C:/out/" and the stem
  // "plan". Only this copy is changed; the DXF itself is opened under the path as given. Without a
  // slash the folder is empty and the pictures get a bare file name.
  CString normalized(path);
  normalized.Replace('\\', '/');
  const int slash = normalized.ReverseFind('/');
  const CString folder = slash >= 0 ? normalized.Left(slash + 1) : CString();
  CString stem = slash >= 0 ? normalized.Mid(slash + 1) : normalized;
  const int dot = stem.ReverseFind('.');
  // Only the last extension goes, so "a.b.dxf" gives "a.b". A dot in first place is kept, as
  // cutting there would leave an empty stem.
  if (dot > 0)
    stem = stem.Left(dot);
  std::vector<CDxfSidecar> sidecars;
  const std::string text = DxfWriteToString(canvas, options, stem, &sidecars);
  // The pictures first, so that a committed DXF never names a missing picture.
  for (const CDxfSidecar& s : sidecars)
  {
    CSaveFile picture(folder + s.strFileName);
    picture.Write(s.bytes.data(), static_cast<UINT>(s.bytes.size()));
    picture.Commit();
  }
  CSaveFile file(path);
  file.Write(text.data(), static_cast<UINT>(text.size()));
  file.Commit();
}
