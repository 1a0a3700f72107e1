// Message boxes, notes and texts to read: how the backend tells the user
// things and asks the simple questions.
#pragma once

class TWindow;

class TMessageService {
 public:
  virtual ~TMessageService() = default;

  virtual int MessageBox(TWindow* owner, const char* text, const char* caption, unsigned type) = 0;
  // A message box about one file (subject): shown as any other on the
  // desktop; a scripted run may name the file with it.
  virtual int MessageBoxAbout(TWindow* owner, const char* /*subject*/, const char* text,
                              const char* caption, unsigned type) {
    return MessageBox(owner, text, caption, type);
  }
  // A note that only confirms success: shown in a status bar and kept in a
  // log of notes. False when the backend has neither (or the user wants such
  // notes as message boxes); the caller then shows a message box.
  virtual bool ShowNote(TWindow* /*owner*/, const char* /*text*/, const char* /*caption*/) {
    return false;
  }
  // Shows the log of the notes shown so far.
  virtual void ShowMessageLog(TWindow* /*owner*/) {}
  // A longer text to read, such as a guide; as a message box unless the
  // backend has a better place for it.
  virtual void ShowText(TWindow* owner, const char* caption, const char* text) {
    MessageBox(owner, text, caption, 0);
  }
};

// The installed backend's messages.
TMessageService& Messages();
