// The About window: its layout, Escape and F1, and the message above "Ok".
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
                     {"OkButton", &OkButton},
                     {"LabelMeldung", &LabelMeldung}},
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

void TAboutBox::ZeigeMeldung(const std::string& text) {
    GtkWidget* label = LabelMeldung.Handle();
    if (text.empty()) {
        gtk_widget_hide(label);
        return;
    }
    if (!meldungVerbunden_) {
        // However the window is closed (Ok, Escape, its close box), the message goes with it.
        g_signal_connect_after(label, "unmap", G_CALLBACK(gtk_widget_hide), nullptr);
        // Screen readers tell a notification when it appears.
        atk_object_set_role(gtk_widget_get_accessible(label), ATK_ROLE_NOTIFICATION);
        meldungVerbunden_ = true;
    }
    LabelMeldung.SetCaption(text);
    gtk_widget_show(label);
}

} // namespace kelmora
