#pragma once
// The widget classes the windows are declared with: thin handles over the GTK widgets that a
// layout creates, with only the operations the program uses.
#include <gtk/gtk.h>

#include <cstdint>
#include <string>

namespace kelmora {

class TObject {
  public:
    virtual ~TObject() = default;
};

// Colours as 0x00BBGGRR, plus the system's window-text colour.
using TColor = std::uint32_t;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clNavy = 0x800000;
constexpr TColor clWindowText = 0x80000008;

// A part of a window that is built only when it is first needed (see TForm).
class TLazyPart {
  public:
    virtual ~TLazyPart() = default;
    virtual void Realize() = 0;
    // The caption the layout gives the label of this name, read without building the part.
    virtual std::string DeclaredCaption(const std::string& name) = 0;
};

class TControl : public TObject {
  public:
    // The kind of GTK widget this control stands for; the layout must declare one of it.
    virtual GType Kind() const { return GTK_TYPE_WIDGET; }
    // Takes the widget the layout created under this control's declared name, which must be
    // of the control's kind.
    virtual void Attach(GObject* object, const std::string& name);
    // Stands for a widget of a part that is built on first use: the first call of Handle
    // builds it.
    void AttachLater(TLazyPart* part, const std::string& name);
    GtkWidget* Handle() const;
    const std::string& Name() const { return name_; }

  protected:
    GtkWidget* widget_ = nullptr;
    std::string name_;
    TLazyPart* part_ = nullptr;
};

class TEdit : public TControl {
  public:
    GType Kind() const override { return GTK_TYPE_ENTRY; }
    std::string Text() const;
    void SetText(const std::string& text);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);
    // Marks the field as holding a text a calculation could not read: GTK's error style, the
    // hint as its tooltip and the accessibility state "invalid entry". An empty hint clears
    // the mark.
    void SetInvalid(const std::string& hint);
    bool Invalid() const;
    // The caption of the label that names this field, without the blanks it may end in.
    std::string LabelCaption() const;

  private:
    TColor fontColor_ = clWindowText;
};

class TLabel : public TControl {
  public:
    GType Kind() const override { return GTK_TYPE_LABEL; }
    std::string Caption() const;
    void SetCaption(const std::string& caption);
};

// Multi-line text; the layout names the text view, which sits in a scrolled window. Long
// words get invisible break chances for the display; Text, copying and screen readers give
// the text as it was set.
class TMemo : public TControl {
  public:
    void Attach(GObject* object, const std::string& name) override;
    GType Kind() const override { return GTK_TYPE_TEXT_VIEW; }
    std::string Text() const;
    void SetText(const std::string& text);
    void ClearLines() { SetText(""); }
};

class TButton : public TControl {
  public:
    GType Kind() const override { return GTK_TYPE_BUTTON; }
};
// A button with a picture is declared as a plain button.
using TBitBtn = TButton;
class TPanel : public TControl {};
class TBevel : public TControl {};

// A picture stretched to fill its declared box, aspect ratio not kept.
class TImage : public TControl {
  public:
    GType Kind() const override { return GTK_TYPE_IMAGE; }
    void Attach(GObject* object, const std::string& name) override;
};

// One simple text along the bottom edge of the window.
class TStatusBar : public TControl {
  public:
    GType Kind() const override { return GTK_TYPE_LABEL; }
    void Attach(GObject* object, const std::string& name) override;
    std::string SimpleText() const;
    void SetSimpleText(const std::string& text);
};

class TNotebook : public TControl {
  public:
    GType Kind() const override { return GTK_TYPE_NOTEBOOK; }
};

class TPage : public TControl {};
class TMainMenu : public TControl {
  public:
    GType Kind() const override { return GTK_TYPE_MENU_BAR; }
};
// An entry directly in the menu bar acts on a plain click.
class TMenuItem : public TControl {
  public:
    GType Kind() const override { return GTK_TYPE_MENU_ITEM; }
    void Attach(GObject* object, const std::string& name) override;
};

} // namespace kelmora
