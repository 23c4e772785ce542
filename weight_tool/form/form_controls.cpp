/*
 * Puts each control into the FormControls field that its slot names, and runs event handlers so
 * that their errors reach the user. The overloads of Put accept only the parts that suit their
 * control type and return false for the rest.
 */
#include "form_controls.h"

#include <exception>

#include "form_texts.h"

namespace paxtrim {

namespace {

// N comes from the array itself, so the bound follows its size; an index outside it leaves the row
// untouched.
template <typename T, int N>
bool PutInRow(T* (&row)[N], int index, T* control) {
  if (index < 0 || index >= N) return false;
  row[index] = control;
  return true;
}

}  // namespace

// The passenger and total labels are single, so their slot's index is ignored.
bool FormControls::Put(Slot slot, Label* label) {
  switch (slot.part) {
    case Part::kPassengers:
      anzPges = label;
      return true;
    case Part::kTotal:
      anzTotalW = label;
      return true;
    case Part::kBigLabel:
      return PutInRow(bigLabels, slot.index, label);
    case Part::kSmallLabel:
      return PutInRow(smallLabels, slot.index, label);
    case Part::kBalanceFigure:
      return PutInRow(balance, slot.index, label);
    default:
      return false;
  }
}

bool FormControls::Put(Slot slot, SeatToggle* seat) {
  return slot.part == Part::kSeat && PutInRow(seats, slot.index, seat);
}

bool FormControls::Put(Slot slot, BaggageSlider* slider) {
  return slot.part == Part::kSlider && PutInRow(sliders, slot.index, slider);
}

bool FormControls::Put(Slot slot, BalanceMark* mark) {
  switch (slot.part) {
    case Part::kCentreMark:
      centreMark = mark;
      return true;
    case Part::kEmptyCentreMark:
      emptyCentreMark = mark;
      return true;
    default:
      return false;
  }
}

// Only exceptions derived from std::exception are caught, so handlers should throw those.
void RunEventHandler(Desktop& desktop, const std::function<void()>& handler) {
  try {
    handler();
  } catch (const std::exception& error) {
    desktop.ShowErrorBox(texts::Formatted(texts::kErrorBoxFormat, error.what()));
  }
}

}  // namespace paxtrim
