// The DXF reader: a bounded tokenizer of code/value line pairs, the checks of numeric values, and the
// sections (header variables, layer table, blocks, entities) built from the groups.
#include "DxfReader.h"

#include "Cp949.h"
#include "DxfException.h"
#include "File.h"
#include "Numbers.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace
{

// Builds a CDxfDocument from the bytes of a drawing in one forward pass. ReadDxfFile loads the
// file and calls ReadDxfBytes, which checks size and kind and then hands a single CDxfTokenizer to
// one function per section. These functions share the tokenizer's position, so each must consume
// its own ENDSEC before it returns; the main loop then expects SECTION or EOF. Texts are converted
// last, when the whole document is built and the header's version is known.
enum class ValueKind : std::int32_t
{
  Text = 0,
  Real = 1,
  Integer = 2,
};

// The value kind of a group code (the DXF reference's ranges).
ValueKind KindOfCode(int code)
{
  // Both ends of a range count. Codes in none of the ranges, such as 0, 8 or the negative ones,
  // are text and get no numeric check.
  auto in = [code](int lo, int hi) { return code >= lo && code <= hi; };
  if (in(10, 59) || in(110, 149) || in(210, 239) || in(460, 469) || in(1010, 1059))
    return ValueKind::Real;
  if (in(60, 99) || in(160, 179) || in(270, 299) || in(370, 389) || in(400, 409) || in(420, 429) ||
      in(440, 459) || in(1060, 1071))
    return ValueKind::Integer;
  return ValueKind::Text;
}

std::string_view Trim(std::string_view s)
{
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

// Accepts an optional sign and 1 to 20 digits: "-3" passes, "6x", "+" and an empty value do not.
BOOL IsInteger(std::string_view s)
{
  if (!s.empty() && (s.front() == '-' || s.front() == '+'))
    s.remove_prefix(1);
  if (s.empty() || s.size() > 20)
    return FALSE;
  for (char c : s)
    if (c < '0' || c > '9')
      return FALSE;
  return TRUE;
}

BOOL IsReal(std::string_view s)
{
  if (s.empty() || s.size() > 64)
    return FALSE;
  // The copy gives the conversion a terminated string; a string_view into the file has no end mark
  // of its own.
  const std::string text(s);
  char* end = nullptr;
  const double v = _tcstod(text.c_str(), &end);
  // The whole text must be used up, so "12,5" fails at the comma, and the value must be finite, so
  // "1e999" and "nan" fail too.
  return end == text.c_str() + text.size() && std::isfinite(v);
}

// Gives a short form of a bad line for messages: at most 40 bytes, with an ellipsis when more was
// cut.
CString Quoted(std::string_view raw)
{
  std::string shown(raw.substr(0, 40));
  return CString("\"" + Cp949ToUtf8(shown) + (raw.size() > 40 ? "…\"" : "\""));
}

// Splits the data into groups of two lines, a code and its value, and checks both before handing
// them on. It views the bytes and refers to the limits without owning them, so both must outlive
// it.
class CDxfTokenizer
{
public:
  CDxfTokenizer(std::string_view bytes, const CString& name, const CDxfReadLimits& limits)
      : m_bytes(bytes), m_name(name), m_limits(limits)
  {
  }

  // The next group, or nothing at the end of the data.
  std::optional<CDxfGroup> Next()
  {
    // A group put back is returned as it is, without being counted or checked a second time.
    if (m_peek)
    {
      std::optional<CDxfGroup> g = std::move(m_peek);
      m_peek.reset();
      return g;
    }
    std::string_view codeLine;
    if (!NextLine(codeLine))
      return std::nullopt;
    // Kept because m_line moves on to the value line; faults in the code and the group's nLine
    // refer to this line.
    const int codeLineNo = m_line;
    const std::string_view codeText = Trim(codeLine);
    if (!IsInteger(codeText))
      throw CDxfException(m_name, codeLineNo, "그룹 코드(정수)", Quoted(codeLine), std::string(codeLine));
    const int code = _ttoi(std::string(codeText).c_str());
    if (code < -5 || code > 1071)
      throw CDxfException(m_name, codeLineNo, "-5에서 1071 사이의 그룹 코드", Quoted(codeLine),
                          std::string(codeLine));
    std::string_view valueLine;
    // Data may end only between groups. A code as the very last line is a fault, reported at that
    // code's line.
    if (!NextLine(valueLine))
      throw CDxfException(m_name, codeLineNo, "그룹 코드의 값", "파일의 끝");
    // Counted over the whole file, skipped sections included; exactly nMaxGroups groups are still
    // accepted.
    if (++m_groups > m_limits.nMaxGroups)
      throw CDxfException(m_name, m_line, "더 적은 그룹", "너무 많은 그룹");
    CDxfGroup g;
    g.nCode = code;
    g.nLine = codeLineNo;
    switch (KindOfCode(code))
    {
    case ValueKind::Real:
      if (!IsReal(Trim(valueLine)))
        throw CDxfException(m_name, m_line, "실수 값", Quoted(valueLine), std::string(valueLine));
      g.strValue = CString(std::string(Trim(valueLine)));
      break;
    case ValueKind::Integer:
      if (!IsInteger(Trim(valueLine)))
        throw CDxfException(m_name, m_line, "정수 값", Quoted(valueLine), std::string(valueLine));
      g.strValue = CString(std::string(Trim(valueLine)));
      break;
    case ValueKind::Text:
    default:
    {
      std::string_view v = valueLine;
      while (!v.empty() && v.back() == '\r')
        v.remove_suffix(1);
      // Type names and keywords (code 0, 2, 8...) are compared without surrounding blanks.
      g.strValue = CString(std::string(code == 0 || code == 2 || code == 9 ? Trim(v) : v));
      break;
    }
    }
    return g;
  }

  // Puts a group back; the next Next returns it.
  void PushBack(CDxfGroup g) { m_peek = std::move(g); }

  int GetLine() const { return m_line; }
  const CString& GetName() const { return m_name; }

private:
  // Gives the next line without its '\n' but with a '\r' if there is one; callers strip that.
  // Returns FALSE at the end of the data.
  BOOL NextLine(std::string_view& line)
  {
    if (m_pos >= m_bytes.size())
      return FALSE;
    std::size_t end = m_bytes.find('\n', m_pos);
    // The last line may lack its line end. If it has one, m_pos lands on the size and no extra
    // empty line is reported.
    if (end == std::string_view::npos)
      end = m_bytes.size();
    line = m_bytes.substr(m_pos, end - m_pos);
    m_pos = end + 1;
    ++m_line;
    // The '\r' of a CRLF file counts towards the limit.
    if (line.size() > m_limits.nMaxLineBytes)
      throw CDxfException(m_name, m_line, "짧은 줄", "너무 긴 줄", std::string(line));
    return TRUE;
  }

  std::string_view m_bytes;
  CString m_name;
  const CDxfReadLimits& m_limits;
  std::size_t m_pos = 0;
  int m_line = 0;
  std::size_t m_groups = 0;
  // Holds one group at most; a second PushBack before a Next would replace the first.
  std::optional<CDxfGroup> m_peek;
};

// Reads the groups of one record after its (0, type) group, up to the next code 0.
CDxfEntity ReadRecord(CDxfTokenizer& tok, const CDxfGroup& start)
{
  CDxfEntity e;
  e.m_strType = start.strValue;
  e.m_nLine = start.nLine;
  while (std::optional<CDxfGroup> g = tok.Next())
  {
    if (g->nCode == 0)
    {
      // This code 0 starts the following record, so the caller must find it as its next group.
      tok.PushBack(std::move(*g));
      break;
    }
    e.m_groups.push_back(std::move(*g));
  }
  return e;
}

// Never returns, which lets ReadEntities end with this call although it has a result type.
[[noreturn]] void ThrowEndInSection(CDxfTokenizer& tok)
{
  throw CDxfException(tok.GetName(), tok.GetLine(), "ENDSEC", "파일의 끝");
}

// Reads entities up to the record that ends the list (ENDSEC, or ENDBLK inside a block), collecting
// the VERTEX records of each POLYLINE into it. Returns the ending record's type.
CString ReadEntities(CDxfTokenizer& tok, std::vector<CDxfEntity>& out, BOOL bInBlock)
{
  // The POLYLINE that takes the coming VERTEX records. It points into out, whose growth can move
  // the elements, so it is set anew after each push_back and nothing is added to out while it is
  // in use.
  CDxfEntity* pPolyline = nullptr;
  while (std::optional<CDxfGroup> g = tok.Next())
  {
    if (g->nCode != 0)
      continue; // groups before the first record of a list carry nothing for us
    if (g->strValue == "ENDSEC" || (bInBlock && g->strValue == "ENDBLK"))
    {
      // Consumes the groups that belong to the ending record itself, such as the layer of an
      // ENDBLK, so that the caller continues at the next code 0.
      ReadRecord(tok, *g);
      return g->strValue;
    }
    CDxfEntity e = ReadRecord(tok, *g);
    if (e.m_strType == "VERTEX")
    {
      // A VERTEX with no open POLYLINE is dropped.
      if (pPolyline)
        pPolyline->m_vertices.push_back(std::move(e));
      continue;
    }
    if (e.m_strType == "SEQEND")
    {
      pPolyline = nullptr;
      continue;
    }
    out.push_back(std::move(e));
    // Any other entity also closes an open POLYLINE, even where SEQEND is absent.
    pPolyline = out.back().m_strType == "POLYLINE" ? &out.back() : nullptr;
  }
  ThrowEndInSection(tok);
}

// Collects the header variables: a code 9 group names one, and the groups after it are its values,
// up to the next code 9.
void ReadHeader(CDxfTokenizer& tok, CDxfDocument& doc)
{
  std::vector<CDxfGroup>* pVar = nullptr;
  while (std::optional<CDxfGroup> g = tok.Next())
  {
    if (g->nCode == 0 && g->strValue == "ENDSEC")
      return;
    if (g->nCode == 9)
      pVar = &doc.m_header[g->strValue.str()];
    else if (pVar)
      pVar->push_back(std::move(*g));
  }
  ThrowEndInSection(tok);
}

// Collects the layer names, in file order. The name of the current table is remembered, so LAYER
// records count only inside the LAYER table.
void ReadTables(CDxfTokenizer& tok, CDxfDocument& doc)
{
  CString table;
  while (std::optional<CDxfGroup> g = tok.Next())
  {
    if (g->nCode != 0)
      continue;
    if (g->strValue == "ENDSEC")
      return;
    const CDxfEntity record = ReadRecord(tok, *g);
    if (record.m_strType == "TABLE")
      table = record.GetString(2);
    else if (record.m_strType == "ENDTAB")
      table.Empty();
    else if (table == "LAYER" && record.m_strType == "LAYER")
      doc.m_layers.push_back(record.GetString(2));
  }
  ThrowEndInSection(tok);
}

// Reads each BLOCK record and then its entities, stored under the block's name from code 2. Two
// blocks of the same name share one list.
void ReadBlocks(CDxfTokenizer& tok, CDxfDocument& doc)
{
  while (std::optional<CDxfGroup> g = tok.Next())
  {
    if (g->nCode != 0)
      continue;
    if (g->strValue == "ENDSEC")
      return;
    const CDxfEntity block = ReadRecord(tok, *g);
    if (block.m_strType != "BLOCK")
      continue;
    std::vector<CDxfEntity>& entities = doc.m_blocks[block.GetString(2).str()];
    // A block that lacks its ENDBLK stops at the section's ENDSEC. That group is then already
    // consumed, and reading on would look for a second one.
    if (ReadEntities(tok, entities, TRUE) == "ENDSEC")
      return;
  }
  ThrowEndInSection(tok);
}

// The groups are still tokenized, so a bad number or an overlong line in an unused section also
// refuses the file.
void SkipSection(CDxfTokenizer& tok)
{
  while (std::optional<CDxfGroup> g = tok.Next())
    if (g->nCode == 0 && g->strValue == "ENDSEC")
      return;
  ThrowEndInSection(tok);
}

// Converts CP949 texts to UTF-8 in place, going down into the vertices of polylines.
void ConvertTexts(std::vector<CDxfEntity>& list)
{
  for (CDxfEntity& e : list)
  {
    // The type is a separate copy of the code 0 value, so converting the groups does not reach it.
    e.m_strType = CString(Cp949ToUtf8(e.m_strType.str()));
    for (CDxfGroup& g : e.m_groups)
      if (KindOfCode(g.nCode) == ValueKind::Text)
        g.strValue = CString(Cp949ToUtf8(g.strValue.str()));
    ConvertTexts(e.m_vertices);
  }
}

void CheckFileKind(std::string_view bytes, const CString& name)
{
  // The substr calls start at 0, so they are valid on an empty or very short file as well.
  if (bytes.substr(0, 18) == "AutoCAD Binary DXF")
    throw CDxfException(name, 0, "ASCII DXF 파일", "이진 DXF 파일");
  // DWG files start with their version ("AC1015") and are binary.
  if (bytes.size() >= 6 && bytes.substr(0, 4) == "AC10" &&
      bytes.substr(0, 128).find('\0') != std::string_view::npos)
    throw CDxfException(name, 0, "DXF 파일", "DWG 파일 (DXF 형식으로 저장한 파일을 가져오십시오)");
}

} // namespace

CDxfDocument ReadDxfBytes(std::string_view bytes, const CString& strName, const CDxfReadLimits& limits)
{
  if (bytes.size() > limits.nMaxFileBytes)
  {
    CString expected, found;
    expected.Format("%lld 바이트 이하의 파일", static_cast<LONGLONG>(limits.nMaxFileBytes));
    found.Format("%lld 바이트", static_cast<LONGLONG>(bytes.size()));
    throw CDxfException(strName, 0, expected, found);
  }
  CheckFileKind(bytes, strName);
  // Skips a UTF-8 byte order mark, which would otherwise make the first group code fail the
  // integer check.
  if (bytes.substr(0, 3) == "\xEF\xBB\xBF")
    bytes.remove_prefix(3);

  CDxfDocument doc;
  CDxfTokenizer tok(bytes, strName, limits);
  // Set by the first section; a file that holds only comments or just EOF is refused below.
  BOOL any = FALSE;
  while (std::optional<CDxfGroup> g = tok.Next())
  {
    if (g->nCode == 999)
      continue; // comment
    // Whatever follows EOF is not read. Data that stops after a complete section without EOF is
    // accepted too.
    if (g->nCode == 0 && g->strValue == "EOF")
      break;
    if (g->nCode != 0 || g->strValue != "SECTION")
    {
      CString found;
      found.Format("%d / %s", g->nCode, Quoted(g->strValue.str()));
      throw CDxfException(strName, g->nLine, "SECTION 또는 EOF", found);
    }
    // The section name must be the very next group; not even a 999 comment may come between.
    std::optional<CDxfGroup> name = tok.Next();
    if (!name || name->nCode != 2)
      throw CDxfException(strName, tok.GetLine(), "구역 이름(코드 2)",
                          name ? Quoted(name->strValue.str()) : "파일의 끝");
    any = TRUE;
    if (name->strValue == "HEADER")
      ReadHeader(tok, doc);
    else if (name->strValue == "TABLES")
      ReadTables(tok, doc);
    else if (name->strValue == "BLOCKS")
      ReadBlocks(tok, doc);
    else if (name->strValue == "ENTITIES")
      ReadEntities(tok, doc.m_entities, FALSE);
    else
      SkipSection(tok);
  }
  if (!any)
    throw CDxfException(strName, tok.GetLine(), "DXF 구역(SECTION)", "빈 파일");

  // AutoCAD 2007 (AC1021) and later write UTF-8; older files write the drawing's code page.
  const CString version = doc.GetHeaderString("$ACADVER");
  // The versions compare as text, which works because they have equal length: "AC1015" comes
  // before "AC1021" and is converted, "AC1027" is not.
  if (version.Compare("AC1021") < 0)
  {
    ConvertTexts(doc.m_entities);
    for (auto& block : doc.m_blocks)
      ConvertTexts(block.second);
    for (CString& layer : doc.m_layers)
      layer = CString(Cp949ToUtf8(layer.str()));
  }
  return doc;
}

CDxfDocument ReadDxfFile(const CString& strPath, const CDxfReadLimits& limits)
{
  CFile file(strPath, CFile::modeRead | CFile::typeBinary);
  // The length is checked before the buffer is allocated, so an oversized file costs no memory.
  const ULONGLONG length = file.GetLength();
  if (length > limits.nMaxFileBytes)
  {
    CString expected, found;
    expected.Format("%lld 바이트 이하의 파일", static_cast<LONGLONG>(limits.nMaxFileBytes));
    found.Format("%lld 바이트", static_cast<LONGLONG>(length));
    throw CDxfException(strPath, 0, expected, found);
  }
  std::string bytes(static_cast<std::size_t>(length), '\0');
  std::size_t got = 0;
  while (got < bytes.size())
  {
    // Reads at most 1 MiB at a time, and goes on from wherever a shorter read stopped.
    const UINT n =
        file.Read(bytes.data() + got, static_cast<UINT>(std::min<std::size_t>(bytes.size() - got, 1u << 20)));
    if (n == 0)
      break;
    got += n;
  }
  // If the file gave fewer bytes than its length promised, the zero filling at the end is cut off.
  bytes.resize(got);
  return ReadDxfBytes(bytes, strPath, limits);
}
