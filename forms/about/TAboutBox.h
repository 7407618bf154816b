#pragma once
// The About window: name, version, description, disclaimer and the distribution terms.
#include "platform/form.h"

#include <functional>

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

    void OkButtonClick(TObject* Sender);

    // What F1 does here: open the guide, as in the main window.
    std::function<void()> OnHelp;
};

extern TAboutBox* AboutBox;

} // namespace kelmora
