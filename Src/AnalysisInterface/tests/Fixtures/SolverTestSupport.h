// Helpers of the analysis-interface tests: writing a deck and reading its bytes, golden-file
// comparison, and a recording message-box service for one test.
#pragma once

#include "Model/TDM_Manager.h"

#include "MessageBox.h"
#include "WinApp.h"

#include <memory>
#include <string>

namespace ksar::test
{

// Writes the model's deck to path and returns the file's bytes; ok tells MakeInputData's answer.
std::string WriteDeckBytes(CTDM_Manager& model, const std::string& path, BOOL* ok = nullptr);

// Compares bytes with the reference file data/<name>. On a difference the test fails with the
// first differing line, and the bytes are written beside the reference as <stem>.out.<ext> for
// review.
void ExpectGolden(const std::string& bytes, const std::string& name);

// A recording message-box service (and an application object for its caption) for one scope.
class CMessageRecorder
{
public:
  CMessageRecorder();
  // Texts shown so far.
  std::vector<CString> Texts() const { return m_pBox->Texts(); }
  std::size_t Count() const { return m_pBox->Calls().size(); }

private:
  CWinApp m_app{"Ksar"};
  CRecordingMessageBox* m_pBox;
  std::unique_ptr<CScopedMessageBoxService> m_pScope;
};

// The message shown for a result file that is damaged or does not match the model.
inline const char* const kBadOutputMessage =
    "현재 OUT 파일이 비정상적이거나 현재의 모델링과 일치하지 않습니다 !";

} // namespace ksar::test
