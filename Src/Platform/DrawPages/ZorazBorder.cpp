// The code border A1 and the ".dgk" border file.
#include "ZorazBorder.h"

#include "DxfCanvasReader.h"
#include "DxfWriter.h"
#include "Exceptions.h"
#include "Skedra/Skedra.h"

#include <iterator>

namespace
{

constexpr double kSheetWidth = kZorazSheetWidth;
constexpr double kSheetHeight = kZorazSheetHeight;
constexpr double kFrameLeft = kZorazFrameLeft;
constexpr double kFrameMargin = kZorazFrameMargin;
// The title block at the lower right: nine rows of 10 mm, labels in the first 30 mm.
constexpr double kBlockWidth = kZorazTitleBlockWidth;
constexpr double kRowHeight = 10.0;
constexpr double kLabelWidth = 30.0;

struct Row
{
  const char* pszLabel;
  const char* pszTag;
  const char* pszPrompt;
  double dTextHeight;
};

// Rows from the bottom up; row 0 holds the drawing number and the scale side by side.
// clang-format off
constexpr Row kRows[] = {
  {"도면번호", kZorazTagNumber,      "도면번호",   3.5},
  {"도 면 명", kZorazTagTitle,       "도면명",     5.0},
  {"사 업 명", kZorazTagExtended[0], "사업명",     3.5},
  {"구    간", kZorazTagExtended[1], "가시설",     3.5},
  {"설 계 사", kZorazTagExtended[2], "설계사",     3.5},
  {"시 공 사", kZorazTagExtended[3], "시공사",     3.5},
  {"현 장 명", kZorazTagExtended[4], "현장명",     3.5},
  {"비    고", kZorazTagExtended[5], "비고",       3.5},
};
// The editable texts: the top row, five cells.
constexpr Row kSignCells[] = {
  {"설  계", "DESIGNED", "설계", 3.0},
  {"작  도", "DRAWN",    "작도", 3.0},
  {"검  토", "CHECKED",  "검토", 3.0},
  {"승  인", "APPROVED", "승인", 3.0},
  {"일  자", "DATE",     "일자", 3.0},
};
// clang-format on
static_assert((std::size(kRows) + 1) * kRowHeight == kZorazTitleBlockHeight,
              "the title block's rows fill its height");

CSkedraAttributeDef MakeAttribute(const char* tag, const char* prompt, const CDPoint& p, double height)
{
  CSkedraAttributeDef def;
  def.strTag = tag;
  def.strPrompt = prompt;
  def.p = p;
  def.dHeight = height;
  def.nAlignH = 1;
  def.nAlignV = 2;
  def.attr.strLayer = "0";
  def.attr.nColour = kSkedraColourByBlock;
  return def;
}

CSkText MakeLabel(const char* text, const CDPoint& p, double height)
{
  CSkText label;
  label.p = p;
  label.strText = text;
  label.dHeight = height;
  label.nAlignH = 1;
  label.nAlignV = 2;
  return label;
}

} // namespace

bool IsZorazReservedTag(const CString& tag)
{
  if (tag.CompareNoCase(kZorazTagNumber) == 0 || tag.CompareNoCase(kZorazTagTitle) == 0 ||
      tag.CompareNoCase(kZorazTagScale) == 0)
    return true;
  for (const char* ext : kZorazTagExtended)
    if (tag.CompareNoCase(ext) == 0)
      return true;
  return false;
}

CSkedraBlockDef MakeCodeBorderA1()
{
  CSkedra content;
  CSkedraLook look;
  look.strLayer = "0";
  look.nColour = kSkedraColourByBlock;
  content.SetLook(look);
  // The sheet edge: the extent of the border.
  content.Rectangle(0.0, 0.0, kSheetWidth, kSheetHeight);

  CSkedraLook frameLook = look;
  frameLook.strLayer = kZorazFrameLayer;
  frameLook.dLineWeight = 0.5;
  content.SetLook(frameLook);
  const double right = kSheetWidth - kFrameMargin;
  const double top = kSheetHeight - kFrameMargin;
  content.Rectangle(kFrameLeft, kFrameMargin, right, top);
  content.SetLook(look);

  std::vector<CSkedraAttributeDef> attributes;
  const double x0 = right - kBlockWidth;
  const double y0 = kFrameMargin;
  const int rows = static_cast<int>(std::size(kRows)) + 1;
  content.Rectangle(x0, y0, right, y0 + rows * kRowHeight);
  for (int i = 1; i < rows; ++i)
    content.LineTo(x0, y0 + i * kRowHeight, right, y0 + i * kRowHeight);

  for (int i = 0; i < static_cast<int>(std::size(kRows)); ++i)
  {
    const Row& row = kRows[i];
    const double y = y0 + i * kRowHeight;
    const double midY = y + kRowHeight / 2.0;
    content.LineTo(x0 + kLabelWidth, y, x0 + kLabelWidth, y + kRowHeight);
    content.AddEntity(CSkedraEntity(CSkedraAttr(), MakeLabel(row.pszLabel, CDPoint(x0 + kLabelWidth / 2.0, midY), 2.5)));
    if (i == 0)
    {
      // Drawing number and scale share the bottom row.
      const double split = x0 + kLabelWidth + 80.0;
      content.LineTo(split, y, split, y + kRowHeight);
      content.LineTo(split + 20.0, y, split + 20.0, y + kRowHeight);
      content.AddEntity(CSkedraEntity(CSkedraAttr(), MakeLabel("축  척", CDPoint(split + 10.0, midY), 2.5)));
      attributes.push_back(MakeAttribute(row.pszTag, row.pszPrompt, CDPoint(x0 + kLabelWidth + 40.0, midY), row.dTextHeight));
      attributes.push_back(MakeAttribute(kZorazTagScale, "축척", CDPoint((split + 20.0 + right) / 2.0, midY), 3.5));
      continue;
    }
    attributes.push_back(MakeAttribute(row.pszTag, row.pszPrompt,
                                       CDPoint((x0 + kLabelWidth + right) / 2.0, midY), row.dTextHeight));
  }

  // The top row: five cells, the label in the upper third, the text below it.
  const double y = y0 + (rows - 1) * kRowHeight;
  const double cell = kBlockWidth / static_cast<double>(std::size(kSignCells));
  for (int i = 0; i < static_cast<int>(std::size(kSignCells)); ++i)
  {
    const double x = x0 + i * cell;
    if (i > 0)
      content.LineTo(x, y, x, y + kRowHeight);
    content.AddEntity(CSkedraEntity(CSkedraAttr(), MakeLabel(kSignCells[i].pszLabel, CDPoint(x + cell / 2.0, y + 7.5), 2.0)));
    attributes.push_back(MakeAttribute(kSignCells[i].pszTag, kSignCells[i].pszPrompt, CDPoint(x + cell / 2.0, y + 3.5),
                                       kSignCells[i].dTextHeight));
  }

  CSkedraBlockDef def;
  def.strName = "ZORAZ_A1";
  def.base = CDPoint(0.0, 0.0);
  def.entities = content.GetEntities();
  def.attributes = std::move(attributes);
  return def;
}

void WriteBorderFile(const CSkedraBlockDef& border, const CString& path)
{
  CSkedra canvas;
  canvas.AddBlock(border);
  canvas.InsertBlock(border.strName, CDPoint(0.0, 0.0));
  DxfWrite(canvas, path);
}

BOOL ReadBorderFile(const CString& path, CSkedraBlockDef& border, CString& error)
{
  try
  {
    const CSkedra canvas = DxfRead(path);
    const CSkedraBlockTable& blocks = canvas.GetBlocks();
    for (int i = 0; i < blocks.GetCount(); ++i)
    {
      const CSkedraBlockDef& def = blocks.GetAt(i);
      if (def.IsXref())
        continue;
      for (const CSkedraEntity& e : def.entities)
        if (e.GetLayerName().CompareNoCase(kZorazFrameLayer) == 0)
        {
          border = def;
          return TRUE;
        }
    }
    error.Format("%s: no border block with a frame on the layer %s", path.GetString(), kZorazFrameLayer);
  }
  catch (const std::exception& e)
  {
    error = e.what();
  }
  return FALSE;
}
