#pragma once
// The About window: name, version, description, disclaimer and the distribution terms.
#include "platform/framework/form.h"

#include <functional>
#include <string>

namespace kelmora {

class TAboutBox : public TForm {
  public:
    TAboutBox();

    TImage Image1;
    TLabel ProductName;
    TLabel Version;
    TLabel LabelFeat;
    TLabel Copyright;
    TLabel Comments;
    TLabel LabelDisclaimer;
    TLabel Label1;
    TButton OkButton;
    // Why F1 did not open the guide; hidden while there is nothing to tell.
    TLabel LabelMeldung;

    void OkButtonClick(TObject* Sender);

    // Tells the user something about this window above "Ok", until the window is closed or
    // the text is taken back with "".
    void ZeigeMeldung(const std::string& text);

    // What F1 does here: open the guide, as in the main window.
    std::function<void()> OnHelp;

  private:
    bool meldungVerbunden_ = false;
};

extern TAboutBox* AboutBox;

} // namespace kelmora
