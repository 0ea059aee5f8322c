// The analysis model's lifetime, its Add operations, the deck entry point and the result entry
// point with its once-per-file message.
#include "Model/TDM_Manager.h"

#include "InputDeck/DeckText.h"
#include "Model/WholeNumber.h"
#include "Results/ResultLineReader.h"

#include "MessageBox.h"
#include "ObjectContainers.h"

namespace
{

// Holds the model in lists of owned records, writes it as an input deck and starts the reading of
// the results. An Add creates a record, appends it and fills it; MakeInputData then chooses the
// card writers by m_nSolver. ReadOutput uses the same member to choose the readers, so it must
// still name the program that produced the files. Earlier results are cleared first, and the
// readers share m_ReadReport, from which the status and the messages are taken. Model and results
// are cleared separately, by RemoveAllData and ClearOutput.
constexpr const char* kMessageBadOutput =
    "현재 OUT 파일이 비정상적이거나 현재의 모델링과 일치하지 않습니다 !";

// A file that was opened but could not be used as it stands gets the message; a missing file is
// told through the status only.
bool DeservesMessage(TDMReadStatus status)
{
  // StageMismatch counts here as well, so a readable listing with the wrong number of stages
  // raises the message.
  return status != TDMReadStatus::Read && status != TDMReadStatus::MissingFile;
}

// Values 1-8 of a new record, which every record with such values keeps under the same names.
template <class RECORD>
void SetValues(RECORD* p, double d1, double d2, double d3, double d4, double d5, double d6, double d7,
               double d8)
{
  // The members are bound by name at compile time, so soils, walls, struts, anchors and wales can
  // share this without a common base for their values.
  p->m_dValue1 = d1;
  p->m_dValue2 = d2;
  p->m_dValue3 = d3;
  p->m_dValue4 = d4;
  p->m_dValue5 = d5;
  p->m_dValue6 = d6;
  p->m_dValue7 = d7;
  p->m_dValue8 = d8;
}

} // namespace

// The load record is created here and deleted in the destructor; neither RemoveAllData nor
// ClearOutput touches it, so it survives a refill of the model.
CTDM_Manager::CTDM_Manager()
    : m_bResult(0), m_nSolver(kSolverDavor), m_nUnit(0), m_dDivision(0.1), m_dMinKs(0.0), m_bNoEcho(FALSE),
      m_nOutput(0), m_bPointPlusAll(TRUE), m_pLoad(new CAnalysisData_Load), m_dAnchorStrutValue1(0),
      m_dAnchorStrutValue2(12.0), m_dAnchorStrutValue3(0), m_dAnchorStrutValue4(0), m_dAnchorStrutValue5(0),
      m_nAnchorStrutValue6(0), m_bWater(0), m_dWater1(0), m_dWater2(0), m_dWater3(0), m_dWater4(0),
      m_nBottom1(0), m_nBottom2(0), m_nBottom3(0), m_dBottom1(0), m_dBottom2(0), m_dBottom3(0), m_dBottom4(0),
      m_dBottom5(0), m_dBottom6(0), m_dBottom7(0), m_dBottom8(0), m_dSafetyFactor(0), m_bSafetyFactor(FALSE),
      m_bGap(0), m_dGap(0), m_dEGap(0)
{
}

CTDM_Manager::CTDM_Manager(LONG nSolver) : CTDM_Manager()
{
  m_nSolver = nSolver;
  // The delegated constructor has already set 12.0. A manager built without a solver and switched
  // later by SetSolver therefore keeps 12.0, not 0.
  m_dAnchorStrutValue2 = 0;
}

CTDM_Manager::~CTDM_Manager()
{
  delete m_pLoad;
  m_pLoad = nullptr;
  // Both calls are needed: this one deletes the model records and stages, the next the result
  // steps. The pointer arrays would not delete the objects they point to.
  RemoveAllData();
  ClearOutput();
}

void CTDM_Manager::AddSoil(const CString& name, double d1, double d2, double d3, double d4, double d5)
{
  AddSoil(name, d1, d2, d3, d4, d5, d3, d4, d5);
}

void CTDM_Manager::AddSoil(const CString& name, double d1, double d2, double d3, double d4, double d5,
                           double d6, double d7, double d8)
{
  auto* p = new CModelData_Soil;
  // From here the list owns the record, and its index follows the order of the Add calls.
  m_arrSoil.Add(p);
  p->m_strName = name;
  SetValues(p, d1, d2, d3, d4, d5, d6, d7, d8);
}

void CTDM_Manager::AddLayer(double d1, double d2, double d3, double d4, double d5, double d6, LONG n,
                            double d7, double d8)
{
  auto* p = new CModelData_Soil;
  m_arrSoil.Add(p);
  // The arguments do not follow the member numbers: d3 goes to value 1 and d8 to value 5. Values 2
  // and 6-8 and the name keep their defaults.
  p->m_dValue9 = d1;
  p->m_dValue10 = d2;
  p->m_dValue1 = d3;
  p->m_dValue11 = d4;
  p->m_dValue3 = d5;
  p->m_dValue4 = d6;
  // The record has no whole-number member, so n is kept as a double.
  p->m_dValue12 = static_cast<double>(n);
  p->m_dValue13 = d7;
  p->m_dValue5 = d8;
}

void CTDM_Manager::AddProfile(LONG nLayer, double dDepth, double dSoil1, double dSoil2)
{
  auto* p = new CModelData_Profile;
  m_arrProfile.Add(p);
  p->m_nLayer = nLayer;
  p->m_dDepth = dDepth;
  // The numbers arrive as doubles: 2.9 becomes soil 2, and -0.5 becomes 0, the first soil.
  p->m_nSoil1 = TruncateToLong(dSoil1);
  p->m_nSoil2 = TruncateToLong(dSoil2);
}

void CTDM_Manager::AddVWall(double d1, double d2, double d3, double d4)
{
  AddVWall(d1, d2, d3, d4, 1.0, 1.0, 1.0, 0);
}

void CTDM_Manager::AddVWall(double d1, double d2, double d3, double d4, double d5, double d6, double d7,
                            double d8)
{
  auto* p = new CModelData_VWall;
  m_arrVWall.Add(p);
  SetValues(p, d1, d2, d3, d4, d5, d6, d7, d8);
}

void CTDM_Manager::AddVWall_Excav(LONG nKind, const CString& name, double e1, double e2, double e3, double e4,
                                  double e5, double e6, double e7, double e8, double e9, double e10,
                                  double e11, double e12, double e13)
{
  auto* p = new CModelData_VWall;
  m_arrVWall.Add(p);
  p->m_nKind = nKind;
  p->m_strName = name;
  // The two HPILE lines print (EXCAV 1-5, value 5) and (value 4, 2, 3, EXCAV 6-8).
  p->m_dExcavValue1 = e1;
  p->m_dExcavValue2 = e2;
  p->m_dExcavValue3 = e3;
  p->m_dExcavValue4 = e4;
  p->m_dExcavValue5 = e5;
  // From e6 to e9 the shared values are filled out of numeric order (5, 4, 2, 3). Sorting these
  // assignments by member number would move figures to other columns of the card.
  p->m_dValue5 = e6;
  p->m_dValue4 = e7;
  p->m_dValue2 = e8;
  p->m_dValue3 = e9;
  p->m_dExcavValue6 = e10;
  p->m_dExcavValue7 = e11;
  p->m_dExcavValue8 = e12;
  // The bottom depth goes to the member that DAVOR sections use too, so it can be read the same
  // way for both solvers.
  p->m_dValue1 = e13;
}

void CTDM_Manager::AddStrut(double d1, double d2)
{
  AddStrut(d1, d2, 10.0, 1.0, 0, 0, 0, 0, 0, 0, 0);
}

void CTDM_Manager::AddStrut(double d1, double d2, double d3, double d4, double d5, double d6, double d7,
                            double d8, LONG nKind, LONG nNumber2, int nFlag)
{
  auto* p = new CModelData_Strut;
  m_arrStrut.Add(p);
  SetValues(p, d1, d2, d3, d4, d5, d6, d7, d8);
  p->m_nKind = nKind;
  p->m_nNumber2 = nNumber2;
  p->m_nFlag = nFlag;
}

void CTDM_Manager::AddStrut_Excav(const CString& name, double e1, double e2, double e3, double e4, double e5,
                                  double e6, LONG k1, LONG k2, LONG k3)
{
  auto* p = new CModelData_Strut;
  m_arrStrut.Add(p);
  p->m_strName = name;
  p->m_dExcavValue1 = e1;
  p->m_dExcavValue2 = e2;
  // The third argument goes to value 2, so from here the EXCAV numbering lags by one: e4 is EXCAV
  // value 3 and e6 is EXCAV value 5.
  p->m_dValue2 = e3;
  p->m_dExcavValue3 = e4;
  p->m_dExcavValue4 = e5;
  p->m_dExcavValue5 = e6;
  p->m_nExcavNumber = k1;
  p->m_nKind = k2;
  p->m_nNumber2 = k3;
}

void CTDM_Manager::AddAnchor(double d1, double d2, double d3)
{
  AddAnchor(d1, d2, d3, 10.0, 1.0, 0, 0, 0, 0, CString());
}

void CTDM_Manager::AddAnchor(double d1, double d2, double d3, double d4, double d5, double d6, double d7,
                             double d8, LONG nKind, const CString& name)
{
  auto* p = new CModelData_Anchor;
  m_arrAnchor.Add(p);
  SetValues(p, d1, d2, d3, d4, d5, d6, d7, d8);
  p->m_nKind = nKind;
  p->m_strName = name;
}

void CTDM_Manager::AddAnchor_Excav(double e1, double e2, double e3, double e4, double e5, double e6)
{
  auto* p = new CModelData_Anchor;
  m_arrAnchor.Add(p);
  p->m_dExcavValue1 = e1;
  // As in AddStrut_Excav, one argument goes to value 2, here the second, so e3 to e6 fill EXCAV
  // values 2 to 5. The kind is not an argument; another kind has to be set on the record
  // afterwards.
  p->m_dValue2 = e2;
  p->m_dExcavValue2 = e3;
  p->m_dExcavValue3 = e4;
  p->m_dExcavValue4 = e5;
  p->m_dExcavValue5 = e6;
}

void CTDM_Manager::AddNail_Excav(const CString& name, double e1, double e2, double e3, double e4, double e5,
                                 double e6, double e7, LONG k1, LONG k2, LONG k3)
{
  auto* p = new CModelData_Nail;
  // EXCAV nails have a list of their own, whereas AddAnchor puts a nail into m_arrAnchor as kind
  // 3.
  m_arrNail.Add(p);
  p->m_strName = name;
  p->m_dValue1 = e1;
  p->m_dValue2 = e2;
  p->m_dValue3 = e3;
  p->m_dValue4 = e4;
  p->m_dValue5 = e5;
  p->m_dValue6 = e6;
  p->m_dValue7 = e7;
  p->m_nNumber1 = k1;
  p->m_nNumber2 = k2;
  p->m_nNumber3 = k3;
}

void CTDM_Manager::AddTie_Excav(const CString& name, double e1, double e2, double e3, double e4, LONG k1,
                                LONG k2)
{
  auto* p = new CModelData_TieCable;
  m_arrTieCable.Add(p);
  p->m_strName = name;
  // The record declares its values in the order 1, 4, 3, 2 with two spares between, so assign by
  // name and not by position. The spares stay 0.
  p->m_dValue1 = e1;
  p->m_dValue2 = e2;
  p->m_dValue3 = e3;
  p->m_dValue4 = e4;
  p->m_nNumber1 = k1;
  p->m_nNumber2 = k2;
}

void CTDM_Manager::AddSlab(double d1, double d2, double d3)
{
  auto* p = new CModelData_Slab;
  m_arrSlab.Add(p);
  p->m_dValue1 = d1;
  p->m_dValue2 = d2;
  p->m_dValue3 = d3;
}

void CTDM_Manager::AddWall(double d1, double d2)
{
  auto* p = new CModelData_Wall;
  m_arrWall.Add(p);
  // Kind, second number, name and slots are no arguments; a caller that needs them sets them on
  // the appended record.
  p->m_dValue1 = d1;
  p->m_dValue2 = d2;
}

void CTDM_Manager::AddWale(double d1, double d2, double d3, double d4, double d5, double d6, double d7,
                           double d8)
{
  auto* p = new CAnalysisData_Wale;
  m_arrWale.Add(p);
  SetValues(p, d1, d2, d3, d4, d5, d6, d7, d8);
}

void CTDM_Manager::AddWaleConst(LONG k1, LONG k2, double d1, double d2, double d3, double d4, double d5)
{
  auto* p = new CAnalysisData_WaleConst;
  m_arrWaleConst.Add(p);
  p->m_nNumber1 = k1;
  p->m_nNumber2 = k2;
  p->m_dValue1 = d1;
  p->m_dValue2 = d2;
  p->m_dValue3 = d3;
  p->m_dValue4 = d4;
  p->m_dValue5 = d5;
}

void CTDM_Manager::AddAnchorStrut_Excav(LONG k1, double d1, double d2, double d3, double d4, double d5,
                                        LONG k2, LONG k3, double d6)
{
  // Adds one entry to the list only; the manager's own m_dAnchorStrutValue members are separate
  // and stay unchanged.
  auto* p = new CAnalysisData_AnchorStrut;
  m_arrAnchorStrut.Add(p);
  p->m_nNumber1 = k1;
  p->m_dValue1 = d1;
  p->m_dValue2 = d2;
  p->m_dValue3 = d3;
  p->m_dValue4 = d4;
  p->m_dValue5 = d5;
  p->m_nNumber2 = k2;
  p->m_nNumber3 = k3;
  p->m_dValue6 = d6;
}

void CTDM_Manager::SetSolver(LONG nSolver)
{
  // Records already added are not converted, but the next MakeInputData and ReadOutput follow the
  // new solver.
  m_nSolver = nSolver;
}

void CTDM_Manager::RemoveAllData()
{
  // The result tables stay until ClearOutput, but once their model is gone they no longer count as
  // read.
  m_bResult = 0;
  // A record list added to the class needs its own line here, or its records leak.
  DeleteObArrayEntries(m_arrSoil);
  DeleteObArrayEntries(m_arrProfile);
  DeleteObArrayEntries(m_arrVWall);
  DeleteObArrayEntries(m_arrStrut);
  DeleteObArrayEntries(m_arrAnchor);
  DeleteObArrayEntries(m_arrSlab);
  DeleteObArrayEntries(m_arrWall);
  DeleteObArrayEntries(m_arrNail);
  DeleteObArrayEntries(m_arrTieCable);
  DeleteObArrayEntries(m_arrStepDAVOR);
  DeleteObArrayEntries(m_arrStepEXCAV);
  DeleteObArrayEntries(m_arrAnchorStrut);
  DeleteObArrayEntries(m_arrWale);
  DeleteObArrayEntries(m_arrWaleConst);
  m_bGap = 0;
  m_dGap = 0;
  m_dEGap = 0;
}

// Leaves m_bResult, the block lists and m_arrSupportKind alone; ReadOutput resets those itself.
void CTDM_Manager::ClearOutput()
{
  DeleteObArrayEntries(m_arrResultStep);
  // With no rows or columns left, any index lies outside the table, where the force queries return
  // 0.
  m_matPileForce.SetSize(0, 0, 0.0);
  m_matStrutForce.SetSize(0, 0, 0.0);
  m_matAnchorForce.SetSize(0, 0, 0.0);
  m_arrSettleText.RemoveAll();
  m_arrSettleDist.RemoveAll();
  m_arrSettleValue.RemoveAll();
  // The safety factor is a result as well: a new read must not inherit the previous one.
  m_dSafetyFactor = 0;
  m_bSafetyFactor = FALSE;
}

BOOL CTDM_Manager::MakeInputData(const CString& path)
{
  CStdioFile file;
  CFileException error;
  // modeCreate empties an existing file at once, so the previous deck is lost even if writing
  // fails later.
  if (!file.Open(path, CFile::modeCreate | CFile::modeWrite | CFile::typeText, &error))
  {
    AfxMessageBox(error.GetMessageText(), MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  try
  {
    switch (m_nSolver)
    {
    case kSolverDavor:
      // The order of the calls is the order of the deck: model cards, then stages, then the
      // closing keyword.
      WriteModelData(&file);
      WriteStepData(&file);
      WriteDeckText(&file, "END");
      break;
    case kSolverExcav:
      WriteAnalysisCard(&file);
      WriteConstructionStage(&file);
      break;
    default:
      break;
    }
    // Closing belongs inside the try: buffered text may reach the disk only now, and a file error
    // thrown here must also end in FALSE.
    file.Close();
  }
  catch (const CFileException& e)
  {
    // Abort closes the file without throwing, so the handler cannot fail a second time before it
    // shows the message.
    file.Abort();
    AfxMessageBox(e.GetMessageText(), MB_OK | MB_ICONEXCLAMATION);
    return FALSE;
  }
  // An unknown solver gets through the switch without an error, so the solver is tested again here
  // to keep its empty file from counting as a deck.
  return m_nSolver == kSolverDavor || m_nSolver == kSolverExcav ? TRUE : FALSE;
}

TDMReadStatus CTDM_Manager::ReadOutput(const CString& path, BOOL bShowMessage)
{
  // Clearing comes before any file is opened, so a failed read leaves no results of an earlier
  // one.
  ClearOutput();
  // The block and support-kind lists describe the files last read; a file missing now must not
  // leave them from an earlier read.
  m_arrStrutBlock.RemoveAll();
  m_arrAnchorBlock.RemoveAll();
  m_arrSupportKind.RemoveAll();
  // The readers raise this to 1 once they have read a stage.
  m_bResult = 0;
  m_strOutFile = path;
  // Must precede the readers, which add their findings to this report. Only DAVOR has a summary
  // file, so for EXCAV its path is empty.
  m_ReadReport.Reset(path, m_nSolver == kSolverDavor ? GetTotFilePath(path) : CString());
  switch (m_nSolver)
  {
  case kSolverDavor:
    // The returned statuses are dropped because the report already holds them. The summary is read
    // even when the listing fails.
    ReadOutputDAVOR();
    ReadOutputTot();
    break;
  case kSolverExcav:
    ReadOutPutEXCAV();
    ReadOutPutEXCAV_Gibo();
    break;
  default:
    // Noted as a missing file, which DeservesMessage excludes, so an unknown solver raises no
    // message box.
    m_ReadReport.Note(FALSE, TDMReadStatus::MissingFile,
                      "해석 프로그램이 지정되지 않아 결과를 읽지 않았습니다.");
    break;
  }
  // Listing and summary are judged separately: two damaged files give two boxes, and a missing
  // summary beside a good listing gives none.
  if (bShowMessage && DeservesMessage(m_ReadReport.m_nListing))
    AfxMessageBox(kMessageBadOutput, MB_OK | MB_ICONERROR);
  if (bShowMessage && DeservesMessage(m_ReadReport.m_nSummary))
    AfxMessageBox(kMessageBadOutput, MB_OK | MB_ICONERROR);
  return m_ReadReport.GetStatus();
}

BOOL CTDM_Manager::OpenResultFile(CResultLineReader& ar, const CString& path, BOOL bSummary)
{
  CString strError;
  const TDMReadStatus opened = ar.Open(path, strError);
  if (opened == TDMReadStatus::Read)
    return TRUE;
  // The status from Open is passed on unchanged, which keeps a missing file distinct from one that
  // was found but could not be loaded.
  m_ReadReport.Note(bSummary, opened, strError);
  return FALSE;
}

void CTDM_Manager::CheckStageCount(LONG nListing, LONG nModel)
{
  // The counts are stored before they are judged, so the report shows them even when they agree.
  m_ReadReport.m_nStageListing = nListing;
  m_ReadReport.m_nStageModel = nModel;
  CString note;
  // No stage is tested first, so 0 against a model of 6 is Malformed, not StageMismatch. 5 against
  // 6 is StageMismatch, and 5 against a model without stages passes, as there is nothing to
  // compare.
  if (nListing == 0)
  {
    note.Format("%s: 단계별 결과가 없습니다.", m_strOutFile);
    m_ReadReport.Note(FALSE, TDMReadStatus::Malformed, note);
  }
  else if (nModel > 0 && nListing != nModel)
  {
    note.Format("%s: 결과의 단계 수 %d이(가) 모델의 단계 수 %d와(과) 다릅니다.", m_strOutFile, nListing,
                nModel);
    m_ReadReport.Note(FALSE, TDMReadStatus::StageMismatch, note);
  }
}

CString CTDM_Manager::GetTotFilePath(const CString& outPath)
{
  const std::string& path = outPath.str();
  // Both separators are accepted. In "C:\run.1\wall" the last one is at index 8, so the name
  // starts at 9; the dot at 6 lies before it, and ".tot" is appended.
  const std::size_t slash = path.find_last_of("/\\");
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = path.rfind('.');
  // A dot that starts the file name (".out") or lies in a folder name is no extension.
  if (dot == std::string::npos || dot <= nameStart)
    return outPath + ".tot";
  // The dot itself is kept: "wall.out" has it at index 4, so the first 5 characters plus "tot"
  // give "wall.tot". With several dots only the last part changes: "a.b.out" becomes "a.b.tot".
  return CString(path.substr(0, dot + 1) + "tot");
}
