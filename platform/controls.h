#pragma once
// The widget classes the windows are declared with: thin handles over the GTK widgets that a
// layout creates, with only the operations the program uses.
#include <gtk/gtk.h>

#include <cstdint>
#include <string>

class TObject {
  public:
    virtual ~TObject() = default;
};

// Colours as 0x00BBGGRR, plus the system's window-text colour.
using TColor = std::uint32_t;
constexpr TColor clRed = 0x0000FF;
constexpr TColor clNavy = 0x800000;
constexpr TColor clWindowText = 0x80000008;

class TControl : public TObject {
  public:
    // Takes the widget the layout created under this control's declared name.
    virtual void Attach(GObject* object, const std::string& name);
    GtkWidget* Handle() const { return widget_; }
    const std::string& Name() const { return name_; }

  protected:
    GtkWidget* widget_ = nullptr;
    std::string name_;
};

class TEdit : public TControl {
  public:
    std::string Text() const;
    void SetText(const std::string& text);
    TColor FontColor() const { return fontColor_; }
    void SetFontColor(TColor color);

  private:
    TColor fontColor_ = clWindowText;
};

class TLabel : public TControl {
  public:
    std::string Caption() const;
    void SetCaption(const std::string& caption);
};

// Multi-line text; the layout names the text view, which sits in a scrolled window.
class TMemo : public TControl {
  public:
    std::string Text() const;
    void SetText(const std::string& text);
    void ClearLines() { SetText(""); }
};

class TButton : public TControl {};
class TBitBtn : public TControl {};
class TPanel : public TControl {};
class TBevel : public TControl {};

// A picture stretched to fill its declared box, aspect ratio not kept.
class TImage : public TControl {
  public:
    void Attach(GObject* object, const std::string& name) override;
};

// One simple text along the bottom edge of the window.
class TStatusBar : public TControl {
  public:
    void Attach(GObject* object, const std::string& name) override;
    std::string SimpleText() const;
    void SetSimpleText(const std::string& text);
};

class TNotebook : public TControl {};

class TPage : public TControl {};
class TMainMenu : public TControl {};
// An entry directly in the menu bar acts on a plain click.
class TMenuItem : public TControl {
  public:
    void Attach(GObject* object, const std::string& name) override;
};
