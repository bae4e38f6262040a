#pragma once
// A list control that can hold back its drawing while many of its items change. A list box
// on screen redraws and resizes its scroll bar for every added item, which makes a drop of
// thousands of files take minutes; held back, the same drop takes milliseconds.
namespace sorane {

class ListUpdates {
 public:
  // Calls nest; drawing resumes, once, at the outermost EndUpdate.
  virtual void BeginUpdate() = 0;
  virtual void EndUpdate() = 0;

 protected:
  ~ListUpdates() = default;
};

}  // namespace sorane
