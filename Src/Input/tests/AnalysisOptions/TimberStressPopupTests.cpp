// The timber popup: the picture and the stresses of a group by design code and unit system, user
// values kept, and the group stored at once whatever closes the popup.
#include "AnalysisOptions/DlgTimberStress.h"

#include "InputNumber.h"
#include "InputTestProject.h"

#include "Root/KsarDataStd.h"

#include "MessageBox.h"
#include "Script/DialogDriver.h"
#include "Script/ModalScript.h"

#include <gtest/gtest.h>

#include <functional>

namespace
{
using T = CDlgTimberStress;

class TimberStressPopup : public ::testing::Test
{
protected:
  // No button is pressed after act, so each act has to end with Ok or Close itself.
  int Run(const std::function<void(CDialogDriver&)>& act)
  {
    T dlg;
    dlg.m_pStd = &m_project.Input();
    CScopedModalScript script(T::IDD, act);
    return static_cast<int>(dlg.DoModal());
  }
  CKsarDataStd& Root() { return m_project.Root(); }
  static double Shown(CDialogDriver& user, UINT nID)
  {
    CString strText;
    user.Window().GetDlgItemText(static_cast<int>(nID), strText);
    // Starts at -1, which no case expects, so a text that is not read as a number cannot look like
    // a match.
    double dValue = -1.0;
    EXPECT_TRUE(ParseInputNumber(strText, dValue)) << strText.GetString();
    return dValue;
  }

  CScopedMessageBoxService m_boxes{std::make_unique<CRecordingMessageBox>()};
  CInputTestProject m_project;
};

TEST_F(TimberStressPopup, TheGroupShowsTheTableOfTheDesignCodeInTheProjectUnits)
{
  struct Case
  {
    const char* name;
    LONG nUnitType, nDesignStandard;
    UINT nPicture;
    double dBending, dShear;
  };
  // The SI stresses are a tenth of the gravitational ones, 135 against 13.5, and code 3 has its
  // own lower table with its own pictures.
  const Case cases[] = {
      {"gravitational, code 2", 0, 2, T::IDC_PICTURE, 135.0, 10.5},
      {"SI, code 2", 1, 2, T::IDC_PICTURE_SI, 13.5, 1.05},
      {"gravitational, direct railway load", 0, 3, T::IDC_PICTURE_DIRECT, 117.0, 9.1},
      {"SI, direct railway load", 1, 3, T::IDC_PICTURE_SI_DIRECT, 11.7, 0.91},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    Root().m_nUnitType = c.nUnitType;
    Root().SetStringUnitType();
    Root().m_nDesignStandard = c.nDesignStandard;
    Root().m_nTimberKind = 0;
    Run(
        [&](CDialogDriver& user)
        {
          // Exactly one of the four pictures may be visible, the one for this pair of unit system
          // and design code.
          for (UINT nID :
               {T::IDC_PICTURE, T::IDC_PICTURE_SI, T::IDC_PICTURE_DIRECT, T::IDC_PICTURE_SI_DIRECT})
            EXPECT_EQ(user.Item(nID)->IsWindowVisible(), nID == c.nPicture) << nID;
          EXPECT_FALSE(user.Item(T::IDC_CODE_LIST)->IsWindowVisible());
          EXPECT_FALSE(user.Item(T::IDC_BENDING)->IsWindowEnabled());
          EXPECT_NEAR(Shown(user, T::IDC_BENDING), c.dBending, 1e-9);
          EXPECT_NEAR(Shown(user, T::IDC_SHEAR), c.dShear, 1e-9);
          user.Ok();
        });
    // OK stores the design code with the group and also the shown stresses, although their fields
    // are disabled for a tabled group.
    EXPECT_EQ(Root().m_nTimberStandard, c.nDesignStandard);
    EXPECT_NEAR(Root().m_dUserTimberBending, c.dBending, 1e-9);
    EXPECT_NEAR(Root().m_dUserTimberShear, c.dShear, 1e-9);
  }
}

TEST_F(TimberStressPopup, UserValuesComeBackAndARadioChoiceStaysAfterTheCloseBox)
{
  Root().m_nUnitType = 1;
  Root().SetStringUnitType();
  ASSERT_EQ(Run(
                [&](CDialogDriver& user)
                {
                  // The fifth radio button is the user's own group, and choosing it is what opens
                  // the two stress fields for typing.
                  EXPECT_TRUE(user.Check(T::kRadioIds[4]));
                  EXPECT_TRUE(user.Item(T::IDC_BENDING)->IsWindowEnabled());
                  user.SetText(T::IDC_BENDING, "120");
                  user.SetText(T::IDC_SHEAR, "9");
                  user.Ok();
                }),
            IDOK);
  Run(
      [&](CDialogDriver& user)
      {
        EXPECT_EQ(Shown(user, T::IDC_BENDING), 120.0);
        EXPECT_EQ(Shown(user, T::IDC_SHEAR), 9.0);
        // The kind is stored at the click and so outlasts the close box. The stresses are not
        // stored on this way out: the root keeps 120 and 9 beside kind 2.
        EXPECT_TRUE(user.Check(T::kRadioIds[2]));
        user.Close();
      });
  EXPECT_EQ(Root().m_nTimberKind, 2);
  EXPECT_EQ(Root().m_dUserTimberBending, 120.0);
  EXPECT_EQ(Root().m_dUserTimberShear, 9.0);
}

} // namespace
