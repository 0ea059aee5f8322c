// The fifteen grid layouts of the material catalogue page and the display of stored numbers.
#include "ProjectSetup/MaterialDbLayouts.h"

#include "Numbers.h"
#include "Root/KsarDataStd.h"

#include <array>
#include <initializer_list>

namespace
{
using Conv = MaterialDbConversion;

// A column with the same header texts in both unit systems.
MaterialDbColumn Col(int nWidth, const char* r0, const char* r1 = "", const char* r2 = "")
{
  // The SI texts start as copies of the gravitational ones, so Conv3 has to replace only the rows
  // whose unit differs. Rows left out stay empty.
  MaterialDbColumn c;
  c.nWidth = nWidth;
  const char* rows[3] = {r0, r1, r2};
  for (int i = 0; i < 3; ++i)
    c.strHeader[i] = c.strHeaderSI[i] = rows[i];
  return c;
}

// A converted column; siRow0.. give the SI header texts of the rows that differ (nullptr keeps the
// gravitational text).
MaterialDbColumn Conv3(MaterialDbColumn c, Conv conversion, int nDecimals, const char* si0,
                       const char* si1 = nullptr, const char* si2 = nullptr)
{
  // The column is taken by value, so a caller can pass an element of its own list and assign the
  // result back to it. Only nullptr keeps a header text; an empty string would blank the SI one.
  c.conversion = conversion;
  c.nDecimals = nDecimals;
  const char* si[3] = {si0, si1, si2};
  for (int i = 0; i < 3; ++i)
    if (si[i])
      c.strHeaderSI[i] = si[i];
  return c;
}

// Only the height of header row 1 is a parameter; rows 0 and 2 keep the default of 20 unless the
// caller changes them afterwards, as Pipe does.
MaterialDbLayout Layout(const char* table, int headerRows, int frozen, std::vector<MaterialDbColumn> columns,
                        int row1Height = 20)
{
  MaterialDbLayout l;
  l.pszTable = table;
  l.nHeaderRows = headerRows;
  l.nFrozenColumns = frozen;
  l.nHeaderHeight[1] = row1Height;
  l.columns = std::move(columns);
  return l;
}

// The rolled shapes: index, nominal size, the dimensions under "표준단면치수(mm)", then A, W and the
// three property pairs.
MaterialDbLayout RolledShape(const char* table, std::initializer_list<const char*> dims, Conv weight,
                             int nWeightDecimals)
{
  // Width 0 hides the index but keeps its place, so the column numbers run parallel to the fields
  // that MakeSectionRecord writes. With four dimensions this gives 2 + 4 + 8 = 14 columns, with
  // five it gives 15. Adding or moving a column here means doing the same in that record.
  std::vector<MaterialDbColumn> c = {Col(0, "Index\n", "Index\n"), Col(130, "공칭치수\n", "공칭치수\n")};
  int n = 0;
  // The first dimension is a combined text such as H×B and gets 70 pixels; the single numbers
  // after it get 45.
  for (const char* dim : dims)
    c.push_back(Col(n++ == 0 ? 70 : 45, "표준단면치수(mm)", dim));
  c.push_back(Col(100, "단면적(cm^2)", "A"));
  c.push_back(Conv3(Col(100, "단위무게(kg/m)", "W"), weight, nWeightDecimals, "단위무게(N/m)"));
  for (const char* pair : {"Ix", "Iy"})
    c.push_back(Col(70, "단면2차모멘트(cm^4)", pair));
  for (const char* pair : {"ix", "iy"})
    c.push_back(Col(70, "단면2차반경(cm)", pair));
  for (const char* pair : {"Sx", "Sy"})
    c.push_back(Col(70, "단면계수(cm^3)", pair));
  return Layout(table, 2, 0, std::move(c));
}

MaterialDbLayout Pipe(const char* table)
{
  // Nine columns in the order of the pipe record, where the section modulus comes before the
  // radius of gyration; the rolled shapes have the radius first.
  MaterialDbLayout l = Layout(
      table, 1, 0,
      {Col(0, "Index"), Col(130, "공칭치수"), Col(100, "외경\n(mm)"), Col(100, "두께\n(mm)"),
       Col(100, "단면적\n(cm^2)"), Conv3(Col(120, "단위무게(kg/m)"), Conv::Weight, 3, "단위무게(N/m)"),
       Col(120, "단면2차모멘트\n(cm^4)"), Col(120, "단면계수\n(cm^3)"), Col(120, "단면2차반경\n(cm)")});
  // The single header row holds two-line texts, so it gets twice the default height.
  l.nHeaderHeight[0] = 40;
  return l;
}

// Both header rows carry the same text.
MaterialDbColumn Same(int nWidth, const char* text)
{
  return Col(nWidth, text, text);
}

MaterialDbLayout PsSteel()
{
  // The forces given in kg use the Weight conversion as well, since they change with the same
  // factor as the weights. The SI text is passed twice because both header rows carry it.
  return Layout(
      "PSSteelwire", 2, 4,
      {Same(0, "Index\n"), Same(100, "구분\n"), Same(120, "관련규격\n"), Same(130, "기 호\n"),
       Same(100, "호 칭 명\n"),
       Conv3(Same(80, "0.2%연구\n연신율에\n대한하중(kg)\n"), Conv::Weight, 3,
             "0.2%연구\n연신율에\n대한하중(N)\n", "0.2%연구\n연신율에\n대한하중(N)\n"),
       Conv3(Same(80, "인장하중(kg)\n"), Conv::Weight, 3, "인장하중(N)\n", "인장하중(N)\n"),
       Same(80, "연신율(%)\n"), Same(80, "릴렉세이션율\n Normal(%)"), Same(80, "릴렉세이션율\n Low(%)"),
       Same(80, "공칭단면적\n(㎟)"),
       Conv3(Same(80, "단위무게\n(kg/mm)"), Conv::Weight, 3, "단위무게\n(N/mm)", "단위무게\n(N/mm)")});
}

MaterialDbColumn Three(int nWidth, const char* text)
{
  return Col(nWidth, text, text, text);
}

// A pair of columns "Per Pile" and "Per Wall Width" under one group text.
void PerPileAndWall(std::vector<MaterialDbColumn>& c, const char* group, const char* unitPile,
                    const char* unitWall)
{
  c.push_back(Col(70, group, "Per Pile", unitPile));
  c.push_back(Col(70, group, "Per Wall\n Width", unitWall));
}

MaterialDbLayout SheetPileU()
{
  // These six columns take positions 0 to 5, which fixes where the pairs appended below land.
  std::vector<MaterialDbColumn> c = {Three(0, "Index\n"),
                                     Three(100, "Section\nType"),
                                     Three(120, "공칭치수\n"),
                                     Col(70, "표준단면치수", "B", "mm "),
                                     Col(70, "표준단면치수", "H", " mm"),
                                     Col(70, "표준단면치수", "t", "mm  ")};
  PerPileAndWall(c, "단면적", "㎠", "㎠/m");
  PerPileAndWall(c, "단면무게", "kg/m", "kg/㎡");
  // The area pair took 6 and 7, so the weights are 8 and 9. A column added before them shifts
  // these two numbers. Only the unit in the third header row changes for SI.
  c[8] = Conv3(c[8], Conv::Weight, 3, nullptr, nullptr, "N/m");
  c[9] = Conv3(c[9], Conv::Weight, 3, nullptr, nullptr, "N/㎡");
  PerPileAndWall(c, "단면2차모멘트", "cm^4", "Cm^4/m");
  PerPileAndWall(c, "단면계수", "㎤", "㎤/m");
  return Layout("SheetPile", 3, 2, std::move(c), 30);
}

// The box types: the hidden index and pile references, the section type columns, the three section
// values per metre, the six weights by length ratio and the hidden title.
MaterialDbLayout SheetPileBox(const char* table, int frozen, std::initializer_list<const char*> types,
                              BOOL bDimensions)
{
  // The frozen count passed in includes these three hidden columns: 5 stands for them plus the
  // types A and B, 4 for them plus the one column "A,B".
  std::vector<MaterialDbColumn> c = {Three(0, "Index\n"), Three(0, "LEFT\n"), Three(0, "RIGHT\n")};
  for (const char* type : types)
    c.push_back(Col(100, "Section\nType", "Section\nType", type));
  if (bDimensions)
  {
    c.push_back(Col(70, "표준단면치수", "H", "mm "));
    c.push_back(Col(70, "표준단면치수", "W", " mm"));
  }
  c.push_back(Col(70, "단면적", "단면적", "㎠/m"));
  c.push_back(Col(90, "단면2차모멘트", "단면2차모멘트", "Cm^4/m"));
  c.push_back(Col(70, "단면계수", "단면계수", "㎤/m"));
  const char* group = "벽폭 1m당의 단위중량(kg/㎥/m)\n길이비(B/A×100%)";
  const char* groupSI = "벽폭 1m당의 단위중량(N/㎥/m)\n길이비(B/A×100%)";
  // The group text fills header rows 0 and 1 and is the part with the unit, so two SI texts are
  // given and the ratio in row 2 is kept.
  for (const char* ratio : {"100%", "90%", "80%", "70%", "60%", "50%"})
    c.push_back(Conv3(Col(70, group, group, ratio), Conv::Weight, 3, groupSI, groupSI));
  c.push_back(Three(0, "Title\n"));
  return Layout(table, 3, frozen, std::move(c), 30);
}

MaterialDbLayout Bolt()
{
  // Fixes what the weight and force columns share: the same text in both header rows, the Weight
  // conversion and three decimals. The shear stress column is written out because it needs the
  // stress conversion.
  const auto weight = [](int nWidth, const char* kg, const char* si)
  { return Conv3(Same(nWidth, kg), Conv::Weight, 3, si, si); };
  return Layout(
      "Bolt", 2, 3,
      {Same(0, "Index\n"), Same(100, "규격\n"), Same(120, "강재기호\n"),
       weight(120, "허용력\n1볼트마찰면\n(kg)", "허용력\n1볼트마찰면\n(N)"), Same(80, "허용력\n계수"),
       Conv3(Same(80, "허용전단\n응력\n(kgf/㎠)"), Conv::ShearStress, 3, "허용전단\n응력\n(Mpa)",
             "허용전단\n응력\n(Mpa)"),
       Same(80, "허용전단\n응력계수"), Same(80, "최소중심\n간격\n(mm)"), Same(80, "최대중심\n간격\n(mm)"),
       Same(80, "전단면\n최소연단거리\n(mm)"), Same(100, "압연면\n최소연단거리\n(mm)"),
       Same(100, "볼트+너트\n(mm)"), Same(80, "볼트+볼트\n(mm)"), Same(80, "너트+너트\n(mm)"),
       weight(80, "기본\n(kg)", "기본\n(N)"), weight(80, "길이당질령\n(kg/mm)", "길이당질령\n(N/mm)"),
       weight(80, "너트\n(kg)", "너트\n(N)"), weight(80, "와셔\n(kg)", "와셔\n(N)")});
}

MaterialDbLayout TieRod()
{
  // Unlike in the bolt table, the decimals vary by column: two for the weights and the breaking
  // load, one for the yield and allowable loads.
  const auto weight = [](MaterialDbColumn c, int nDecimals, const char* si0, const char* si1)
  { return Conv3(std::move(c), Conv::Weight, nDecimals, si0, si1); };
  std::vector<MaterialDbColumn> c = {
      Same(0, "Index\n"),
      Same(50, "명칭\n"),
      Same(70, "구 성(mm)\n"),
      Same(80, "공칭경(mm)\n"),
      Same(70, "단면적(㎟)\n"),
      weight(Same(100, "단위중량\n(kg/m)\n(PC강연선)"), 2, "단위중량\n(N/m)\n(PC강연선)",
             "단위중량\n(N/m)\n(PC강연선)"),
      weight(Same(100, "케이블중량\n(kg/m)\n(PC강연선+P.E)"), 2, "케이블중량\n(N/m)\n(PC강연선+P.E)",
             "케이블중량\n(N/m)\n(PC강연선+P.E)"),
      weight(Same(80, "극한인장하중\n(Tu)\nton"), 2, "극한인장하중\n(Tu)\nkN", "극한인장하중\n(Tu)\nkN"),
      weight(Same(80, "항복점하중\n(Ty)\nton"), 1, "항복점하중\n(Ty)\nkN", "항복점하중\n(Ty)\nkN")};
  // These headers name a share of Tu and no unit, so nullptr keeps them in both systems while the
  // numbers below are still converted.
  for (const char* allowed :
       {"항만\n(Tu/3.8)", "지진시\n(Tu/2.5)", "육상<영구>\n(0.60Tu)", "육상<가설>\n(0.65Tu)"})
    c.push_back(weight(Col(80, "허용하중", allowed), 1, nullptr, nullptr));
  // Seven unconverted columns close the table: 9 + 4 + 7 = 20, matching the twenty fields of
  // MakeTieCableRecord in number and order.
  for (MaterialDbColumn col : {Same(100, "폴리에틸렌\n피복두께"), Same(150, "BEARING PLATE\n(PL-a×b×t)"),
                               Same(50, "c\n"), Same(50, "d\n"), Same(150, "띠장재\n(CHANNEL)"),
                               Same(150, "BEARING PLATE\n(PL-b'×a'×t)"), Same(150, "띠장재\n(H-BEAM)")})
    c.push_back(std::move(col));
  return Layout("TieRod", 2, 1, std::move(c), 30);
}

// In the order of the categories and sub-kinds: 8 steel shapes, PS steel, 4 sheet piles, bolts,
// tie cables.
const std::vector<MaterialDbLayout>& Layouts()
{
  // Built on the first call and never changed, so the pointers FindMaterialDbLayout hands out stay
  // valid. The positions matter: kFirstLayout counts on shapes at 0 to 7, PS steel at 8, sheet
  // piles at 9 to 12, bolts at 13 and tie cables at 14.
  static const std::vector<MaterialDbLayout> layouts = {
      RolledShape("HSteel", {"H×B", "t1", "t2", "r"}, Conv::Weight, 3),
      RolledShape("HSteelPile", {"H×B", "t1", "t2", "r"}, Conv::Weight, 3),
      RolledShape("ISteel", {"H×B", "t1", "t2", "r1", "r2"}, Conv::Weight, 3),
      RolledShape("EqualAngles", {"A×B", "t", "r1", "r2"}, Conv::EqualAngle, 1),
      RolledShape("UnequalAngles", {"A×B", "t", "r1", "r2"}, Conv::Weight, 3),
      RolledShape("Channels", {"H×B", "t1", "t2", "r1", "r2"}, Conv::Weight, 3),
      Pipe("SteelPile"),
      Pipe("HighSteelPile"),
      PsSteel(),
      SheetPileU(),
      SheetPileBox("SheetPile_AllBoxType", 5, {"A", "B"}, TRUE),
      SheetPileBox("SheetPile_AlternateBoxType", 5, {"A", "B"}, FALSE),
      SheetPileBox("SheetPile_AlternateDoubleBoxTyp", 4, {"A,B"}, FALSE),
      Bolt(),
      TieRod(),
  };
  return layouts;
}

constexpr std::array<int, 5> kFirstLayout = {0, 8, 9, 13, 14};
// A zero means that the category has one layout and no sub-kinds, not that it has no layout.
constexpr std::array<int, 5> kSubKinds = {8, 0, 4, 0, 0};
} // namespace

// Returns a reference, so the text for a cell out of range is a static that outlives the call. Row
// 2 is accepted in a layout with fewer header rows too and gives whatever text the column holds
// there.
const CString& MaterialDbLayout::Header(int nRow, int nCol, BOOL bSI) const
{
  static const CString empty;
  if (nRow < 0 || nRow > 2 || nCol < 0 || nCol >= static_cast<int>(columns.size()))
    return empty;
  const MaterialDbColumn& c = columns[static_cast<std::size_t>(nCol)];
  return bSI ? c.strHeaderSI[nRow] : c.strHeader[nRow];
}

int GetMaterialDbSubKindCount(int nCategory)
{
  return nCategory >= 0 && nCategory < 5 ? kSubKinds[static_cast<std::size_t>(nCategory)] : 0;
}

const MaterialDbLayout* FindMaterialDbLayout(int nCategory, int nSubKind)
{
  if (nCategory < 0 || nCategory >= 5)
    return nullptr;
  const int nCount = GetMaterialDbSubKindCount(nCategory);
  // The sub-kind is checked only where the category has some; otherwise every value is accepted
  // and ignored.
  if (nCount > 0 && (nSubKind < 0 || nSubKind >= nCount))
    return nullptr;
  // Category 2 with sub-kind 3 gives 9 + 3 = 12, the double box type; category 4 gives 14 whatever
  // the sub-kind.
  const int nIndex = kFirstLayout[static_cast<std::size_t>(nCategory)] + (nCount > 0 ? nSubKind : 0);
  return &Layouts()[static_cast<std::size_t>(nIndex)];
}

CString MaterialDbShownText(const CKsarDataStd& data, const MaterialDbColumn& column,
                            const CString& strStored)
{
  // The empty text has to be caught here, because it would otherwise be read as 0 and shown as
  // "0.000".
  if (column.conversion == MaterialDbConversion::None || strStored.IsEmpty())
    return strStored;
  const double dStored = _ttof(strStored.GetString());
  double dShown = dStored;
  switch (column.conversion)
  {
  case MaterialDbConversion::Weight:
    dShown = data.GetValueUnitKg(dStored);
    break;
  case MaterialDbConversion::EqualAngle:
    // A stored 1.5 shows as "15.0" in SI and as "1.5" otherwise, with the one decimal of that
    // table.
    dShown = data.IsSI() ? dStored * 10.0 : dStored;
    break;
  case MaterialDbConversion::ShearStress:
    dShown = data.GetValueUnitKg_Cm2(dStored);
    break;
  case MaterialDbConversion::None:
    break;
  }
  CString strShown;
  // The star takes the precision from the column, so 12.5 with three decimals becomes "12.500".
  strShown.Format("%.*f", column.nDecimals, dShown);
  return strShown;
}
