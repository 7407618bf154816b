// What the first sight does not show is built when it is first needed: the acid page when its
// tab is first selected, one of its fields is first used or a screen reader first looks at it;
// the About window when it is first shown. Each test runs in a process of its own (see
// CMakeLists.txt), which starts the windows as the program does.
#include "form_support.h"
#include "forms/startup.h"
#include "platform/class_patches.h"
#include "tests/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace kelmora;

namespace {

// The acid page's widgets in declared order.
const std::vector<std::string> kAcidPage = {
    "Image1",
    "LabelSaeuregehalt",
    "LabelAnsatzMenge",
    "EditSaeureAnsatzMenge",
    "EditSaeureVorhanden",
    "LabelGemesseneSaeure",
    "EditSaeureGewuenscht",
    "LabelSaeureGewuenscht",
    "EditSauereDifferenz",
    "LabelSaureDiff",
    "EditSauereDiffIns",
    "LabelSaeureDiffIns",
    "Panel4",
    "LabelSaeurehoch",
    "LabelMilchZitGemisch",
    "Label_ohne_Milchsaeure",
    "EditMilchSaeure80",
    "LabelMilchSaeure80",
    "EditZitSaeure",
    "LabelZitSaeure",
    "LabelAndereSaeure",
    "EditAndereSaeure",
    "Panel5",
    "LabelSaeurerunter",
    "LabelCalciumcarbonatFaellung",
    "LabelCalziumcarbonat",
    "EditCalziumcarbonat",
    "btSaeureWenigerBerechnen",
};

// The declared names of the widgets on the acid page, in the order the page holds them.
std::vector<std::string> acidPageWidgets() {
    std::vector<std::string> names;
    GList* children = gtk_container_get_children(GTK_CONTAINER(hauptForm().Page2.Handle()));
    for (GList* item = children; item != nullptr; item = item->next) {
        const char* name = gtk_buildable_get_name(GTK_BUILDABLE(item->data));
        names.push_back(name ? name : "");
    }
    g_list_free(children);
    return names;
}

int windowsTitled(const std::string& title) {
    int count = 0;
    GList* windows = gtk_window_list_toplevels();
    for (GList* item = windows; item != nullptr; item = item->next) {
        const char* shown = gtk_window_get_title(GTK_WINDOW(item->data));
        if (shown != nullptr && title == shown)
            ++count;
    }
    g_list_free(windows);
    return count;
}

int selectedPage() {
    return gtk_notebook_get_current_page(GTK_NOTEBOOK(hauptForm().Notebook1.Handle()));
}

class FirstUse : public testing::Test {
  protected:
    // The program's first sight: the main window shown and laid out.
    void SetUp() override { showPage(0); }
};

TEST_F(FirstUse, AcidPageIsBuiltWhenItsTabIsFirstSelected) {
    EXPECT_TRUE(acidPageWidgets().empty());
    showPage(1);
    EXPECT_EQ(acidPageWidgets(), kAcidPage);
    // Ready as it is shown: at its place, with its name for screen readers, its handler bound.
    int x = -1, y = -1;
    ASSERT_TRUE(gtk_widget_translate_coordinates(hauptForm().EditSaeureAnsatzMenge.Handle(),
                                                 hauptForm().Page2.Handle(), 0, 0, &x, &y));
    EXPECT_EQ(x, 174);
    EXPECT_EQ(y, 28);
    EXPECT_STREQ(atk_object_get_accessible_id(
                     gtk_widget_get_accessible(hauptForm().EditSaeureAnsatzMenge.Handle())),
                 "EditSaeureAnsatzMenge");
    hauptForm().EditSaeureVorhanden.SetText("6");
    hauptForm().EditSaeureGewuenscht.SetText("8");
    gtk_button_clicked(GTK_BUTTON(hauptForm().btSaeureWenigerBerechnen.Handle()));
    EXPECT_EQ(hauptForm().EditSauereDifferenz.Text(), "2");
}

TEST_F(FirstUse, AcidPageIsBuiltWhenOneOfItsFieldsIsFirstUsed) {
    EXPECT_TRUE(acidPageWidgets().empty());
    EXPECT_EQ(hauptForm().EditSaeureAnsatzMenge.Text(), "10");
    EXPECT_EQ(acidPageWidgets(), kAcidPage);
    EXPECT_EQ(selectedPage(), 0);
    // Found by name like any other field, too.
    auto* edit = dynamic_cast<TEdit*>(hauptForm().FindControl("EditCalziumcarbonat"));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->Text(), "0");
}

TEST_F(FirstUse, AcidPageIsBuiltWhenAScreenReaderFirstLooksAtIt) {
    AtkObject* page = gtk_widget_get_accessible(hauptForm().Page2.Handle());
    ASSERT_EQ(atk_object_get_n_accessible_children(page), static_cast<int>(kAcidPage.size()));
    for (int i = 0; i < static_cast<int>(kAcidPage.size()); ++i) {
        AtkObject* child = atk_object_ref_accessible_child(page, i);
        ASSERT_NE(child, nullptr);
        EXPECT_EQ(atk_object_get_accessible_id(child), kAcidPage[i]);
        g_object_unref(child);
    }
    EXPECT_EQ(selectedPage(), 0);
}

TEST_F(FirstUse, AboutWindowIsBuiltWhenFirstShown) {
    EXPECT_EQ(windowsTitled("Info"), 0);
    EXPECT_FALSE(aboutBox().Visible());
    // The version for the status bar comes from the About window's layout.
    EXPECT_EQ(aboutBox().Version.Caption(), "Version 0.94 Linux");
    hauptForm().HauptFormActivate(&hauptForm());
    EXPECT_EQ(hauptForm().StatusBar.SimpleText(), "Version 0.94 Linux");
    EXPECT_EQ(windowsTitled("Info"), 0);

    hauptForm().MenuItem2Click(&hauptForm().MenuItem2);
    EXPECT_EQ(windowsTitled("Info"), 1);
    EXPECT_TRUE(aboutBox().Visible());
    EXPECT_EQ(aboutBox().Version.Caption(), "Version 0.94 Linux");
    EXPECT_STREQ(gtk_label_get_text(GTK_LABEL(aboutBox().Version.Handle())), "Version 0.94 Linux");
    aboutBox().OkButtonClick(&aboutBox().OkButton);
    EXPECT_FALSE(aboutBox().Visible());
    hauptForm().MenuItem2Click(&hauptForm().MenuItem2);
    EXPECT_EQ(windowsTitled("Info"), 1);
}

// A picture as the old way made it: decoded at its own size, then stretched.
GdkPixbuf* decodedThenStretched(const char* path, int width, int height) {
    GdkPixbuf* whole = gdk_pixbuf_new_from_resource(path, nullptr);
    if (whole == nullptr)
        return nullptr;
    if (width <= 0)
        return whole;
    GdkPixbuf* stretched = gdk_pixbuf_scale_simple(whole, width, height, GDK_INTERP_BILINEAR);
    g_object_unref(whole);
    return stretched;
}

void expectSamePixels(GdkPixbuf* shown, GdkPixbuf* expected) {
    ASSERT_NE(shown, nullptr);
    ASSERT_NE(expected, nullptr);
    ASSERT_EQ(gdk_pixbuf_get_width(shown), gdk_pixbuf_get_width(expected));
    ASSERT_EQ(gdk_pixbuf_get_height(shown), gdk_pixbuf_get_height(expected));
    ASSERT_EQ(gdk_pixbuf_get_n_channels(shown), gdk_pixbuf_get_n_channels(expected));
    ASSERT_EQ(gdk_pixbuf_get_rowstride(shown), gdk_pixbuf_get_rowstride(expected));
    const guint8* a = gdk_pixbuf_read_pixels(shown);
    const guint8* b = gdk_pixbuf_read_pixels(expected);
    const gsize length = gdk_pixbuf_get_byte_length(shown);
    ASSERT_EQ(length, gdk_pixbuf_get_byte_length(expected));
    EXPECT_EQ(std::string(a, a + length), std::string(b, b + length));
}

GtkImage* glyphOf(GtkWidget* button) {
    GtkImage* glyph = nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(gtk_bin_get_child(GTK_BIN(button))));
    for (GList* item = children; item != nullptr; item = item->next)
        if (GTK_IS_IMAGE(item->data))
            glyph = GTK_IMAGE(item->data);
    g_list_free(children);
    return glyph;
}

TEST_F(FirstUse, PicturesAreDecodedOnceAtTheSizeOfTheirBox) {
    struct Case {
        GtkImage* image;
        const char* path;
        int width, height;
    };
    showPage(1);
    aboutBox().Show();
    const Case cases[] = {
        {glyphOf(hauptForm().btHefeLaden.Handle()), "/kelmora/pictures/hefe.png", -1, -1},
        {GTK_IMAGE(hauptForm().Image1.Handle()), "/kelmora/pictures/weinglas.png", 184, 131},
        {GTK_IMAGE(aboutBox().Image1.Handle()), "/kelmora/pictures/fass.png", 136, 216},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ASSERT_NE(c.image, nullptr);
        GdkPixbuf* expected = decodedThenStretched(c.path, c.width, c.height);
        expectSamePixels(gtk_image_get_pixbuf(c.image), expected);
        g_clear_object(&expected);
    }
    aboutBox().Hide();
    showPage(0);
}

} // namespace

int main(int argc, char** argv) {
    testing::InitGoogleTest(&argc, argv);
    // Listing the tests needs no display and no windows.
    if (testing::GTEST_FLAG(list_tests))
        return RUN_ALL_TESTS();
    startWindows(&argc, &argv);
    return RUN_ALL_TESTS();
}

namespace {

// The path bar of a file chooser: the row of folder buttons above its list.
GtkWidget* pathBarIn(GtkWidget* widget) {
    if (std::string(G_OBJECT_TYPE_NAME(widget)) == "GtkPathBar")
        return widget;
    if (!GTK_IS_CONTAINER(widget))
        return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(widget));
    GtkWidget* found = nullptr;
    for (GList* child = children; child != nullptr && found == nullptr; child = child->next)
        found = pathBarIn(GTK_WIDGET(child->data));
    g_list_free(children);
    return found;
}

// The folder buttons the path bar shows now.
std::vector<GtkWidget*> folderButtons(GtkWidget* pathBar) {
    std::vector<GtkWidget*> buttons;
    GList* children = gtk_container_get_children(GTK_CONTAINER(pathBar));
    for (GList* child = children; child != nullptr; child = child->next)
        if (GTK_IS_TOGGLE_BUTTON(child->data))
            buttons.push_back(GTK_WIDGET(child->data));
    g_list_free(children);
    return buttons;
}

} // namespace

// GTK asks for the home folder's icon in the background and writes it through the button
// when it comes; so the buttons the path bar removes for another folder stay until the
// dialog has gone, from the program's first dialog on (before, the first dialog of a run was
// left as GTK has it), and then go.
TEST_F(FirstUse, TheFirstFileDialogKeepsTheFolderButtonsItRemovesUntilItHasGone) {
    platform::keepFolderButtonsWhileTheirIconIsAsked(); // as the open dialog does first
    TempFolder first, second; // in the home folder: the path bar shows a home button
    GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
    GtkWidget* chooser = gtk_file_chooser_widget_new(GTK_FILE_CHOOSER_ACTION_OPEN);
    gtk_container_add(GTK_CONTAINER(window), chooser);
    gtk_window_set_default_size(GTK_WINDOW(window), 800, 500);
    gtk_widget_show_all(window);
    GtkWidget* pathBar = pathBarIn(chooser);
    ASSERT_NE(pathBar, nullptr);

    gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), first.path().c_str());
    ASSERT_TRUE(settleUntil([&] { return folderButtons(pathBar).size() >= 2; }))
        << "the path bar did not show " << first.path();
    const std::vector<GtkWidget*> shown = folderButtons(pathBar);
    std::vector<GWeakRef> removed(shown.size());
    for (size_t n = 0; n < shown.size(); ++n)
        g_weak_ref_init(&removed[n], shown[n]);

    gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(chooser), second.path().c_str());
    ASSERT_TRUE(settleUntil([&] {
        const std::vector<GtkWidget*> now = folderButtons(pathBar);
        return !now.empty() && std::find(now.begin(), now.end(), shown.front()) == now.end();
    })) << "the path bar did not show "
        << second.path();
    for (GWeakRef& button : removed) {
        gpointer alive = g_weak_ref_get(&button);
        EXPECT_NE(alive, nullptr) << "a removed folder button went while the dialog lived";
        if (alive != nullptr)
            g_object_unref(alive);
    }

    gtk_widget_destroy(window);
    settle();
    for (GWeakRef& button : removed) {
        gpointer alive = g_weak_ref_get(&button);
        EXPECT_EQ(alive, nullptr) << "a removed folder button outlived its dialog";
        if (alive != nullptr)
            g_object_unref(alive);
        g_weak_ref_clear(&button);
    }
}
