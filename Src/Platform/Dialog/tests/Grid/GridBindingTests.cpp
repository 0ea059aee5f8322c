// Bound grid cells: the text each kind of binding shows, which entries are refused, and what is
// written back (only the cells whose text changed).
#include "Grid/GridBindings.h"

#include "Rebar/RebarTables.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
// The model of one case: a value of every bindable type.
struct CModel
{
  // A case's init sets only the member that case binds; the others stay zero or empty.
  double d = 0;
  LONG l = 0;
  int i = 0;
  CString s;
};

// One row of the table. The steps run in the order of use: init fills the model, bind attaches the
// cell, the shown text is checked, typed replaces it, and stored judges the model after the
// write-back.
struct BindingCase
{
  const char* name;
  // Runs before bind and before the first Show, so the value set here is the one the cell displays
  // and the one a refusal must leave in place.
  std::function<void(CModel&)> init;
  // Binds cell (0, 0) of the cells to the model.
  std::function<void(CGridCells&, CGridBindings&, CModel&)> bind;
  // Also the text expected after a refusal, because the cell then goes back to what it displayed
  // before.
  const char* shown;   // the text UpdateData(FALSE) shows
  const char* typed;   // the text then entered
  // Must point to a text, never null: the loop reads its first character to decide whether the
  // entry should be accepted.
  const char* refusal; // the message, empty when accepted
  // Called for accepted and refused entries alike. A refused case tests for the old value here, so
  // a write that happens despite the message is caught.
  std::function<bool(const CModel&)> stored;
};

// The defaults d1 = -1 and d2 = 0 mean "no range". They are the same pair the table passes
// explicitly in one case, where 250 is accepted. A real range has to be passed as lower bound,
// then upper bound, such as 0 and 10.
CGridBinding Bind(CGridBinding::Target target, int kind = GRID_KIND_EDIT, UINT attribute = 0, double d1 = -1,
                  double d2 = 0)
{
  return CGridBinding(target, kind, attribute, d1, d2);
}

// Replaces the choices of cell (0, 0), so the cells must already have been given their size by
// Reset; the cell pointer is used without a test.
void AddChoices(CGridCells& cells, std::vector<CString> choices)
{
  cells.GetCell(0, 0)->m_choices = std::move(choices);
}

// Fills the choices with the marks of indexes 0 to 7 for the given fy. The strength decides the
// prefix: the cases below expect H22 for 4000 and D13 for 3000, so the same diameter has a
// different text in each list.
void AddRebarMarks(CGridCells& cells, double fy)
{
  std::vector<CString> marks;
  for (int i = 0; i < 8; ++i)
    marks.push_back(GetStringRebarMark(i, fy));
  AddChoices(cells, marks);
}
} // namespace

// Each case makes one full round trip through a 1 x 1 grid: model to text, entry, text to model.
// Number checks compare with == on purpose, since the typed value is expected to arrive without
// rounding, also when the cell shows fewer decimals: 1.2345 typed into a cell with 3 decimals is
// stored as 1.2345.
TEST(PlatformDialogGridBinding, BindingKindsTable)
{
  // clang-format off
  const BindingCase cases[] = {
    {"double without decimals shows %g", [](CModel& m) { m.d = 2.5; },
     [](CGridCells& c, CGridBindings& b, CModel& m) { b.Add(c, 0, 0, Bind(&m.d)); },
     "2.5", " 3.75 ", "", [](const CModel& m) { return m.d == 3.75; }},
    {"double with 3 decimals", [](CModel& m) { m.d = 2.5; },
     [](CGridCells& c, CGridBindings& b, CModel& m) { b.Add(c, 0, 0, Bind(&m.d)); b.Last()->SetDecimals(3); },
     "2.500", "1.2345", "", [](const CModel& m) { return m.d == 1.2345; }},
    {"12a refused, value kept", [](CModel& m) { m.d = 7; },
     [](CGridCells& c, CGridBindings& b, CModel& m) { b.Add(c, 0, 0, Bind(&m.d)); },
     "7", "12a", "숫자를 입력하십시오.", [](const CModel& m) { return m.d == 7; }},
    {"an empty text is not a number", [](CModel& m) { m.d = 7; },
     [](CGridCells& c, CGridBindings& b, CModel& m) { b.Add(c, 0, 0, Bind(&m.d)); },
     "7", "", "숫자를 입력하십시오.", [](const CModel& m) { return m.d == 7; }},
    {"nan is not a number", [](CModel& m) { m.d = 7; },
     [](CGridCells& c, CGridBindings& b, CModel& m) { b.Add(c, 0, 0, Bind(&m.d)); },
     "7", "nan", "숫자를 입력하십시오.", [](const CModel& m) { return m.d == 7; }},
    {"double outside its range", [](CModel& m) { m.d = 5; },
     [](CGridCells& c, CGridBindings& b, CModel& m) { b.Add(c, 0, 0, Bind(&m.d, GRID_KIND_EDIT, 0, 0, 10)); },
     "5", "10.5", "0와(과) 10 사이의 값을 입력하십시오.", [](const CModel& m) { return m.d == 5; }},
    {"the callers' -1, 0 is no range", [](CModel& m) { m.d = 5; },
     [](CGridCells& c, CGridBindings& b, CModel& m) { b.Add(c, 0, 0, Bind(&m.d, GRID_KIND_EDIT, 0, -1, 0)); },
     "5", "250", "", [](const CModel& m) { return m.d == 250; }},
    {"LONG", [](CModel& m) { m.l = -3; },
     [](CGridCells& c, CGridBindings& b, CModel& m) { b.Add(c, 0, 0, Bind(&m.l)); },
     "-3", "42", "", [](const CModel& m) { return m.l == 42; }},
    {"LONG given a fraction", [](CModel& m) { m.l = 4; },
     [](CGridCells& c, CGridBindings& b, CModel& m) { b.Add(c, 0, 0, Bind(&m.l)); },
     "4", "2.5", "정수를 입력하십시오.", [](const CModel& m) { return m.l == 4; }},
    {"int beyond 32 bits is refused, not clamped", [](CModel& m) { m.i = 4; },
     [](CGridCells& c, CGridBindings& b, CModel& m) { b.Add(c, 0, 0, Bind(&m.i)); },
     "4", "3000000000", "-2147483648와(과) 2147483647 사이의 값을 입력하십시오.", [](const CModel& m) { return m.i == 4; }},
    {"int", [](CModel& m) { m.i = 1; },
     [](CGridCells& c, CGridBindings& b, CModel& m) { b.Add(c, 0, 0, Bind(&m.i)); },
     "1", "20", "", [](const CModel& m) { return m.i == 20; }},
    {"CString", [](CModel& m) { m.s = "W-1 (A)"; },
     [](CGridCells& c, CGridBindings& b, CModel& m) { b.Add(c, 0, 0, Bind(&m.s)); },
     "W-1 (A)", "가시설 1", "", [](const CModel& m) { return m.s == "가시설 1"; }},
    {"CString takes an empty text", [](CModel& m) { m.s = "x"; },
     [](CGridCells& c, CGridBindings& b, CModel& m) { b.Add(c, 0, 0, Bind(&m.s)); },
     "x", "", "", [](const CModel& m) { return m.s.IsEmpty(); }},
    {"CString takes the multiplication sign CP949 has", [](CModel& m) { m.s = "x"; },
     [](CGridCells& c, CGridBindings& b, CModel& m) { b.Add(c, 0, 0, Bind(&m.s)); },
     "x", "H-300×300", "", [](const CModel& m) { return m.s == "H-300×300"; }},
    {"CString refuses an emoji", [](CModel& m) { m.s = "x"; },
     [](CGridCells& c, CGridBindings& b, CModel& m) { b.Add(c, 0, 0, Bind(&m.s)); },
     "x", "벽😀", "프로젝트 파일에 저장할 수 없는 문자가 있습니다: 😀", [](const CModel& m) { return m.s == "x"; }},
    {"CString refuses a Thai letter", [](CModel& m) { m.s = "x"; },
     [](CGridCells& c, CGridBindings& b, CModel& m) { b.Add(c, 0, 0, Bind(&m.s)); },
     "x", "Aก", "프로젝트 파일에 저장할 수 없는 문자가 있습니다: ก", [](const CModel& m) { return m.s == "x"; }},
    {"placeholder text is never written", [](CModel& m) { m.s = "None_"; },
     [](CGridCells& c, CGridBindings& b, CModel& m) {
       // The model holds the placeholder None_ and the user picks H-300. The store succeeds
       // without a message, yet the CString still reads None_ afterwards, so a successful Store
       // does not prove that the model changed.
       AddChoices(c, {"None_", "H-300"}); b.Add(c, 0, 0, Bind(&m.s, GRID_KIND_COMBO)); },
     "None_", "H-300", "", [](const CModel& m) { return m.s == "None_"; }},
    {"combo by text", [](CModel& m) { m.s = "사각형"; },
     [](CGridCells& c, CGridBindings& b, CModel& m) {
       // Without GRID_ATTR_INDEX a combo exchanges the chosen text itself, so the target is a
       // CString.
       AddChoices(c, {"사각형", "원형"}); b.Add(c, 0, 0, Bind(&m.s, GRID_KIND_COMBO)); },
     "사각형", "원형", "", [](const CModel& m) { return m.s == "원형"; }},
    {"combo by index", [](CModel& m) { m.l = 0; },
     [](CGridCells& c, CGridBindings& b, CModel& m) {
       // With GRID_ATTR_INDEX the number is the zero-based position in the choices: 0 shows the
       // first text, and picking the third one stores 2, not the 8 that its text begins with.
       AddChoices(c, {"4개", "6개", "8개"}); b.Add(c, 0, 0, Bind(&m.l, GRID_KIND_COMBO, GRID_ATTR_INDEX)); },
     "4개", "8개", "", [](const CModel& m) { return m.l == 2; }},
    {"combo by index: a text not among the choices leaves the value", [](CModel& m) { m.l = 1; },
     [](CGridCells& c, CGridBindings& b, CModel& m) {
       // The typed text is in neither choice and so has no position. This is not a refusal: Store
       // returns success, the message stays empty and the model keeps 1.
       AddChoices(c, {"적용", "비적용"}); b.Add(c, 0, 0, Bind(&m.l, GRID_KIND_COMBO, GRID_ATTR_INDEX)); },
     "비적용", "기타", "", [](const CModel& m) { return m.l == 1; }},
    {"check", [](CModel& m) { m.i = 5; },
     [](CGridCells& c, CGridBindings& b, CModel& m) { b.Add(c, 0, 0, Bind(&m.i, GRID_KIND_CHECK)); },
     "1", "0", "", [](const CModel& m) { return m.i == 0; }},
    {"check ticked stores 1", [](CModel& m) { m.l = 0; },
     [](CGridCells& c, CGridBindings& b, CModel& m) { b.Add(c, 0, 0, Bind(&m.l, GRID_KIND_CHECK)); },
     "0", "1", "", [](const CModel& m) { return m.l == 1; }},
    {"rebar diameter shows the mark of fy 4000 and stores mm", [](CModel& m) { m.d = 22; },
     [](CGridCells& c, CGridBindings& b, CModel& m) {
       // The model holds the plain number 22 while the cell shows H22; choosing H29 stores 29,
       // without the prefix.
       AddRebarMarks(c, 4000); b.Add(c, 0, 0, Bind(&m.d, GRID_KIND_REBAR)); },
     "H22", "H29", "", [](const CModel& m) { return m.d == 29; }},
    {"rebar diameter of fy 3000", [](CModel& m) { m.d = 13; },
     [](CGridCells& c, CGridBindings& b, CModel& m) {
       // The same binding kind with the other list: 13 shows as D13 and D16 stores 16. Only the
       // choices differ from the case above, so the prefix must come from them or from the fy they
       // were built with, not from the model.
       AddRebarMarks(c, 3000); b.Add(c, 0, 0, Bind(&m.d, GRID_KIND_REBAR)); },
     "D13", "D16", "", [](const CModel& m) { return m.d == 16; }},
    {"unit pair kgf/m³ shown as kN/m³", [](CModel& m) { m.d = 1800; },
     [](CGridCells& c, CGridBindings& b, CModel& m) {
       // The first unit is the model's and the second is the one shown. The factor between them is
       // a round 100: 1800 shows as 18, and 19 is stored as 1900. A factor of 9.80665 would break
       // both checks.
       b.Add(c, 0, 0, Bind(&m.d)); b.Last()->SetUnits("kgf/m³", "kN/m³"); },
     "18", "19", "", [](const CModel& m) { return m.d == 1900; }},
    {"unit pair kN/m³ shown as kgf/m³", [](CModel& m) { m.d = 18; },
     [](CGridCells& c, CGridBindings& b, CModel& m) {
       // The opposite direction multiplies for display and divides on store: 18 shows as 1800, and
       // 1900 goes back as 19.
       b.Add(c, 0, 0, Bind(&m.d)); b.Last()->SetUnits("kN/m³", "kgf/m³"); },
     "1800", "1900", "", [](const CModel& m) { return m.d == 19; }},
    {"equal unit texts convert nothing", [](CModel& m) { m.d = 18; },
     [](CGridCells& c, CGridBindings& b, CModel& m) {
       // Units are set but equal, so 18 is shown as 18 and 19 is stored as 19.
       b.Add(c, 0, 0, Bind(&m.d)); b.Last()->SetUnits("kN/m³", "kN/m³"); },
     "18", "19", "", [](const CModel& m) { return m.d == 19; }},
  };
  // clang-format on
  for (const BindingCase& c : cases)
  {
    SCOPED_TRACE(c.name);
    // Model, cells and bindings are new in each round, so no pending change or merged state
    // reaches the next case. The model is declared first because the binding writes through a
    // pointer into it.
    CModel model;
    c.init(model);
    CGridCells cells;
    cells.Reset(1, 1, 0, 0);
    CGridBindings bindings;
    c.bind(cells, bindings, model);
    bindings.Show(cells);
    EXPECT_EQ(cells.GetCell(0, 0)->m_strText, c.shown);
    // The text is put straight into the cell, which tells the bindings nothing; the NoteChanged
    // call after it is what makes the cell a candidate for Store.
    cells.GetCell(0, 0)->m_strText = c.typed;
    bindings.NoteChanged(cells, 0, 0);
    CGridRefusal refusal;
    // An empty refusal text means the entry should be accepted, so the right side is true exactly
    // when Store should succeed.
    EXPECT_EQ(bindings.Store(cells, refusal), *c.refusal == 0);
    // The refusal object is new in each round; on success its message must still be empty.
    EXPECT_EQ(refusal.message, c.refusal);
    EXPECT_TRUE(c.stored(model));
    // The text after an accepted entry is left open, as with " 3.75 ", whose blanks may or may not
    // remain. Only a refusal fixes the text.
    if (*c.refusal)
    {
      EXPECT_EQ(cells.GetCell(0, 0)->m_strText, c.shown) << "a refused cell shows its previous text";
    }
  }
}

// All cells of a group are bound to one int, which holds the zero-based position of the checked
// cell counted row by row. In a 2 x 2 range a click on (1, 0) gives 1 * 2 + 0 = 2.
TEST(PlatformDialogGridBinding, RadioRangesHoldThePositionOfTheCheckedCell)
{
  struct
  {
    const char* name;
    int rows, cols;
    // The position checked at the start; it differs from the stored one in each case, so a store
    // that does nothing fails.
    int value;
    int clickRow, clickCol;
    int stored;
  } const cases[] = {
      {"range over one row", 1, 3, 0, 0, 2, 2},
      {"range over two rows counts row by row", 2, 2, 1, 1, 0, 2},
      {"range over one column", 2, 1, 0, 1, 0, 1},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    // A copy, because the table is const and the bindings need an address they can write to.
    int value = c.value;
    CGridCells cells;
    cells.Reset(c.rows, c.cols, 0, 0);
    CGridBindings bindings;
    for (int r = 0; r < c.rows; ++r)
      for (int col = 0; col < c.cols; ++col)
      {
        cells.GetCell(r, col)->m_nKind = GRID_KIND_RADIO;
        // Each cell gets the same target and no position of its own; the position follows from the
        // group added below.
        bindings.Add(cells, r, col, Bind(&value, GRID_KIND_RADIO));
      }
    // Both corners are inclusive, hence the - 1. The group is added before Show, which needs it to
    // know which single cell to check.
    cells.AddRadioGroup(0, 0, c.rows - 1, c.cols - 1);
    bindings.Show(cells);
    int checked = 0;
    for (const auto& [r, col] : cells.RadioGroupOf(0, 0))
      checked += cells.GetCell(r, col)->m_strText == "1";
    EXPECT_EQ(checked, 1);
    // The user's click: the clicked cell checked, the others cleared.
    for (const auto& [r, col] : cells.RadioGroupOf(c.clickRow, c.clickCol))
    {
      // The cleared cells are noted as changed too, as a click really changes them. Their "0" must
      // not reach the shared int: for 0, 0, 1 in one row the result is 2, whatever the order of
      // the notes.
      cells.GetCell(r, col)->m_strText = (r == c.clickRow && col == c.clickCol) ? "1" : "0";
      bindings.NoteChanged(cells, r, col);
    }
    CGridRefusal refusal;
    EXPECT_TRUE(bindings.Store(cells, refusal));
    EXPECT_EQ(value, c.stored);
  }
}

// Protects model values from the rounding of their display: a cell that nobody edited must not be
// written back.
TEST(PlatformDialogGridBinding, OnlyChangedCellsAreWrittenBack)
{
  // A deck plate weight of 280.4 kg shown with 0 decimals; another cell is edited.
  double weight = 280.4;
  double width = 1.0;
  CGridCells cells;
  cells.Reset(1, 2, 0, 0);
  CGridBindings bindings;
  bindings.Add(cells, 0, 0, Bind(&weight));
  // Last() is the binding added most recently, so this has to stand between the two Add calls;
  // after the second it would change the width cell.
  bindings.Last()->SetDecimals(0);
  bindings.Add(cells, 0, 1, Bind(&width));
  bindings.Show(cells);
  // The shown text has lost 0.4. Writing it back would turn 280.4 into 280, which the weight check
  // further down would catch.
  EXPECT_EQ(cells.GetCell(0, 0)->m_strText, "280");

  cells.GetCell(0, 1)->m_strText = "1.5";
  bindings.NoteChanged(cells, 0, 1);
  // A text set back to what was shown is no change either.
  bindings.NoteChanged(cells, 0, 0);
  CGridRefusal refusal;
  ASSERT_TRUE(bindings.Store(cells, refusal));
  EXPECT_EQ(weight, 280.4) << "280.4 shown with 0 decimals survives an edit of another cell";
  EXPECT_EQ(width, 1.5);

  // A second store without a new change writes nothing, even when the model moved on.
  width = 9;
  // The first Store used up the note for the width cell. Its text still says 1.5, but without a
  // new note the 9 set in the model stays.
  ASSERT_TRUE(bindings.Store(cells, refusal));
  EXPECT_EQ(width, 9);
}

// Store works in cell order and stops at the first refusal: earlier cells are written, the refused
// one gets its old text back, later ones wait for the next Store.
TEST(PlatformDialogGridBinding, RefusalStopsTheWriteBackAfterTheCellsBeforeIt)
{
  double a = 1, b = 2, c = 3;
  CGridCells cells;
  cells.Reset(1, 3, 0, 0);
  CGridBindings bindings;
  bindings.Add(cells, 0, 0, Bind(&a));
  bindings.Add(cells, 0, 1, Bind(&b));
  bindings.Add(cells, 0, 2, Bind(&c));
  bindings.Show(cells);
  const char* typed[] = {"10", "x", "30"};
  for (int col = 2; col >= 0; --col) // noted out of order: written back in cell order
  {
    cells.GetCell(0, col)->m_strText = typed[col];
    bindings.NoteChanged(cells, 0, col);
  }
  CGridRefusal refusal;
  // Column 0 is written as 10, then "x" in column 1 is refused and the walk ends before column 2.
  // If the order of the notes counted, 30 would already be in c.
  EXPECT_FALSE(bindings.Store(cells, refusal));
  EXPECT_EQ(refusal.row, 0);
  EXPECT_EQ(refusal.col, 1);
  EXPECT_EQ(a, 10);
  EXPECT_EQ(b, 2);
  EXPECT_EQ(c, 3);
  EXPECT_EQ(cells.GetCell(0, 1)->m_strText, "2");
  // The cell after the refused one is still pending.
  EXPECT_TRUE(bindings.Store(cells, refusal));
  EXPECT_EQ(c, 30);
}
