#pragma once
// The About window: name, version, description, disclaimer and the distribution terms.
#include "platform/form.h"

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
};

extern TAboutBox* AboutBox;

} // namespace kelmora
