#pragma once

#include "kit/app/Invoker.h"
#include "kit/interface/View.h"

#include <optional>
#include <string>

enum { B_CONTROL_OFF = 0, B_CONTROL_ON = 1 };

// A view with a label and a value that sends a message. It owns the message it
// is given. Without a target of its own it sends to its window.
class BControl : public BView, public BInvoker {
public:
  BControl(BRect frame, const char *name, const char *label, BMessage *message,
           uint32 resizingMode, uint32 flags);

  virtual void SetLabel(const char *label);
  // Null when the control has no label.
  const char *Label() const { return m_label ? m_label->c_str() : nullptr; }

  virtual void SetValue(int32 value);
  int32 Value() const { return m_value; }

  virtual void SetEnabled(bool enabled);
  bool IsEnabled() const { return m_enabled; }

  // Sends a copy of the message (by default the control's own) with "when",
  // "source" and "be:value" added.
  status_t Invoke(BMessage *message = nullptr) override;

  void AttachedToWindow() override;
  void MakeFocus(bool focus = true) override;

protected:
  const char *LabelText() const { return m_label ? m_label->c_str() : ""; }

private:
  std::optional<std::string> m_label;
  int32 m_value = B_CONTROL_OFF;
  bool m_enabled = true;
};
