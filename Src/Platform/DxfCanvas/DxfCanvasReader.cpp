// The DXF reader of canvases: file bytes through the bounded reader of PlatformDxf, the records it
// does not keep, the checks of nesting, cycles and expansion, layers and blocks, and DxfIn.
#include "DxfCanvasReader.h"

#include "DxfCanvasBuilder.h"
#include "Cp949.h"
#include "DxfException.h"
#include "DxfReader.h"
#include "FileBytes.h"
#include "FileSupport.h"
#include "Model/LineTypes.h"

#include <algorithm>
#include <cerrno>
#include <cmath>

// Trims and upper-cases the name. Block names, style names and IMAGEDEF handles are all stored and
// looked up through this one form, so a lookup that skips it misses entries: " Plan1 " and "PLAN1"
// share the key "PLAN1".
std::string DxfKey(const CString& name)
{
  CString key(name);
  key.Trim();
  key.MakeUpper();
  return key.str();
}

CDxfCanvasBuilder::CDxfCanvasBuilder(const CDxfDocument& doc, const CDxfRecords& records, const CString& name,
                                     const CString& folder, const CDxfReadOptions& options)
    : m_doc(doc), m_records(records), m_strName(name), m_strFolder(folder), m_options(options)
{
  // Version codes have equal length, so plain string order is version order: "AC1015" sorts before
  // "AC1021". DxfReadBytes makes the same test for the record scan, and the two must agree.
  m_bCp949 = doc.GetHeaderString("$ACADVER").Compare("AC1021") < 0;
  const auto lt = doc.m_header.find("$LTSCALE");
  if (lt != doc.m_header.end() && !lt->second.empty())
    m_dLTScale = NumOf(lt->second.front());
  // Attr multiplies each entity's line type scale by this value, so a zero or negative factor is
  // replaced by 1.
  if (!(m_dLTScale > 0.0))
    m_dLTScale = 1.0;
  for (const CDxfEntity& def : records.imageDefs)
    m_imageFiles[DxfKey(def.GetString(5))] = def.GetString(1);
  for (const CDxfEntity& style : records.styles)
  {
    CString font = style.GetString(3);
    font.MakeLower();
    CString key = "gothic";
    // The first family that matches wins, and a font matching neither list stays "gothic", which
    // is also what FontKeyOf returns for an unknown style. "simplex.shx" becomes "technical".
    if (font.Find("myeong") >= 0 || font.Find("batang") >= 0 || font.Find("gungsuh") >= 0 ||
        font.Find("serif") >= 0)
      key = "myeongjo";
    else if (font.Find("dejavu") >= 0 || font.Find("roman") >= 0 || font.Find("simplex") >= 0 ||
             font.Find("arial") >= 0 || font.Find("isocp") >= 0 || font.Find("txt") >= 0)
      key = "technical";
    m_styleFonts[DxfKey(style.GetString(2))] = key;
  }
}

void CDxfCanvasBuilder::Fail(int line, const CString& expected, const CString& found,
                             const CString& raw) const
{
  throw CDxfException(m_strName, line, expected, found, raw.str());
}

void CDxfCanvasBuilder::IndexBlocks()
{
  // Joins two passes over the same file: the block's header record from the scan and its entity
  // list from the document. The map keeps plain pointers into both, so neither may change or go
  // away while the builder is used.
  for (const CDxfEntity& record : m_records.blocks)
  {
    const CString name = record.GetString(2);
    BlockInfo info;
    info.pRecord = &record;
    // The reader keys its blocks by the name as the file spells it (code page bytes before AC1021).
    const std::string raw = m_bCp949 ? Utf8ToCp949(name.str()) : name.str();
    auto found = m_doc.m_blocks.find(raw);
    // When the name is found in neither spelling, pEntities stays null: the block then counts as
    // empty and is defined without content.
    if (found == m_doc.m_blocks.end())
      found = m_doc.m_blocks.find(name.str());
    if (found != m_doc.m_blocks.end())
      info.pEntities = &found->second;
    m_blocks[DxfKey(name)] = info;
  }
}

// Returns how many entities the list gives once arrays and blocks are unfolded. A plain entity
// counts 1, an insert counts copies * (1 + content): a 3 x 2 array of a block with four lines
// gives 6 * (1 + 4) = 30. path holds the keys of the blocks now open, known the totals already
// worked out.
double CDxfCanvasBuilder::CountExpanded(const std::vector<CDxfEntity>& list, int depth,
                                        std::vector<std::string>& path, std::map<std::string, double>& known)
{
  double count = 0.0;
  for (const CDxfEntity& e : list)
  {
    const bool insert = e.m_strType == "INSERT";
    if (!insert && e.m_strType != "DIMENSION")
    {
      count += 1.0;
      continue;
    }
    const std::string key = DxfKey(e.GetString(2));
    const auto block = m_blocks.find(key);
    double inner = 0.0;
    if (block != m_blocks.end() && block->second.pEntities)
    {
      // Must come before the recursion: a block still open on the path would otherwise be entered
      // again without end.
      if (std::find(path.begin(), path.end(), key) != path.end())
        Fail(e.m_nLine, "서로를 삽입하지 않는 블록", "블록 삽입의 순환 (" + e.GetString(2) + ")");
      if (depth >= kSkedraMaxBlockDepth)
        Fail(e.m_nLine, "16단계 이하의 블록 중첩", "더 깊은 블록 중첩 (" + e.GetString(2) + ")");
      // Reusing the total keeps the work small when blocks insert each other many times over,
      // where the expanded number grows with each level.
      const auto seen = known.find(key);
      if (seen != known.end())
        inner = seen->second;
      else
      {
        path.push_back(key);
        inner = CountExpanded(*block->second.pEntities, depth + 1, path, known);
        path.pop_back();
        known[key] = inner;
      }
    }
    double copies = 1.0;
    if (insert)
    {
      // Only for INSERT, since code 70 of a DIMENSION holds its type flags. A missing or zero
      // count means one copy, as in ReadInsert.
      const int columns = e.GetInt(70, 1), rows = e.GetInt(71, 1);
      if (columns < 0 || rows < 0)
        Fail(e.m_nLine, "0 이상의 배열 개수", "음수인 배열 개수");
      // The product is formed in double, so two large counts cannot overflow an int.
      copies = std::max(columns, 1) * static_cast<double>(std::max(rows, 1));
    }
    count += copies * (1.0 + inner);
    // Tested after each insert or dimension, so counting stops as soon as the limit is passed.
    // With the default limit, a 100 x 100 array of a block with 200 entities already fails: 10,000
    // * 201 = 2,010,000.
    if (count > static_cast<double>(m_options.nMaxEntities))
      Fail(e.m_nLine, "2,000,000개 이하의 도형 (배열과 블록을 펼친 수)", "그보다 많은 도형");
  }
  return count;
}

void CDxfCanvasBuilder::CheckStructure()
{
  std::vector<std::string> path;
  std::map<std::string, double> known;
  // Every block on its own (a cycle among blocks never inserted still fails the read) ...
  for (const auto& [key, info] : m_blocks)
    if (info.pEntities)
    {
      // The path starts with the block itself, so a block that inserts itself directly is caught
      // at its first insert.
      path.assign(1, key);
      known[key] = CountExpanded(*info.pEntities, 1, path, known);
    }
  // ... and the drawing with its expansion.
  path.clear();
  // The total is not needed, only the failure it may raise. The layer filter plays no part here,
  // so entities on layers that are later dropped count as well.
  CountExpanded(m_doc.m_entities, 0, path, known);
}

bool CDxfCanvasBuilder::IsLayerKept(const CString& layer) const
{
  if (m_options.layers.empty())
    return true;
  return std::any_of(m_options.layers.begin(), m_options.layers.end(),
                     [&layer](const CString& kept) { return kept.CompareNoCase(layer) == 0; });
}

void CDxfCanvasBuilder::ReadLayers(CSkedra& canvas)
{
  for (const CDxfEntity& record : m_records.layers)
  {
    CSkedraLayerDef def;
    def.strName = Text(record, 2);
    if (def.strName.IsEmpty())
      continue;
    const int colour = std::abs(record.GetInt(62, 7)); // negative: a layer switched off
    def.nColour = colour >= 1 && colour <= 255 ? colour : 7;
    // A negative search result, for a line type not found, becomes index 0.
    def.nLineType = std::max(FindSkedraLineType(record.GetString(6, "CONTINUOUS")), 0);
    const int weight = record.GetInt(370, -3);
    // Code 370 is in hundredths of a millimetre: 25 gives 0.25. Negative values are the special
    // weights of DXF, not widths, and become 0.
    def.dLineWeight = weight >= 0 ? weight / 100.0 : 0.0;
    canvas.AddLayer(def);
  }
}

void CDxfCanvasBuilder::ReadBlocks(CSkedra& canvas)
{
  for (const CDxfEntity& record : m_records.blocks)
  {
    const CString name = Text(record, 2);
    const std::string key = DxfKey(name);
    // rfind with position 0 tests for a prefix, so numbered layouts such as "*Paper_Space0" are
    // left out too. Other anonymous blocks such as "*D1" must stay, because DIMENSION entities are
    // drawn through them.
    if (key.rfind("*MODEL_SPACE", 0) == 0 || key.rfind("*PAPER_SPACE", 0) == 0 || name.IsEmpty())
      continue;
    CSkedraBlockDef def;
    def.strName = name;
    def.base = Pt(record, 10);
    const int flags = record.GetInt(70, 0);
    // Bit 4 marks an external reference. Its path is in code 1, and the block's name stands in
    // when that code is absent.
    if (flags & 4)
      def.strXrefPath = record.Find(1) ? Text(record, 1) : name;
    const BlockInfo& info = m_blocks[key];
    if (info.pEntities && !def.IsXref())
    {
      CSkedra content;
      ReadList(*info.pEntities, content, false, &def.attributes);
      def.entities = content.GetEntities();
    }
    canvas.AddBlock(def);
  }
}

CSkedra CDxfCanvasBuilder::Build()
{
  // The order matters. CheckStructure walks the map that IndexBlocks fills, and it must pass
  // before ReadInsert creates one entity per array cell. The blocks must be in the canvas before
  // the drawing's entities are read, because an insert or dimension whose block is not found there
  // is dropped.
  IndexBlocks();
  CheckStructure();
  CSkedra canvas;
  ReadLayers(canvas);
  ReadBlocks(canvas);
  ReadList(m_doc.m_entities, canvas, true, nullptr);
  return canvas;
}

namespace
{

std::string ReadWholeFile(const CString& path, const CDxfReadOptions& options)
{
  std::string bytes;
  int error = 0;
  // One byte more than the limit is asked for, so a result longer than the limit reveals a file
  // that is too large. A failure without an error code is reported as EIO.
  if (!ksar::core::ReadFileBytes(ksar::core::NativePath(path), options.nMaxFileBytes + 1, bytes, error))
    ksar::core::ThrowFileError(error != 0 ? error : EIO, path);
  if (bytes.size() > options.nMaxFileBytes)
  {
    CString expected;
    expected.Format("%lld 바이트 이하의 파일", static_cast<LONGLONG>(options.nMaxFileBytes));
    throw CDxfException(path, 0, expected, "더 큰 파일");
  }
  return bytes;
}

} // namespace

CSkedra DxfReadBytes(std::string_view bytes, const CString& name, const CDxfReadOptions& options,
                     const CString& folder)
{
  CDxfReadLimits limits;
  limits.nMaxFileBytes = options.nMaxFileBytes;
  limits.nMaxLineBytes = options.nMaxLineBytes;
  // Only ever raises the reader's own group limit; a higher default stays.
  limits.nMaxGroups = std::max<std::size_t>(limits.nMaxGroups, 16000000);
  const CDxfDocument doc = ReadDxfBytes(bytes, name, limits);
  const bool cp949 = doc.GetHeaderString("$ACADVER").Compare("AC1021") < 0;
  const CDxfRecords records = ScanDxfRecords(bytes, cp949);
  // The builder keeps references to doc, records and options, so all three must live until Build
  // returns.
  CDxfCanvasBuilder builder(doc, records, name, folder, options);
  return builder.Build();
}

CSkedra DxfRead(const CString& path, const CDxfReadOptions& options)
{
  const std::string bytes = ReadWholeFile(path, options);
  CString folder(path);
  folder.Replace('\\', '/');
  const int slash = folder.ReverseFind('/');
  // The trailing slash is kept because ReadImage appends the picture's name directly:
  // "C:\dwg\a.dxf" gives "C:/dwg/". A path without a separator gives an empty folder.
  folder = slash >= 0 ? folder.Left(slash + 1) : CString();
  return DxfReadBytes(bytes, path, options, folder);
}

BOOL DxfIn(CSkedraBase& canvas, const CString& path, const CStringArray* layers, CString* pError)
{
  CDxfReadOptions options;
  // An array without names acts like a null pointer, since an empty list keeps all layers.
  if (layers)
    for (INT_PTR i = 0; i < layers->GetSize(); ++i)
      options.layers.push_back(layers->GetAt(i));
  try
  {
    CSkedra fresh = DxfRead(path, options);
    canvas << fresh;
    return TRUE;
  }
  catch (const CException& e)
  {
    if (pError)
      *pError = e.GetMessageText();
    return FALSE;
  }
  catch (const std::bad_alloc&)
  {
    if (pError)
      *pError = "메모리가 부족하여 DXF 파일을 읽을 수 없습니다: " + path;
    return FALSE;
  }
}
