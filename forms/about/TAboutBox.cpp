#include "forms/about/TAboutBox.h"

#include <utility>

namespace kelmora {

TAboutBox* AboutBox = nullptr;

namespace {
// Where the window opens on the screen.
constexpr int kLeft = 465;
constexpr int kTop = 362;
} // namespace

TAboutBox::TAboutBox() : TForm("TAboutBox") {
    // Hidden at start: built when "?" first shows it.
    BuildOnFirstUse({{"Image1", &Image1},
                     {"ProductName", &ProductName},
                     {"Version", &Version},
                     {"LabelFeat", &LabelFeat},
                     {"Copyright", &Copyright},
                     {"Comments", &Comments},
                     {"LabelDisclaimer", &LabelDisclaimer},
                     {"Label1", &Label1},
                     {"OkButton", &OkButton}},
                    {{"OkButtonClick", [this](TObject* sender) { OkButtonClick(sender); }}}, kLeft,
                    kTop);
    // Escape closes the window like "Ok"; F1 opens the guide.
    TKeyTable keys;
    keys.escape = [this] { OkButtonClick(&OkButton); };
    keys.help = [this] {
        if (OnHelp)
            OnHelp();
    };
    SetKeys(std::move(keys));
}

void TAboutBox::OkButtonClick(TObject*) {
    Hide();
}

} // namespace kelmora
